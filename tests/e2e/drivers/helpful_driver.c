/* Runs parses of the "helpful" fixture one after the other and prints how
   each ended.  The arguments are groups separated by "+next+": a group
   "@config FILE" reads a configuration file (after an empty command line
   parsed without the required checks), "@string TEXT" parses a string,
   "@quiet ARGS..." parses the arguments with print_errors 0, and any other
   group is a command line of its own. */
#include <stdio.h>
#include <string.h>
#include "cmdline.h"

static int
parse (int argc, char **argv, const char *program)
{
  struct argwright_args_info ai;
  struct cmdline_parser_params params;
  char *args[64];
  int result, i;

  cmdline_parser_params_init (&params);
  args[0] = (char *) program;
  if (argc == 2 && strcmp (argv[0], "@config") == 0)
    {
      args[1] = 0;
      params.check_required = 0;
      result = cmdline_parser_ext (1, args, &ai, &params);
      if (result == 0)
        {
          params.initialize = 0;
          params.check_required = 1;
          result = cmdline_parser_config_file (argv[1], &ai, &params);
        }
    }
  else if (argc == 2 && strcmp (argv[0], "@string") == 0)
    result = cmdline_parser_string (argv[1], &ai, program);
  else
    {
      int first = (argc > 0 && strcmp (argv[0], "@quiet") == 0);
      int count = 1;
      params.print_errors = !first;
      for (i = first; i < argc && count < 63; ++i)
        args[count++] = argv[i];
      args[count] = 0;
      result = cmdline_parser_ext (count, args, &ai, &params);
    }
  printf ("result=%d\n", result);
  cmdline_parser_free (&ai);
  return result;
}

int
main (int argc, char **argv)
{
  int first = 1, i, failed = 0;

  for (i = 1; i <= argc; ++i)
    if (i == argc || strcmp (argv[i], "+next+") == 0)
      {
        failed |= parse (i - first, argv + first, argv[0]);
        first = i + 1;
      }
  return failed ? 1 : 0;
}
