/* Parses the command line with the parser generated from
   examples/sample.awr and prints what it stored. */
#include <stdio.h>

#include "cmdline.h"

/* Passing a null pointer to %s is undefined behaviour, so a null string is printed as the word
   (null) instead. */
static const char *text(const char *value) { return value ? value : "(null)"; }

int
main (int argc, char **argv)
{
  struct argwright_args_info args;
  unsigned int i;

  if (cmdline_parser (argc, argv, &args) != 0)
    return 1;
  printf ("input=%s output=%s format=%s\n", text (args.input_arg),
          text (args.output_arg), text (args.format_arg));
  printf ("limit=%d ratio_given=%u verbose=%d debug=%u\n", args.limit_arg,
          args.ratio_given, args.verbose_flag, args.debug_given);
  printf ("sorted=%u reversed=%u tags=%u", args.sorted_given,
          args.reversed_given, args.tag_given);
  /* tag_given doubles as the length of tag_arg; when it is 0 the array is never read and the line
     ends after "tags=0". */
  for (i = 0; i < args.tag_given; ++i)
    printf (" %s", args.tag_arg[i]);
  printf ("\n");
  cmdline_parser_free (&args);
  return 0;
}
