/* Drives a parser generated from fixtures/abbreviations.awr with
   --conf-parser --string-parser --no-handle-error.

   prog VECTOR [+next+ VECTOR]...

   Each VECTOR is parsed into a fresh structure: "@string TEXT" by the
   string parser, "@config FILE" by the configuration-file parser, any
   other as a command line.  One line per parse: the result and every
   option given. */
#include <stdio.h>
#include <string.h>

#include "cmdline.h"

static int
parse (int argc, char **argv, struct argwright_args_info *info)
{
  struct cmdline_parser_params params;

  if (argc == 3 && strcmp (argv[1], "@string") == 0)
    return cmdline_parser_string (argv[2], info, argv[0]);
  if (argc == 3 && strcmp (argv[1], "@config") == 0)
    {
      cmdline_parser_init (info);
      cmdline_parser_params_init (&params);
      params.initialize = 0;
      return cmdline_parser_config_file (argv[2], info, &params);
    }
  return cmdline_parser (argc, argv, info);
}

static void
print_parse (int result, const struct argwright_args_info *info)
{
  printf ("result=%d", result);
  if (info->color_given)
    printf (" color=%s", info->color_arg);
  if (info->colors_given)
    printf (" colors=%d", info->colors_flag);
  if (info->config_given)
    printf (" config=%s", info->config_arg);
  if (info->context_given)
    printf (" context=%s", info->context_arg);
  if (info->level_given)
    printf (" level=%d", info->level_arg);
  if (info->length_given)
    printf (" length");
  if (info->depth_given)
    printf (" depth=%d", info->depth_arg);
  if (info->debug_given)
    printf (" debug=%s", info->debug_arg);
  printf ("\n");
}

#define MAX_VECTOR 16

int
main (int argc, char **argv)
{
  char *vector[MAX_VECTOR + 1];
  int count = 1, failed = 0, i;

  vector[0] = argv[0];
  for (i = 1; i <= argc; ++i)
    {
      struct argwright_args_info info;
      int result;

      if (i < argc && strcmp (argv[i], "+next+") != 0)
        {
          if (count == MAX_VECTOR)
            return 2;
          vector[count++] = argv[i];
          continue;
        }
      vector[count] = NULL;
      result = parse (count, vector, &info);
      print_parse (result, &info);
      failed |= result != 0;
      cmdline_parser_free (&info);
      count = 1;
    }
  return failed;
}
