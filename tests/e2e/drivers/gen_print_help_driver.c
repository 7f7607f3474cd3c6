/* Calls the printers of a parser generated with the default names:
   prog help | full-help | detailed-help | version
   initialises a structure first (the help arrays that are filled at run
   time need it), prints, frees.  Full and detailed help are only called
   when HAVE_FULL_HELP / HAVE_DETAILED_HELP are defined. */
#include <stdio.h>
#include <string.h>

#include "cmdline.h"

int
main (int argc, char **argv)
{
  struct argwright_args_info info;
  const char *what = argc > 1 ? argv[1] : "help";

  cmdline_parser_init (&info);
  if (strcmp (what, "help") == 0)
    cmdline_parser_print_help ();
#ifdef HAVE_FULL_HELP
  else if (strcmp (what, "full-help") == 0)
    cmdline_parser_print_full_help ();
#endif
#ifdef HAVE_DETAILED_HELP
  else if (strcmp (what, "detailed-help") == 0)
    cmdline_parser_print_detailed_help ();
#endif
  else if (strcmp (what, "version") == 0)
    cmdline_parser_print_version ();
  else
    printf ("no printer for %s\n", what);
  cmdline_parser_free (&info);
  return 0;
}
