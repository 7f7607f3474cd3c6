/* Drives a parser generated from fixtures/config_short_names.awr with
   --conf-parser.

   prog [--config FILE]... [--round-trip FILE] [-- ARGS...]

   ARGS are parsed as the command line (check_required 0), then each FILE
   is read into the same structure ("config FILE: ok" or "failed").  Every
   given option is printed.  --round-trip saves the structure into FILE
   ("save failed" when file_save refuses), reads FILE into a fresh
   structure and prints it after "-- read back --".  In ARGS the two
   characters backslash and 'n' stand for a line break. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "cmdline.h"

static const char *text (const char *value) { return value ? value : "(null)"; }

/* Turns every backslash-n of text into a line break, in place. */
static void
decode_line_breaks (char *text)
{
  char *out = text;

  for (; *text; ++text)
    {
      if (text[0] == '\\' && text[1] == 'n')
        {
          *out++ = '\n';
          ++text;
        }
      else
        *out++ = *text;
    }
  *out = '\0';
}

static void
print_fields (const struct argwright_args_info *info)
{
  if (info->x_given)
    printf ("x given=%u arg=%d\n", info->x_given, info->x_arg);
  if (info->z_given)
    printf ("z given=%u arg=[%s]\n", info->z_given, text (info->z_arg));
  if (info->str_given)
    printf ("str given=%u arg=[%s]\n", info->str_given, text (info->str_arg));
  if (info->int_given)
    printf ("int given=%u arg=%d\n", info->int_given, info->int_arg);
  if (info->opt_given)
    printf ("opt given=%u arg=[%s]\n", info->opt_given, text (info->opt_arg));
  if (info->q_given)
    printf ("q given=%u flag=%d\n", info->q_given, info->q_flag);
}

static int
round_trip (const char *file, struct argwright_args_info *info)
{
  struct argwright_args_info copy;
  int result;

  if (cmdline_parser_file_save (file, info) != 0)
    {
      printf ("save failed\n");
      return 1;
    }
  result = cmdline_parser_configfile (file, &copy, 0, 1, 0);
  printf ("-- read back --\n");
  if (result == 0)
    print_fields (&copy);
  else
    printf ("read back failed\n");
  cmdline_parser_free (&copy);
  return result ? 1 : 0;
}

int
main (int argc, char **argv)
{
  struct argwright_args_info info;
  struct cmdline_parser_params params;
  int status = 0, i, cmd_argc = 1;
  char **cmd_argv = argv;

  for (i = 1; i < argc; ++i)
    if (strcmp (argv[i], "--") == 0)
      {
        argv[i] = argv[0];
        cmd_argv = argv + i;
        cmd_argc = argc - i;
        while (++i < argc)
          decode_line_breaks (argv[i]);
        break;
      }
  cmdline_parser_params_init (&params);
  params.check_required = 0;
  if (cmdline_parser_ext (cmd_argc, cmd_argv, &info, &params) != 0)
    {
      printf ("command line refused\n");
      return 1;
    }
  params.initialize = 0;
  for (i = 1; i + 1 < argc && argv + i != cmd_argv; i += 2)
    {
      if (strcmp (argv[i], "--config") == 0)
        {
          int failed = cmdline_parser_config_file (argv[i + 1], &info, &params);
          printf ("config %s: %s\n", argv[i + 1], failed ? "failed" : "ok");
          status |= failed != 0;
        }
      else if (strcmp (argv[i], "--round-trip") == 0)
        {
          print_fields (&info);
          status |= round_trip (argv[i + 1], &info);
          cmdline_parser_free (&info);
          return status;
        }
    }
  print_fields (&info);
  cmdline_parser_free (&info);
  return status;
}
