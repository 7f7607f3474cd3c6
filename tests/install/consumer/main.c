/*
 * Greets each input in turn and repeats the whole list times_arg times; args is freed only after
 * its last use.
 */
#include <stdio.h>

#include "greet_cmdline.h"

int main(int argc, char **argv) {
  struct greet_args args;
  unsigned int i;
  int round;
  if (greet_parser(argc, argv, &args) != 0) return 1;
  for (round = 0; round < args.times_arg; ++round)
    for (i = 0; i < args.inputs_num; ++i)
      printf(args.loud_flag ? "%s, %s!\n" : "%s, %s.\n", args.greeting_arg,
             args.inputs[i]);
  greet_parser_free(&args);
  return 0;
}
