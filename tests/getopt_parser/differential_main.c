/*
 * Differential test of generated parsers: random argument vectors parsed by
 * the parser built on the C library's getopt_long and by the one with the
 * included copy must give the same result, the same fields (given counters,
 * values, original texts, multiple values, unnamed arguments) and the same
 * final order of the vector.  Messages are switched off (print_errors 0)
 * and the parsers' own messages go to /dev/null, so only results count.
 *
 * With the argument --trace only the parser with the included copy parses
 * the vectors, and each gets one line with a digest of its dump: builds on
 * other C libraries must print the same lines.
 */
#define _POSIX_C_SOURCE 200112L

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "parse_dump.h"

#define VECTORS 20000
#define MAX_ELEMENTS 9
#define ELEMENT_SIZE 24
#define DUMP_SIZE 4096

/* Long names of the parser, the automatic ones included, and names no
   option has. */
static const char *const long_names[] = {
    "help",  "version", "verbose", "extra",   "name",  "count",
    "level", "mode",    "tagfile", "tag",     "num",   "quiet",
    "quit",  "color",   "depth",   "nothing", "co",    "q"};

/* Letters of the short options, an unknown letter, and the characters of
   the option string that are no options. */
static const char short_letters[] = "vxnclmthVz:-";

static const char *const values[] = {"", "7", "-3", "0x1f", "12abc",
                                     "red", "a,b", "-v", "--"};

/* Fixed-seed generator, so every run parses the same vectors. */
static unsigned long random_state = 20240917UL;

static unsigned
next_random (unsigned bound)
{
  random_state = (random_state * 1103515245UL + 12345UL) & 0x7fffffffUL;
  return (unsigned) ((random_state >> 8) % bound);
}

#define PICK(array) (array[next_random (sizeof array / sizeof array[0])])

static void
make_short_cluster (char *text)
{
  unsigned letters = 1 + next_random (3);
  unsigned i;
  *text++ = '-';
  for (i = 0; i < letters; i++)
    *text++ = short_letters[next_random (sizeof short_letters - 1)];
  *text = '\0';
  if (next_random (4) == 0)
    strcat (text, PICK (values));
}

/* "--" and a prefix of a long name (from one letter to the whole name),
   sometimes with "=" and a value. */
static void
make_long_option (char *text)
{
  const char *name = PICK (long_names);
  size_t length = 1 + next_random ((unsigned) strlen (name));
  strcpy (text, "--");
  strncat (text, name, length);
  if (next_random (3) == 0)
    {
      strcat (text, "=");
      strcat (text, PICK (values));
    }
}

static void
make_element (char *text)
{
  unsigned kind = next_random (100);
  if (kind < 30)
    make_short_cluster (text);
  else if (kind < 60)
    make_long_option (text);
  else if (kind < 65)
    strcpy (text, "--");
  else if (kind < 70)
    strcpy (text, "-");
  else if (kind < 85)
    strcpy (text, PICK (values));
  else
    sprintf (text, "w%u", next_random (10));
}

static void
print_vector (const char *title, int argc, char **argv)
{
  int i;
  printf ("  %s:", title);
  for (i = 0; i < argc; i++)
    printf (" '%s'", argv[i]);
  printf ("\n");
}

/* Appends the final order of the vector to a dump: for each position the
   index the element had before the parse. */
static void
append_order (char *dump, size_t size, int argc, char **argv,
              char **original)
{
  size_t used = strlen (dump);
  int i, from;
  for (i = 0; i < argc && used + 4 < size; i++)
    {
      for (from = 0; from < argc && original[from] != argv[i]; from++)
        ;
      used += (size_t) snprintf (dump + used, size - used, " %d", from);
    }
}

/* Set by --trace: print digests of the included copy's dumps. */
static int trace_only;

/* FNV-1a of a text. */
static unsigned long
digest_text (const char *text)
{
  unsigned long digest = 2166136261UL;
  for (; *text; text++)
    digest = ((digest ^ (unsigned char) *text) * 16777619UL) & 0xffffffffUL;
  return digest;
}

/* Parses one random vector with both parsers; returns 0 when they agree.
   *parsed is set when the parse succeeded. */
static int
compare_one (long number, int *parsed)
{
  static char elements[MAX_ELEMENTS + 1][ELEMENT_SIZE];
  char *original[MAX_ELEMENTS + 2], *system[MAX_ELEMENTS + 2],
      *own[MAX_ELEMENTS + 2];
  static char system_dump[DUMP_SIZE], own_dump[DUMP_SIZE];
  int argc = 1 + (int) next_random (MAX_ELEMENTS);
  int i;

  strcpy (elements[0], "prog");
  original[0] = elements[0];
  for (i = 1; i < argc; i++)
    {
      make_element (elements[i]);
      original[i] = elements[i];
    }
  original[argc] = NULL;
  memcpy (system, original, sizeof original);
  memcpy (own, original, sizeof original);

  own_parse_dump (argc, own, own_dump, sizeof own_dump);
  *parsed = strncmp (own_dump, "result=0\n", 9) == 0;
  if (trace_only)
    {
      append_order (own_dump, sizeof own_dump, argc, own, original);
      printf ("vector %ld: digest %08lx\n", number, digest_text (own_dump));
      return 0;
    }
  system_parse_dump (argc, system, system_dump, sizeof system_dump);
  append_order (system_dump, sizeof system_dump, argc, system, original);
  append_order (own_dump, sizeof own_dump, argc, own, original);
  if (strcmp (system_dump, own_dump) == 0)
    return 0;

  printf ("vector %ld differs\n", number);
  print_vector ("input", argc, original);
  printf ("  C library's getopt_long:\n%s\n", system_dump);
  printf ("  included getopt_long:\n%s\n", own_dump);
  return 1;
}

int
main (int argc, char **argv)
{
  long number;
  long successes = 0;
  int failures = 0;

  trace_only = argc == 2 && strcmp (argv[1], "--trace") == 0;

  /* The C library would stop at the first non-option. */
  unsetenv ("POSIXLY_CORRECT");
  /* The parsers report bad values themselves; only results are compared. */
  if (freopen ("/dev/null", "w", stderr) == NULL)
    return 2;

  for (number = 0; number < VECTORS && failures < 5; number++)
    {
      int parsed = 0;
      failures += compare_one (number, &parsed);
      successes += parsed;
    }

  if (failures != 0)
    {
      printf ("the two parsers differ\n");
      return 1;
    }
  if (trace_only)
    return 0;
  printf ("%d random vectors parsed alike, %ld of them successfully\n",
          VECTORS, successes);
  /* A generator that makes almost only failing (or only passing) vectors
     would compare little. */
  if (successes < VECTORS / 10 || successes > VECTORS - VECTORS / 10)
    {
      printf ("the vectors are too one-sided\n");
      return 1;
    }
  return 0;
}
