/* Drives a parser generated for floating_ranges.case: parses the
   arguments and prints the three floating values in full precision. */
#include <stdio.h>

#include "cmdline.h"

int
main (int argc, char **argv)
{
  struct argwright_args_info info;
  if (cmdline_parser (argc, argv, &info) != 0)
    return 1;
  printf ("f=%.9g d=%.17g l=%.21Lg\n", (double) info.f_arg, info.d_arg,
          info.l_arg);
  cmdline_parser_free (&info);
  return 0;
}
