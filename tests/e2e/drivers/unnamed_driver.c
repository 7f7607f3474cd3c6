/* Parses argument vectors in which the program name's pointer (argv[0])
   comes back among the arguments after the options, as some getopt_long
   implementations leave it, and prints the unnamed arguments collected
   from each.  The name "prog" is also passed once as a separate copy,
   which is an ordinary argument. */
#include <stdio.h>

#include "cmdline.h"

static void
parse (const char *title, int argc, char **argv)
{
  struct argwright_args_info info;
  unsigned int i;
  int result = cmdline_parser (argc, argv, &info);

  printf ("%s: status %d inputs %u", title, result, info.inputs_num);
  for (i = 0; i < info.inputs_num; ++i)
    printf (" [%s]", info.inputs[i]);
  printf ("\n");
  cmdline_parser_free (&info);
}

int
main (void)
{
  char name[] = "prog";
  char copy[] = "prog";
  char a[] = "a";
  char b[] = "b";
  char flag[] = "-v";
  char *once[] = {name, a, name, b, 0};
  char *twice[] = {name, flag, a, name, name, b, 0};
  char *only_name[] = {name, name, name, 0};
  char *other_copy[] = {name, copy, a, 0};

  parse ("once", 4, once);
  parse ("twice", 6, twice);
  parse ("only the name", 3, only_name);
  parse ("a copy of the name", 3, other_copy);
  return 0;
}
