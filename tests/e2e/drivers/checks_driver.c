/* Drives a parser generated from fixtures/checks.awr (with
   --no-handle-error and --string-parser).

   prog [--then-string TEXT] ARGS...
     parses ARGS, then TEXT with override 1 and initialize 0 (the required
     checks are left to that last parse), and prints the group and mode
     counters and the group options' fields. */
#include <stdio.h>
#include <string.h>

#include "cmdline.h"

static const char *text (const char *value) { return value ? value : "(null)"; }

static void
print_fields (const struct argwright_args_info *info)
{
  unsigned int i;

  printf ("out_put=%d fmt_a_b=%d\n", info->out_put_group_counter,
          info->fmt_a_b_group_counter);
  printf ("alpha=%d beta_mode=%d gamma_m=%d idle=%d\n",
          info->alpha_mode_counter, info->beta_mode_mode_counter,
          info->gamma_m_mode_counter, info->idle_mode_counter);
  printf ("to_file given=%u arg=%s\n", info->to_file_given,
          text (info->to_file_arg));
  printf ("to_stdout given=%u json given=%u\n", info->to_stdout_given,
          info->json_given);
  printf ("tags given=%u", info->tags_given);
  for (i = 0; i < info->tags_given; ++i)
    printf (" %s", info->tags_arg[i]);
  printf ("\n");
}

int
main (int argc, char **argv)
{
  struct argwright_args_info info;
  struct cmdline_parser_params params;
  const char *then_string = 0;

  if (argc > 2 && strcmp (argv[1], "--then-string") == 0)
    {
      then_string = argv[2];
      argv[2] = argv[0];
      argv += 2;
      argc -= 2;
    }
  cmdline_parser_params_init (&params);
  params.check_required = ! then_string;
  if (cmdline_parser_ext (argc, argv, &info, &params) != 0)
    {
      printf ("command line refused\n");
      cmdline_parser_free (&info);
      return 1;
    }
  params.override = 1;
  params.initialize = 0;
  params.check_required = 1;
  if (then_string
      && cmdline_parser_string_ext (then_string, &info, "./prog", &params))
    {
      printf ("string refused\n");
      cmdline_parser_free (&info);
      return 1;
    }
  print_fields (&info);
  cmdline_parser_free (&info);
  return 0;
}
