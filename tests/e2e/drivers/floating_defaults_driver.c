/* Drives a parser generated for floating_defaults.case: parses the
   arguments and prints each value in full precision, so that a default
   and the same text given as an argument can be compared. */
#include <stdio.h>

#include "cmdline.h"

int
main (int argc, char **argv)
{
  struct argwright_args_info info;
  if (cmdline_parser (argc, argv, &info) != 0)
    return 1;
  printf ("octal=%.17g hexfraction=%.17g negative=%.17g\n", info.octal_arg,
          info.hexfraction_arg, info.negative_arg);
  printf ("huge=%.9g long=%.21Lg\n", (double) info.huge_arg, info.long_arg);
  if (info.many_given)
    printf ("many=%.17g\n", info.many_arg[0]);
  cmdline_parser_free (&info);
  return 0;
}
