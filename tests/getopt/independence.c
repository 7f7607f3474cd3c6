/*
 * The included getopt_long needs nothing from a system getopt: after the
 * three headers the generated source has, every name of the C library's
 * getopt interface is poisoned, so any use of them in the text (or an
 * include of <getopt.h> from it) stops the compilation.  Compiled as C and
 * as C++ by several compilers.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#pragma GCC poison getopt getopt_long getopt_long_only optarg optind opterr optopt

#include "custom_getopt.inc"

int main(int argc, char **argv)
{
  static const struct option longs[] = {{"name", required_argument, NULL, 'n'},
                                        {NULL, 0, NULL, 0}};
  int count = 0;
  while (custom_getopt_long(argc, argv, "n:x", longs, NULL) != -1)
    count++;
  return count == 0 ? 0 : 1;
}
