/* Drives a parser generated from fixtures/config_options.awr with --conf-parser.

   prog [SETTING... --config FILE]... [--dump] [--round-trip FILE] [-- ARGS...]

   ARGS are parsed first as the command line (initialize 1, check_required 0;
   without "--" the command line is empty).  Then each FILE is read into the
   same structure, in order, with initialize 0, override 0, check_required 0
   and check_ambiguity 0, unless SETTINGs before its --config say otherwise:
   --override, --initialize, --required, --ambiguity set the parameter to 1
   for that file only.  After each file the line "config FILE: ok" or
   "config FILE: failed" is printed.

   Then every given option is printed, one line each, or "(nothing given)".
   --dump prints "-- dump --" and the dump of the structure.  --round-trip
   saves the structure into FILE, reads FILE into a fresh structure and
   prints that one after "-- read back --". */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "cmdline.h"

static const char *text (const char *value) { return value ? value : "(null)"; }

static void
print_fields (const struct argwright_args_info *info)
{
  unsigned int i;
  int any = 0;

#define GIVEN(f) (info->f##_given && (any = 1))
  if (GIVEN (quiet))
    printf ("quiet given=%u flag=%d\n", info->quiet_given, info->quiet_flag);
  if (GIVEN (verbose))
    printf ("verbose given=%u\n", info->verbose_given);
  if (GIVEN (name))
    printf ("name given=%u arg=[%s] orig=[%s]\n", info->name_given,
            text (info->name_arg), text (info->name_orig));
  if (GIVEN (count))
    printf ("count given=%u arg=%d orig=[%s]\n", info->count_given,
            info->count_arg, text (info->count_orig));
  if (GIVEN (ratio))
    printf ("ratio given=%u arg=%g orig=[%s]\n", info->ratio_given,
            info->ratio_arg, text (info->ratio_orig));
  if (GIVEN (level))
    printf ("level given=%u arg=%d orig=[%s]\n", info->level_given,
            (int) info->level_arg, text (info->level_orig));
  if (GIVEN (color))
    printf ("color given=%u arg=[%s] orig=[%s]\n", info->color_given,
            text (info->color_arg), text (info->color_orig));
  if (GIVEN (tag))
    {
      printf ("tag given=%u", info->tag_given);
      for (i = 0; i < info->tag_given; ++i)
        printf (" [%s]", text (info->tag_arg[i]));
      printf ("\n");
    }
  if (GIVEN (host))
    printf ("host given=%u arg=[%s]\n", info->host_given, text (info->host_arg));
#undef GIVEN
  if (!any)
    printf ("(nothing given)\n");
}

/* Saves info into file, reads it back into a fresh structure and prints it. */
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
  memset (&copy, 0, sizeof copy);
  result = cmdline_parser_configfile (file, &copy, 0, 1, 1);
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
  const char *round_trip_file = 0;
  int dump = 0, status = 0, i, cmd_argc = 1;
  char **cmd_argv = argv;

  /* the command line comes first, with argv[0] as program name */
  for (i = 1; i < argc; ++i)
    if (strcmp (argv[i], "--") == 0)
      {
        argv[i] = argv[0];
        cmd_argv = argv + i;
        cmd_argc = argc - i;
        break;
      }
  memset (&info, 0, sizeof info);
  cmdline_parser_params_init (&params);
  params.check_required = 0;
  if (cmdline_parser_ext (cmd_argc, cmd_argv, &info, &params) != 0)
    {
      printf ("command line refused\n");
      cmdline_parser_free (&info);
      return 1;
    }

  cmdline_parser_params_init (&params);
  params.initialize = 0;
  params.check_required = 0;
  for (i = 1; i < argc && argv + i != cmd_argv; ++i)
    {
      if (strcmp (argv[i], "--override") == 0)
        params.override = 1;
      else if (strcmp (argv[i], "--initialize") == 0)
        params.initialize = 1;
      else if (strcmp (argv[i], "--required") == 0)
        params.check_required = 1;
      else if (strcmp (argv[i], "--ambiguity") == 0)
        params.check_ambiguity = 1;
      else if (strcmp (argv[i], "--dump") == 0)
        dump = 1;
      else if (strcmp (argv[i], "--round-trip") == 0 && i + 1 < argc)
        round_trip_file = argv[++i];
      else if (strcmp (argv[i], "--config") == 0 && i + 1 < argc)
        {
          ++i;
          if (cmdline_parser_config_file (argv[i], &info, &params) == 0)
            printf ("config %s: ok\n", argv[i]);
          else
            {
              printf ("config %s: failed\n", argv[i]);
              status = 1;
            }
          cmdline_parser_params_init (&params);
          params.initialize = 0;
          params.check_required = 0;
        }
      else
        {
          fprintf (stderr, "driver: unexpected argument %s\n", argv[i]);
          cmdline_parser_free (&info);
          return 2;
        }
    }

  print_fields (&info);
  if (dump)
    {
      printf ("-- dump --\n");
      cmdline_parser_dump (stdout, &info);
    }
  if (round_trip_file && round_trip (round_trip_file, &info) != 0)
    status = 1;
  cmdline_parser_free (&info);
  return status;
}
