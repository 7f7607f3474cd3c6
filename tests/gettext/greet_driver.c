/* Greets as the command line says; the catalogues are read from the
   directory in GREET_LOCALEDIR. */
#include <locale.h>
#include <stdio.h>
#include <stdlib.h>
#ifdef ENABLE_NLS
#include <libintl.h>
#endif
#include "cmdline.h"

int
main (int argc, char **argv)
{
  struct argwright_args_info args;
  setlocale (LC_ALL, "");
#ifdef ENABLE_NLS
  if (getenv ("GREET_LOCALEDIR"))
    bindtextdomain ("greet", getenv ("GREET_LOCALEDIR"));
#endif
  if (cmdline_parser (argc, argv, &args) != 0)
    return 1;
  printf ("hello %s, %d times%s\n", args.name_arg, args.times_arg,
          args.loud_flag ? ", loudly" : "");
  cmdline_parser_free (&args);
  return 0;
}
