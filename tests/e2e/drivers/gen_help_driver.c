/* Drives a parser generated from fixtures/gen_help.awr (with
   --unamed-opts and --no-handle-error).

   prog ARGS...          parse, print "result=N", the fields and the
                         unnamed arguments
   prog @help-fields     print every option's _help field, between [ and ] */
#include <stdio.h>
#include <string.h>

#include "cmdline.h"

/* Substitutes a visible word for a null pointer, which printf must not receive for %s. */
static const char *text (const char *s) { return s ? s : "(null)"; }

/* Prints values even when their given count is 0, so defaults and untouched fields show up too. */
static void
print_fields (const struct argwright_args_info *info)
{
  unsigned int i;
  printf ("input given=%u arg=%s\n", info->input_given, text (info->input_arg));
  printf ("count given=%u arg=%d\n", info->count_given, info->count_arg);
  printf ("format given=%u arg=%s\n", info->format_given, text (info->format_arg));
  printf ("verbose given=%u flag=%d\n", info->verbose_given, info->verbose_flag);
  printf ("color given=%u flag=%d\n", info->color_given, info->color_flag);
  printf ("level given=%u arg=%d\n", info->level_given, info->level_arg);
  printf ("secret given=%u arg=%s\n", info->secret_given, text (info->secret_arg));
  printf ("tuning given=%u orig=%s\n", info->tuning_given, text (info->tuning_orig));
  printf ("expert given=%u\n", info->expert_given);
  printf ("name given=%u arg=%s\n", info->name_that_is_quite_long_indeed_given,
          text (info->name_that_is_quite_long_indeed_arg));
  /* Only whether the array pointer is null is printed, since an address could differ between runs. */
  printf ("inputs_num=%u inputs=%s\n", info->inputs_num,
          info->inputs ? "set" : "null");
  /* With inputs_num 0 the body never runs, so a null inputs is not dereferenced. */
  for (i = 0; i < info->inputs_num; ++i)
    printf ("input[%u]=%s\n", i, info->inputs[i]);
}

/* Needs a structure, not a pointer, named info in scope: HELP_FIELD (input) prints info.input_help
   after the label "input=". */
#define HELP_FIELD(f) printf (#f "=[%s]\n", info.f##_help)

int
main (int argc, char **argv)
{
  struct argwright_args_info info;
  int result;

  if (argc > 1 && strcmp (argv[1], "@help-fields") == 0)
    {
      /* Nothing is parsed on this path, so the structure must be initialised before its _help
         fields are read. */
      cmdline_parser_init (&info);
      HELP_FIELD (help);
      HELP_FIELD (detailed_help);
      HELP_FIELD (full_help);
      HELP_FIELD (version);
      HELP_FIELD (input);
      HELP_FIELD (format);
      HELP_FIELD (verbose);
      HELP_FIELD (secret);
      HELP_FIELD (tuning);
      HELP_FIELD (expert);
      HELP_FIELD (name_that_is_quite_long_indeed);
      cmdline_parser_free (&info);
      return 0;
    }
  /* Numeric fields the parser leaves untouched then print as 0 instead of indeterminate values. */
  memset (&info, 0, sizeof info);
  result = cmdline_parser (argc, argv, &info);
  printf ("result=%d\n", result);
  /* Runs after a failed parse as well, showing what the structure holds then. */
  print_fields (&info);
  cmdline_parser_free (&info);
  return result;
}
