/* Drives the string parser of a parser generated from
   fixtures/string_parser.awr (with --string-parser --unamed-opts
   --no-handle-error).

   prog CALL TEXT PROG [ARGS...]

   CALL  string          cmdline_parser_string
         string2:OIR     cmdline_parser_string2 with override, initialize
                         and check_required given as digits
         ext:OIRA        cmdline_parser_string_ext with those three and
                         check_ambiguity
   TEXT  the string to parse; the two characters \t stand for a tab
   PROG  the program name, or - for none
   ARGS  when present, parsed first as the command line (no required
         check); otherwise the structure is only initialised

   Prints the result of the string call, then the fields and every unnamed
   argument between [ and ], so empty or blank words show. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "cmdline.h"

static const char *text (const char *s) { return s ? s : "(null)"; }

/* TEXT with each \t replaced by a tab; the caller frees it. */
static char *
decode_tabs (const char *s)
{
  char *result = (char *) malloc (strlen (s) + 1);
  char *out = result;
  for (; *s; ++s)
    {
      if (s[0] == '\\' && s[1] == 't')
        {
          *out++ = '\t';
          ++s;
        }
      else
        *out++ = *s;
    }
  *out = '\0';
  return result;
}

static void
print_fields (const struct argwright_args_info *info)
{
  unsigned int i;
  printf ("name given=%u arg=%s\n", info->name_given, text (info->name_arg));
  printf ("count given=%u arg=%d\n", info->count_given, info->count_arg);
  printf ("verbose given=%u flag=%d\n", info->verbose_given, info->verbose_flag);
  printf ("key given=%u arg=%s\n", info->key_given, text (info->key_arg));
  printf ("inputs=%u", info->inputs_num);
  for (i = 0; i < info->inputs_num; ++i)
    printf (" [%s]", info->inputs[i]);
  printf ("\n");
}

/* Reads the digits after the colon of CALL into the parameter structure. */
static int
read_params (const char *digits, struct cmdline_parser_params *params)
{
  size_t n = strlen (digits);
  if (n < 3)
    return 0;
  params->override = digits[0] == '1';
  params->initialize = digits[1] == '1';
  params->check_required = digits[2] == '1';
  params->check_ambiguity = n > 3 && digits[3] == '1';
  return 1;
}

static int
parse_command_line (int argc, char **argv, struct argwright_args_info *info)
{
  struct cmdline_parser_params params;
  cmdline_parser_params_init (&params);
  params.check_required = 0;
  return cmdline_parser_ext (argc, argv, info, &params);
}

static int
call_string (const char *call, const char *cmdline, const char *prog,
             struct argwright_args_info *info)
{
  struct cmdline_parser_params params;
  cmdline_parser_params_init (&params);
  if (strcmp (call, "string") == 0)
    return cmdline_parser_string (cmdline, info, prog);
  if (strncmp (call, "string2:", 8) == 0 && read_params (call + 8, &params))
    return cmdline_parser_string2 (cmdline, info, prog, params.override,
                                   params.initialize, params.check_required);
  if (strncmp (call, "ext:", 4) == 0 && read_params (call + 4, &params))
    return cmdline_parser_string_ext (cmdline, info, prog, &params);
  fprintf (stderr, "unknown call %s\n", call);
  exit (2);
}

int
main (int argc, char **argv)
{
  struct argwright_args_info info;
  const char *prog;
  char *cmdline;
  int result;

  if (argc < 4)
    {
      fprintf (stderr, "usage: %s CALL TEXT PROG [ARGS...]\n", argv[0]);
      return 2;
    }
  prog = strcmp (argv[3], "-") == 0 ? 0 : argv[3];
  if (argc > 4)
    {
      /* the command line is argv[0] followed by ARGS */
      argv[3] = argv[0];
      if (parse_command_line (argc - 3, argv + 3, &info) != 0)
        {
          printf ("command line refused\n");
          cmdline_parser_free (&info);
          return 1;
        }
    }
  else
    cmdline_parser_init (&info);

  cmdline = decode_tabs (argv[2]);
  result = call_string (argv[1], cmdline, prog, &info);
  free (cmdline);
  printf ("result=%d\n", result);
  print_fields (&info);
  cmdline_parser_free (&info);
  return 0;
}
