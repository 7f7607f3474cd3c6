/* Drives a parser generated from the spec of empty_numbers.case (with
   --conf-parser --string-parser).

   prog config FILE   reads FILE with the configuration-file parser
   prog string TEXT   parses TEXT with the string parser
   prog ARGS...       parses the command line

   Prints "parsed" and the int and short values when the parse succeeds;
   a failed parse ends the program in the parser. */
#include <stdio.h>
#include <string.h>

#include "cmdline.h"

int
main (int argc, char **argv)
{
  struct argwright_args_info args;
  int failed;
  if (argc == 3 && strcmp (argv[1], "config") == 0)
    {
      struct cmdline_parser_params params;
      cmdline_parser_params_init (&params);
      params.check_required = 0;
      failed = cmdline_parser_config_file (argv[2], &args, &params);
    }
  else if (argc == 3 && strcmp (argv[1], "string") == 0)
    failed = cmdline_parser_string (argv[2], &args, "prog");
  else
    failed = cmdline_parser (argc, argv, &args);
  if (failed)
    return 1;
  printf ("parsed int=%d short=%d\n", args.int_arg, (int) args.short_arg);
  cmdline_parser_free (&args);
  return 0;
}
