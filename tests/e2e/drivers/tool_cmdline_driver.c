/* Drives argwright's own command-line parser (src/cmdline.c).

   prog [--then-string TEXT] ARGS...
   parses ARGS with cmdline_parser, then, when asked, TEXT with
   cmdline_parser_string2 (program name "argwright", override, no
   initialisation, no required check), prints the help or version that was
   asked for, and then every field of the structure, one line each. */
#include <stdio.h>
#include <string.h>

#include "cmdline.h"

static const char *text(const char *value) { return value ? value : "(null)"; }

#define ARG(f)                                                            \
  printf (#f " given=%u arg=%s orig=%s\n", info->f##_given,               \
          text (info->f##_arg), text (info->f##_orig))
#define NOARG(f) printf (#f " given=%u\n", info->f##_given)

static void
print_fields (const struct argwright_args_info *info)
{
  NOARG (help); NOARG (detailed_help); NOARG (version);
  ARG (input); ARG (func_name); ARG (arg_struct_name); ARG (file_name);
  ARG (output_dir); ARG (header_output_dir); ARG (src_output_dir);
  ARG (c_extension); ARG (header_extension);
  NOARG (long_help); NOARG (default_optional); ARG (unamed_opts);
  NOARG (conf_parser); NOARG (string_parser); NOARG (include_getopt);
  NOARG (no_handle_help); NOARG (no_help); NOARG (no_handle_version);
  NOARG (no_version); NOARG (no_handle_error); ARG (show_required);
  NOARG (strict_hidden);
  printf ("gen_version given=%u flag=%d\n", info->gen_version_given,
          info->gen_version_flag);
  ARG (set_package); ARG (set_version);
  NOARG (show_help); NOARG (show_full_help); NOARG (show_detailed_help);
  NOARG (show_version);
  printf ("func_name help=%s\n", text (info->func_name_help));
}

int
main (int argc, char **argv)
{
  struct argwright_args_info args;
  const char *then_string = 0;

  if (argc > 2 && strcmp (argv[1], "--then-string") == 0)
    {
      then_string = argv[2];
      argv[2] = argv[0];
      argv += 2;
      argc -= 2;
    }
  if (cmdline_parser (argc, argv, &args) != 0)
    {
      printf ("command line refused\n");
      cmdline_parser_free (&args);
      return 1;
    }
  if (then_string
      && cmdline_parser_string2 (then_string, &args, "argwright", 1, 0, 0))
    {
      printf ("string refused\n");
      cmdline_parser_free (&args);
      return 1;
    }
  if (args.help_given)
    cmdline_parser_print_help ();
  else if (args.detailed_help_given)
    cmdline_parser_print_detailed_help ();
  else if (args.version_given)
    cmdline_parser_print_version ();
  print_fields (&args);
  cmdline_parser_free (&args);
  return 0;
}
