/* Drives a parser generated from fixtures/gen_types.awr and prints every
   field of its structure after each parse, followed by the dump.

   prog ARGS...                 one parse with cmdline_parser
   prog @twice ARGS1 @then ARGS2
                                two parses of two vectors, each with
                                cmdline_parser into a freed structure
   prog @override ARGS1 @then ARGS2
                                ARGS2 parsed into the structure of ARGS1 with
                                override 1 and initialize 0
   prog @ambiguity ARGS1 @then ARGS2
                                the same with override 0 and check_ambiguity 1
   prog @save FILE ARGS...      parse, then cmdline_parser_file_save to FILE
   prog @free-twice ARGS...     parse, then cmdline_parser_free twice
   prog @dump-null              cmdline_parser_dump on a null stream

   The structure is zero-filled before the first parse, because the parser
   leaves the value of a numeric option without a default untouched. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "cmdline.h"

static const char *text (const char *s) { return s ? s : "(null)"; }

#define GIVEN(f) printf (#f " given=%u", info->f##_given)
#define ORIG(f) printf (" orig=%s\n", text (info->f##_orig))
#define STRING(f) (GIVEN (f), printf (" arg=%s", text (info->f##_arg)), ORIG (f))
#define VALUE(f, format, cast)                                          \
  (GIVEN (f), printf (" arg=" format, (cast) info->f##_arg), ORIG (f))
#define FLAG(f) (GIVEN (f), printf (" flag=%d\n", info->f##_flag))
#define COUNT(f) (GIVEN (f), printf ("\n"))

static void
print_fields (struct argwright_args_info *info)
{
  COUNT (help);
  COUNT (version);
  STRING (str);
  STRING (dstr);
  VALUE (int, "%d", int);
  VALUE (dint, "%d", int);
  VALUE (short, "%d", int);
  VALUE (long, "%ld", long);
  VALUE (float, "%g", double);
  VALUE (double, "%g", double);
  VALUE (ldouble, "%Lg", long double);
  VALUE (llong, "%lld", long long);
  VALUE (color, "%d", int);
  STRING (level);
  STRING (pick);
  FLAG (on);
  FLAG (off);
  COUNT (quiet);
  STRING (opt);
  VALUE (optint, "%d", int);
  printf ("-- dump --\n");
  cmdline_parser_dump (stdout, info);
}

/* The index of the first argument equal to word after start, or argc. */
static int
find (int argc, char **argv, int start, const char *word)
{
  int i;
  for (i = start; i < argc; ++i)
    if (strcmp (argv[i], word) == 0)
      return i;
  return argc;
}

/* Parses the words argv[from..to) behind the program name. */
static int
parse_range (char **argv, int from, int to, struct argwright_args_info *info,
             struct cmdline_parser_params *params)
{
  char **words = (char **) malloc ((size_t) (to - from + 2) * sizeof (char *));
  int n = 1, result;
  words[0] = argv[0];
  while (from < to)
    words[n++] = argv[from++];
  words[n] = 0;
  result = params ? cmdline_parser_ext (n, words, info, params)
                  : cmdline_parser (n, words, info);
  free (words);
  printf ("result=%d\n", result);
  return result;
}

static int
two_parses (int argc, char **argv, const char *mode)
{
  struct argwright_args_info info;
  struct cmdline_parser_params *params = cmdline_parser_params_create ();
  int then = find (argc, argv, 2, "@then");
  int failed;
  memset (&info, 0, sizeof info);
  failed = parse_range (argv, 2, then, &info, 0);
  print_fields (&info);
  if (strcmp (mode, "@twice") == 0)
    {
      cmdline_parser_free (&info);
      free (params);
      params = 0;
    }
  else
    {
      params->initialize = 0;
      params->override = strcmp (mode, "@override") == 0;
      params->check_ambiguity = strcmp (mode, "@ambiguity") == 0;
    }
  failed |= parse_range (argv, then < argc ? then + 1 : argc, argc, &info, params);
  print_fields (&info);
  cmdline_parser_free (&info);
  free (params);
  return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

int
main (int argc, char **argv)
{
  struct argwright_args_info info;
  const char *mode = argc > 1 && argv[1][0] == '@' ? argv[1] : "";
  int result;

  memset (&info, 0, sizeof info);
  if (strcmp (mode, "@twice") == 0 || strcmp (mode, "@override") == 0
      || strcmp (mode, "@ambiguity") == 0)
    return two_parses (argc, argv, mode);
  if (strcmp (mode, "@dump-null") == 0)
    {
      cmdline_parser_init (&info);
      result = cmdline_parser_dump (0, &info);
      printf ("dump=%d\n", result);
      cmdline_parser_free (&info);
      return result;
    }
  if (strcmp (mode, "@save") == 0)
    {
      result = parse_range (argv, 3, argc, &info, 0);
      result |= cmdline_parser_file_save (argv[2], &info);
      printf ("save=%d\n", result);
      cmdline_parser_free (&info);
      return result;
    }
  result = parse_range (argv, *mode ? 2 : 1, argc, &info, 0);
  print_fields (&info);
  cmdline_parser_free (&info);
  if (strcmp (mode, "@free-twice") == 0)
    {
      cmdline_parser_free (&info);
      print_fields (&info);
    }
  return result;
}
