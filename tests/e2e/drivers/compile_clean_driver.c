/* Prints the defaults of a parser generated from fixtures/compile_clean.awr
   next to the same numbers read by the C library, so that a default that
   lost range or precision shows. */
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>

#include "cmdline.h"

int
main (int argc, char **argv)
{
  struct argwright_args_info args;
  unsigned int i;

  if (cmdline_parser (argc, argv, &args) != 0)
    return 1;
  printf ("huge %s\n", args.huge_arg == strtold ("1e4000", 0) ? "exact" : "differs");
  printf ("tenth %s\n", args.tenth_arg == strtold ("0.1", 0) ? "exact" : "differs");
  printf ("least %s\n", args.least_arg == LLONG_MIN ? "LLONG_MIN" : "differs");
  printf ("lowest %s\n", args.lowest_arg == LONG_MIN ? "LONG_MIN" : "differs");
  printf ("most %s\n", args.most_arg == LLONG_MAX ? "LLONG_MAX" : "differs");
  for (i = 0; i < args.many_given; ++i)
    printf ("many %s\n", args.many_arg[i] == LLONG_MIN ? "LLONG_MIN" : "differs");
  printf ("package [%s] version [%s]\n", CMDLINE_PARSER_PACKAGE, CMDLINE_PARSER_VERSION);
  printf ("%s\n", argwright_args_info_usage);
  cmdline_parser_free (&args);
  return 0;
}
