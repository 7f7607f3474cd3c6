/* Drives a parser generated from fixtures/gen_small.awr.  The names the
   tool was told to use come in as macros:
     PARSER  the function prefix (default cmdline_parser)
     UPPER   the same upper-cased, prefix of the package macros
     INFO    the structure name (default argwright_args_info)
     HEADER  the header to include, as a string (default "cmdline.h")
     HAVE_INPUTS   defined when the parser collects unnamed arguments
     HAVE_FULL_HELP  defined when the parser has a full-help option

   Parses the arguments, prints "result=N"; when help, detailed help, full
   help or version was only recorded (not handled by the parser), prints it
   with the parser's own printer; then prints the fields, two help
   pointers and the unnamed arguments. */
#include <stdio.h>
#include <string.h>

#ifndef PARSER
#define PARSER cmdline_parser
#define UPPER CMDLINE_PARSER
#endif
#ifndef INFO
#define INFO argwright_args_info
#endif
#ifndef HEADER
#define HEADER "cmdline.h"
#endif

#include HEADER

#define CAT(a, b) a##b
#define XCAT(a, b) CAT (a, b)
#define FN(suffix) XCAT (PARSER, suffix)

static const char *text (const char *s) { return s ? s : "(null)"; }

static void
print_requested (struct INFO *info)
{
  if (info->help_given)
    FN (_print_help) ();
  if (info->detailed_help_given)
    FN (_print_detailed_help) ();
#ifdef HAVE_FULL_HELP
  if (info->full_help_given)
    FN (_print_full_help) ();
#endif
  if (info->version_given)
    FN (_print_version) ();
}

static void
print_fields (const struct INFO *info)
{
  printf ("package=%s version=%s\n", XCAT (UPPER, _PACKAGE),
          XCAT (UPPER, _VERSION));
  printf ("help given=%u version given=%u\n", info->help_given,
          info->version_given);
  printf ("name given=%u arg=%s\n", info->name_given, text (info->name_arg));
  printf ("knob given=%u arg=%d\n", info->knob_given, info->knob_arg);
  printf ("level given=%u arg=%d\n", info->level_given, info->level_arg);
  printf ("flag given=%u flag=%d\n", info->flag_given, info->flag_flag);
  printf ("level_help=[%s]\n", text (info->level_help));
  printf ("flag_help=[%s]\n", text (info->flag_help));
#ifdef HAVE_INPUTS
  {
    unsigned int i;
    printf ("inputs_num=%u\n", info->inputs_num);
    for (i = 0; i < info->inputs_num; ++i)
      printf ("input[%u]=%s\n", i, info->inputs[i]);
  }
#endif
}

int
main (int argc, char **argv)
{
  struct INFO info;
  int result;

  memset (&info, 0, sizeof info);
  result = PARSER (argc, argv, &info);
  printf ("result=%d\n", result);
  if (result == 0)
    print_requested (&info);
  print_fields (&info);
  FN (_free) (&info);
  return result;
}
