/* Runs one action (see last_wins_body.c) with two generated parsers of the
   same spec, one using the C library's getopt_long and one with the
   included one, each on its own copy of the arguments.  Prints the result
   once when both agree, and both, labelled, when they differ. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

void run_library (int argc, char **argv, char *out, size_t size);
void run_included (int argc, char **argv, char *out, size_t size);

typedef void (*runner) (int, char **, char *, size_t);

static void
run_copy (runner run, int argc, char **argv, char *out, size_t size)
{
  char **copy = malloc ((size_t) (argc + 1) * sizeof *copy);
  int i;
  for (i = 0; i <= argc; ++i)
    copy[i] = argv[i];
  run (argc, copy, out, size);
  free (copy);
}

int
main (int argc, char **argv)
{
  char library[2048], included[2048];
  if (argc < 2)
    return 2;
  run_copy (run_library, argc, argv, library, sizeof library);
  run_copy (run_included, argc, argv, included, sizeof included);
  /* each option's text starts with a blank */
  if (strcmp (library, included) == 0)
    printf ("%s\n", library + (*library == ' '));
  else
    printf ("getopt_long:%s\nincluded:%s\n", library, included);
  return 0;
}
