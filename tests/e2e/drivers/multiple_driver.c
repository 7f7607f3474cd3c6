/* Drives a parser generated from fixtures/multiple.awr (with
   --no-handle-error, --conf-parser and --string-parser).

   prog [--then-string TEXT | --then-config FILE] ARGS...
     parses ARGS, then TEXT or FILE with override 0 and initialize 0, so
     that their values are appended (the required checks and occurrence
     bounds are left to the last parse); prints every multiple option's arrays
     ("[value|orig]" per element) and the dump of the structure.
   prog --many-occurrences N | --many-values N
     parses N occurrences --num=I, or one --num=1,2,...,N, and prints the
     count and the sum of the values of num. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "cmdline.h"

static const char *text (const char *value) { return value ? value : "(null)"; }

/* The number of elements the arrays hold: the count, or the single default
   element of an option that was not given. */
static unsigned int
elements (unsigned int given, const void *array)
{
  return given ? given : (array ? 1 : 0);
}

#define PRINT_ARRAY(f, format, cast)                                       \
  do {                                                                     \
    unsigned int i, n = elements (info->f##_given, info->f##_arg);         \
    printf (#f " given=%u", info->f##_given);                              \
    for (i = 0; i < n; ++i)                                                \
      printf (" [" format "|%s]", cast (info->f##_arg[i]),                 \
              text (info->f##_orig[i]));                                   \
    printf ("\n");                                                         \
  } while (0)

static void
print_fields (const struct argwright_args_info *info)
{
  PRINT_ARRAY (name, "%s", text);
  PRINT_ARRAY (count, "%d", (int));
  PRINT_ARRAY (between, "%d", (int));
  PRINT_ARRAY (least, "%ld", (long));
  PRINT_ARRAY (most, "%g", (double));
  PRINT_ARRAY (level, "%d", (int));
  PRINT_ARRAY (color, "%s", text);
  PRINT_ARRAY (fl, "%g", (double));
  PRINT_ARRAY (ld, "%Lg", (long double));
  PRINT_ARRAY (ll, "%lld", (long long));
  printf ("verbose given=%u\n", info->verbose_given);
  PRINT_ARRAY (opt, "%Lg", (long double));
  printf ("single given=%u arg=%s\n", info->single_given, text (info->single_arg));
  printf ("-- dump --\n");
  cmdline_parser_dump (stdout, (struct argwright_args_info *) info);
}

/* Parses n values of num, as n occurrences or as one comma-separated list. */
static int
many (unsigned int n, int as_occurrences)
{
  struct argwright_args_info info;
  char **argv = (char **) malloc ((n + 2) * sizeof (char *));
  char *list = (char *) malloc ((size_t) n * 24 + 16);
  char *end = list;
  unsigned int i;
  long long sum = 0;
  int argc = 1, result;

  argv[0] = (char *) "./prog";
  if (as_occurrences)
    for (i = 1; i <= n; ++i)
      {
        argv[argc++] = end;
        end += sprintf (end, "--num=%u", i) + 1;
      }
  else
    {
      end += sprintf (end, "--num=");
      for (i = 1; i <= n; ++i)
        end += sprintf (end, i < n ? "%u," : "%u", i);
      argv[argc++] = list;
    }
  argv[argc] = 0;

  result = cmdline_parser (argc, argv, &info);
  if (result == 0)
    {
      for (i = 0; i < info.num_given; ++i)
        sum += info.num_arg[i];
      printf ("num given=%u sum=%lld\n", info.num_given, sum);
    }
  else
    printf ("refused\n");
  cmdline_parser_free (&info);
  free (list);
  free (argv);
  return result ? 1 : 0;
}

int
main (int argc, char **argv)
{
  struct argwright_args_info info;
  struct cmdline_parser_params params;
  const char *then_string = 0, *then_config = 0;

  if (argc == 3 && strcmp (argv[1], "--many-occurrences") == 0)
    return many ((unsigned int) atoi (argv[2]), 1);
  if (argc == 3 && strcmp (argv[1], "--many-values") == 0)
    return many ((unsigned int) atoi (argv[2]), 0);
  if (argc > 2 && strcmp (argv[1], "--then-string") == 0)
    then_string = argv[2];
  if (argc > 2 && strcmp (argv[1], "--then-config") == 0)
    then_config = argv[2];
  if (then_string || then_config)
    {
      argv[2] = argv[0];
      argv += 2;
      argc -= 2;
    }

  cmdline_parser_params_init (&params);
  params.check_required = ! (then_string || then_config);
  if (cmdline_parser_ext (argc, argv, &info, &params) != 0)
    {
      printf ("command line refused\n");
      cmdline_parser_free (&info);
      return 1;
    }
  params.override = 0;
  params.initialize = 0;
  params.check_required = 1;
  if ((then_string
       && cmdline_parser_string_ext (then_string, &info, "./prog", &params))
      || (then_config
          && cmdline_parser_config_file (then_config, &info, &params)))
    {
      printf ("second parse refused\n");
      print_fields (&info);
      cmdline_parser_free (&info);
      return 1;
    }
  print_fields (&info);
  cmdline_parser_free (&info);
  return 0;
}
