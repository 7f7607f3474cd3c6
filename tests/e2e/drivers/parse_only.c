/* Parses the command line with a generated parser, says so, and frees the
   structure: enough to run generated code that has no option of its own. */
#include <stdio.h>

#include "cmdline.h"

int
main (int argc, char **argv)
{
  struct argwright_args_info args;
  if (cmdline_parser (argc, argv, &args) != 0)
    return 1;
  printf ("parsed\n");
  cmdline_parser_free (&args);
  return 0;
}
