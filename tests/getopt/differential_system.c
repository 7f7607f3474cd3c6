/*
 * Differential test: random argument vectors scanned by the included
 * getopt_long and by the C library's getopt_long must give the same results,
 * arguments, indexes, option characters, long-option indexes, flag values
 * and final order of the vector.  Messages are switched off on both sides.
 *
 * With the argument --trace only the included getopt_long scans the
 * vectors, and each gets one line with a digest of its results and final
 * order: builds on other C libraries must print the same lines.
 */
#define _POSIX_C_SOURCE 200112L

#include <getopt.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "differential.h"

#define VECTORS 20000
#define MAX_ELEMENTS 8
/* Long vectors: options keep following non-options, in runs far longer
   than the first record of the included scanner holds. */
#define LONG_VECTORS 200
#define MAX_LONG_ELEMENTS 3000
#define ELEMENT_SIZE 24
/* at most three letters per element, and the final -1 */
#define MAX_STEPS (3 * MAX_LONG_ELEMENTS + 2)

static int flag1;
static int flag2;
static const struct option long_table[] = {DIFF_LONG_OPTIONS(flag1, flag2)};

/* Short-option strings: plain, with a leading colon, and one where letters
   of the long options are unknown. */
static const char *const optstrings[] = {"ab:c::dvf:Vl", ":ab:c::vf:", "c::b:a"};

static const char *const long_names[] = {
    "verbose", "version", "file", "filter", "color", "quiet",
    "quit",    "alpha",   "alps", "level",  "levels", "nope"};

static const char short_letters[] = "abcdvfVlxz:-";

/* Fixed-seed generator, so every run scans the same vectors. */
static unsigned long random_state = 20261220UL;

static unsigned next_random(unsigned bound)
{
  random_state = (random_state * 1103515245UL + 12345UL) & 0x7fffffffUL;
  return (unsigned) ((random_state >> 8) % bound);
}

static void make_short_cluster(char *text)
{
  unsigned letters = 1 + next_random(3);
  unsigned i;
  *text++ = '-';
  for (i = 0; i < letters; i++)
    *text++ = short_letters[next_random(sizeof short_letters - 1)];
  *text = '\0';
  if (next_random(4) == 0)
    strcat(text, "val");
}

static void make_long_option(char *text)
{
  const char *name = long_names[next_random(sizeof long_names /
                                            sizeof long_names[0])];
  size_t length = 1 + next_random((unsigned) strlen(name));
  strcpy(text, "--");
  strncat(text, name, length);
  switch (next_random(5)) {
  case 0:
    strcat(text, "=");
    break;
  case 1:
    strcat(text, "=arg");
    break;
  default:
    break;
  }
}

/* Long vectors get "--" rarely, so that most of them go on mixing options
   and non-options to the end. */
static int long_vector;

static void make_element(char *text)
{
  unsigned kind = next_random(100);
  if (kind < 28)
    make_short_cluster(text);
  else if (kind < 58)
    make_long_option(text);
  else if (kind < 65 && (!long_vector || next_random(500) == 0))
    strcpy(text, "--");
  else if (kind < 65)
    sprintf(text, "m%u", next_random(10));
  else if (kind < 71)
    strcpy(text, "-");
  else if (kind < 74)
    strcpy(text, "");
  else
    sprintf(text, "n%u", next_random(10));
}

static int system_scan(int argc, char **argv, const char *optstring,
                       int use_longs, struct diff_step *steps, int max_steps)
{
  int n = 0;
  flag1 = flag2 = 0;
  optind = 0;
  opterr = 0;
  while (n < max_steps) {
    struct diff_step *s = &steps[n++];
    s->longind = -1;
    s->result = getopt_long(argc, argv, optstring,
                            use_longs ? long_table : NULL, &s->longind);
    s->optarg = optarg;
    s->optind = optind;
    s->optopt = optopt;
    s->flag1 = flag1;
    s->flag2 = flag2;
    if (s->result == -1)
      break;
  }
  return n;
}

/* Set by --trace: print digests of the included scanner's results. */
static int trace_only;

/* FNV-1a, continued over the given bytes. */
static unsigned long digest_bytes(unsigned long digest, const void *data,
                                  size_t size)
{
  const unsigned char *byte = data;
  size_t i;
  for (i = 0; i < size; i++)
    digest = ((digest ^ byte[i]) * 16777619UL) & 0xffffffffUL;
  return digest;
}

static unsigned long digest_int(unsigned long digest, int value)
{
  char text[16];
  sprintf(text, "%d,", value);
  return digest_bytes(digest, text, strlen(text));
}

/* The steps by value (optarg by its text, the order by original index),
   so that the digest does not depend on addresses. */
static void print_digest(long number, const struct diff_step *steps, int n,
                         int argc, char **order, char **original)
{
  unsigned long digest = 2166136261UL;
  int i, from;
  for (i = 0; i < n; i++) {
    const char *arg = steps[i].optarg ? steps[i].optarg : "(null)";
    digest = digest_int(digest, steps[i].result);
    digest = digest_bytes(digest, arg, strlen(arg) + 1);
    digest = digest_int(digest, steps[i].optind);
    digest = digest_int(digest, steps[i].optopt);
    digest = digest_int(digest, steps[i].longind);
    digest = digest_int(digest, steps[i].flag1);
    digest = digest_int(digest, steps[i].flag2);
  }
  for (i = 0; i < argc; i++) {
    for (from = 0; from < argc && original[from] != order[i]; from++)
      ;
    digest = digest_int(digest, from);
  }
  printf("vector %ld: %d steps, digest %08lx\n", number, n, digest);
}

static int same_step(const struct diff_step *a, const struct diff_step *b)
{
  return a->result == b->result && a->optarg == b->optarg
         && a->optind == b->optind && a->optopt == b->optopt
         && a->longind == b->longind && a->flag1 == b->flag1
         && a->flag2 == b->flag2;
}

static void print_steps(const char *who, const struct diff_step *steps, int n)
{
  int i;
  printf("  %s:\n", who);
  for (i = 0; i < n; i++)
    printf("    result %d optarg %s optind %d optopt %d longind %d flags %d %d\n",
           steps[i].result, steps[i].optarg ? steps[i].optarg : "(null)",
           steps[i].optind, steps[i].optopt, steps[i].longind, steps[i].flag1,
           steps[i].flag2);
}

static void print_vector(const char *title, int argc, char **argv)
{
  int i;
  printf("  %s:", title);
  for (i = 0; i < argc; i++)
    printf(" '%s'", argv[i]);
  printf("\n");
}

/* Runs one random vector of at most max_elements elements through both
   scanners; returns 0 when they agree. */
static int compare_one(long number, int max_elements)
{
  static char elements[MAX_LONG_ELEMENTS][ELEMENT_SIZE];
  static char *original[MAX_LONG_ELEMENTS + 2], *mine[MAX_LONG_ELEMENTS + 2],
      *theirs[MAX_LONG_ELEMENTS + 2];
  static struct diff_step my_steps[MAX_STEPS], their_steps[MAX_STEPS];
  const char *optstring =
      optstrings[next_random(sizeof optstrings / sizeof optstrings[0])];
  int use_longs = next_random(8) != 0;
  int argc = 1 + (int) next_random((unsigned) max_elements);
  int i, my_count, their_count, differ;

  original[0] = (char *) "prog";
  for (i = 1; i < argc; i++) {
    make_element(elements[i - 1]);
    original[i] = elements[i - 1];
  }
  original[argc] = NULL;
  memcpy(mine, original, (size_t) (argc + 1) * sizeof original[0]);
  memcpy(theirs, original, (size_t) (argc + 1) * sizeof original[0]);

  my_count = custom_scan(argc, mine, optstring, use_longs, my_steps, MAX_STEPS);
  if (trace_only) {
    print_digest(number, my_steps, my_count, argc, mine, original);
    return 0;
  }
  their_count =
      system_scan(argc, theirs, optstring, use_longs, their_steps, MAX_STEPS);

  differ = my_count != their_count;
  for (i = 0; !differ && i < my_count; i++)
    differ = !same_step(&my_steps[i], &their_steps[i]);
  for (i = 0; !differ && i <= argc; i++)
    differ = mine[i] != theirs[i];
  if (!differ)
    return 0;

  printf("vector %ld differs (option string \"%s\", long options %s)\n",
         number, optstring, use_longs ? "on" : "off");
  print_vector("input", argc, original);
  print_vector("included getopt_long order", argc, mine);
  print_vector("C library order", argc, theirs);
  print_steps("included getopt_long", my_steps, my_count);
  print_steps("C library", their_steps, their_count);
  return 1;
}

int main(int argc, char **argv)
{
  long number;
  int failures = 0;

  trace_only = argc == 2 && strcmp(argv[1], "--trace") == 0;

  /* The C library would stop at the first non-option. */
  unsetenv("POSIXLY_CORRECT");

  for (number = 0; number < VECTORS && failures < 5; number++)
    failures += compare_one(number, MAX_ELEMENTS);
  long_vector = 1;
  for (number = 0; number < LONG_VECTORS && failures < 5; number++)
    failures += compare_one(VECTORS + number, MAX_LONG_ELEMENTS);

  if (failures != 0) {
    printf("the two scanners differ\n");
    return 1;
  }
  if (trace_only)
    return 0;
  printf("%d random vectors and %d long ones scanned alike\n", VECTORS,
         LONG_VECTORS);
  return 0;
}
