/* Drives a parser generated from fixtures/getopt_mixed.awr with
   --include-getopt --unamed-opts --no-handle-error --no-handle-version.

   The arguments may hold several vectors, separated by the word "+next+"
   (parsed with cmdline_parser, messages on) or "+silent+" (the vector after
   it is parsed with cmdline_parser_ext and print_errors 0).  Each vector
   gets argv[0] in front and is parsed into a fresh structure, all in this
   one process; after each parse the driver prints one line with the
   result and the options given. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "cmdline.h"

#define MAX_VECTOR 64

static const char *text (const char *s) { return s ? s : "(null)"; }

static void
print_string (const char *name, unsigned int given, const char *value,
              const char *orig)
{
  if (given)
    printf (" %s=%s/%s", name, text (value), text (orig));
}

static void
print_int (const char *name, unsigned int given, int value, const char *orig)
{
  if (given)
    printf (" %s=%d/%s", name, value, text (orig));
}

static void
print_flag (const char *name, unsigned int given, int value)
{
  if (given)
    printf (" %s=%d", name, value);
}

static void
print_list (const char *name, unsigned int count, char **values)
{
  unsigned int i;
  if (count == 0)
    return;
  printf (" %s=", name);
  for (i = 0; i < count; ++i)
    printf ("[%s]", values[i]);
}

/* One line: the result, then each option given (flags with their value,
   others as value/original text), the tags and the unnamed arguments. */
static void
print_fields (int result, const struct argwright_args_info *info)
{
  printf ("result=%d", result);
  print_flag ("version", info->version_given, 1);
  print_flag ("verbose", info->verbose_given, info->verbose_flag);
  print_flag ("quiet", info->quiet_given, info->quiet_flag);
  print_flag ("quit", info->quit_given, info->quit_flag);
  print_string ("name", info->name_given, info->name_arg, info->name_orig);
  print_int ("count", info->count_given, info->count_arg, info->count_orig);
  print_int ("level", info->level_given, info->level_arg, info->level_orig);
  print_string ("tagfile", info->tagfile_given, info->tagfile_arg,
                info->tagfile_orig);
  print_list ("tag", info->tag_given, info->tag_arg);
  print_string ("color", info->color_given, info->color_arg,
                info->color_orig);
  print_int ("depth", info->depth_given, info->depth_arg, info->depth_orig);
  print_list ("inputs", info->inputs_num, info->inputs);
  printf ("\n");
}

static int
parse_one (int argc, char **argv, int silent)
{
  struct argwright_args_info info;
  int result;

  if (silent)
    {
      struct cmdline_parser_params params;
      cmdline_parser_params_init (&params);
      params.print_errors = 0;
      result = cmdline_parser_ext (argc, argv, &info, &params);
    }
  else
    result = cmdline_parser (argc, argv, &info);
  print_fields (result, &info);
  cmdline_parser_free (&info);
  return result;
}

int
main (int argc, char **argv)
{
  char *vector[MAX_VECTOR + 1];
  int count = 1;
  int silent = 0;
  int failures = 0;
  int i;

  vector[0] = argv[0];
  for (i = 1; i <= argc; ++i)
    {
      int separator = i < argc && (strcmp (argv[i], "+next+") == 0
                                   || strcmp (argv[i], "+silent+") == 0);
      if (i < argc && !separator)
        {
          if (count == MAX_VECTOR)
            return 2;
          vector[count++] = argv[i];
          continue;
        }
      vector[count] = NULL;
      failures += parse_one (count, vector, silent) != 0;
      if (separator)
        silent = strcmp (argv[i], "+silent+") == 0;
      count = 1;
    }
  return failures != 0 ? 1 : 0;
}
