/* What the two hand-written getopt_long loops of the parsing benchmark
   share: the option table of workload.awr, checked conversions, the
   accepted-values match and the dump of one result. */
#ifndef HAND_COMMON_H
#define HAND_COMMON_H

#include "bench_harness.h"
#include <errno.h>
#include <getopt.h>
#include <limits.h>

/* Codes for options without a short letter start at 256, above every character code, so they
   cannot collide with a letter in the switch. The last one is 263, which still fits the 512-entry
   given array of the loop. */
enum { OPT_COLOR = 256, OPT_KEEP, OPT_RETRIES, OPT_TIMEOUT, OPT_RATIO,
       OPT_PREFIX, OPT_SUFFIX, OPT_LOG_LEVEL };

/* A colon marks a letter that takes an argument. Letters and colons must agree with the
   has-argument column of long_options, or the short and long spelling of an option would parse
   differently. */
static const char short_options[] = "hVvqfnrj:d:p:c:s:t:w:o:I:L:m:F:i:k:x:";

/* The null third column makes getopt_long return the fourth, so both spellings of an option reach
   the same case. The all-zero row ends the table. */
static const struct option long_options[] = {
  { "help", 0, NULL, 'h' }, { "version", 0, NULL, 'V' },
  { "verbose", 0, NULL, 'v' }, { "quiet", 0, NULL, 'q' },
  { "force", 0, NULL, 'f' }, { "dry-run", 0, NULL, 'n' },
  { "recursive", 0, NULL, 'r' }, { "color", 0, NULL, OPT_COLOR },
  { "keep", 0, NULL, OPT_KEEP }, { "jobs", 1, NULL, 'j' },
  { "depth", 1, NULL, 'd' }, { "port", 1, NULL, 'p' },
  { "retries", 1, NULL, OPT_RETRIES }, { "timeout", 1, NULL, OPT_TIMEOUT },
  { "count", 1, NULL, 'c' }, { "scale", 1, NULL, 's' },
  { "ratio", 1, NULL, OPT_RATIO }, { "threshold", 1, NULL, 't' },
  { "weight", 1, NULL, 'w' }, { "output", 1, NULL, 'o' },
  { "input-dir", 1, NULL, 'I' }, { "prefix", 1, NULL, OPT_PREFIX },
  { "suffix", 1, NULL, OPT_SUFFIX }, { "label", 1, NULL, 'L' },
  { "mode", 1, NULL, 'm' }, { "format", 1, NULL, 'F' },
  { "log-level", 1, NULL, OPT_LOG_LEVEL }, { "include", 1, NULL, 'i' },
  { "number", 1, NULL, 'k' }, { "factor", 1, NULL, 'x' },
  { 0, 0, 0, 0 }
};

/* The trailing 0 ends the scan in match_value, so each of these lists needs it. */
static const char *const mode_values[] = { "fast", "slow", "balanced", 0 };
static const char *const format_values[] = { "text", "json", "csv", "binary", 0 };
static const char *const log_level_values[] = { "debug", "info", "warning",
                                                "error", 0 };

/* Does not return. The conversions and match_value depend on this, as they would otherwise go on
   to return an invalid value. */
static void
fail (const char *what, const char *text)
{
  fprintf (stderr, "workload: %s: %s\n", what, text);
  exit (1);
}

/* The given counts, indexed by the option's getopt value. */
static void
once (unsigned char *given, int option)
{
  if (given[option]++)
    fail ("option given more than once", "");
}

/* Converts exactly len characters, which lets the text be a slice of a longer list: for "12,34"
   with len 2, strtol stops at the comma and end - text is 2. Base 0 also accepts prefixes, so
   "0x10" is 16 and "010" is 8. Empty text fails because end stays at text. */
static long
to_long (const char *text, size_t len, long min, long max)
{
  char *end;
  long value;
  /* strtol sets errno on overflow but does not clear it on success, so an old ERANGE would reject
     a good number. */
  errno = 0;
  value = strtol (text, &end, 0);
  if (end == text || (size_t) (end - text) != len || errno == ERANGE
      || value < min || value > max)
    fail ("invalid numeric value", text);
  return value;
}

static double
to_double (const char *text, size_t len)
{
  char *end;
  double value;
  errno = 0;
  value = strtod (text, &end);
  /* ERANGE is an error only for overflow, where strtod returns a huge value of either sign. An
     underflow yields a result near zero and is accepted. */
  if (end == text || (size_t) (end - text) != len
      || (errno == ERANGE && (value > 1.0 || value < -1.0)))
    fail ("invalid numeric value", text);
  return value;
}

/* The accepted value text is, or uniquely begins. */
static const char *
match_value (const char *text, const char *const values[])
{
  /* Comparing only len characters makes every value that starts with text a candidate: "bal" gives
     "balanced". Empty text matches everything and is rejected as ambiguous at the second value. */
  size_t len = strlen (text);
  const char *found = 0;
  int i;
  for (i = 0; values[i]; ++i)
    if (strncmp (text, values[i], len) == 0)
      {
        /* A full match wins at once, without looking for further candidates. The result is the
           table's own string, so it lives as long as the program and must not be freed. */
        if (strlen (values[i]) == len)
          return values[i];
        if (found)
          fail ("ambiguous argument", text);
        found = values[i];
      }
  if (!found)
    fail ("invalid argument", text);
  return found;
}

/* One result, as both loops hold it; strings of the pointer loop point
   into argv, the owning loop's are heap copies. */
struct hand_result
{
  /* Array positions follow the name tables below, and both loops use the same indexes as literals,
     so a reordering has to be made in all of these places. */
  int flags[7];
  long numbers[6];
  /* Nonzero means that there is a value to print, whether from the command line or from a default. */
  int numbers_given[6];
  double doubles[4];
  int doubles_given[4];
  const char *strings[8];
  char **include;       /* owning loop: copies; pointer loop: unused */
  const char **include_at; /* pointer loop: starts in argv */
  size_t *include_len;  /* pointer loop: lengths */
  int *number;
  double *factor;
  size_t include_num, number_num, factor_num;
  const char *const *inputs;
  size_t inputs_num;
};

static const char *const flag_names[] = { "verbose", "quiet", "force",
  "dry-run", "recursive", "color", "keep" };
static const char *const number_names[] = { "jobs", "depth", "port",
  "retries", "timeout", "count" };
static const char *const double_names[] = { "scale", "ratio", "threshold",
  "weight" };
static const char *const string_names[] = { "output", "input-dir", "prefix",
  "suffix", "label", "mode", "format", "log-level" };

/* Zeroing comes first because it does more than clear numbers: null array pointers let grow start
   with realloc (NULL, ...), and null strings mean unset. The defaults are then set on top,
   together with their given marks. */
static void
hand_result_defaults (struct hand_result *r)
{
  memset (r, 0, sizeof *r);
  r->flags[5] = 1;
  r->numbers[1] = 8; r->numbers_given[1] = 1;
  r->numbers[3] = 3; r->numbers_given[3] = 1;
  r->numbers[5] = 100; r->numbers_given[5] = 1;
  r->doubles[1] = 0.5; r->doubles_given[1] = 1;
  r->strings[2] = "out";
  r->strings[5] = "balanced";
  r->strings[7] = "info";
}

static void
hand_dump (const struct hand_result *r)
{
  size_t i;
  for (i = 0; i < 7; ++i)
    printf ("%s %d\n", flag_names[i], r->flags[i]);
  for (i = 0; i < 6; ++i)
    if (r->numbers_given[i])
      printf ("%s %ld\n", number_names[i], r->numbers[i]);
    else
      printf ("%s (unset)\n", number_names[i]);
  for (i = 0; i < 4; ++i)
    if (r->doubles_given[i])
      printf ("%s %.17g\n", double_names[i], r->doubles[i]);
    else
      printf ("%s (unset)\n", double_names[i]);
  for (i = 0; i < 8; ++i)
    printf ("%s %s\n", string_names[i], r->strings[i] ? r->strings[i] : "(unset)");
  printf ("include %zu\n", r->include_num);
  /* A non-null include identifies the owning loop. The pointer loop's slices have no terminator of
     their own, so they are printed with an explicit length. */
  for (i = 0; i < r->include_num; ++i)
    if (r->include)
      printf ("include %s\n", r->include[i]);
    else
      printf ("include %.*s\n", (int) r->include_len[i], r->include_at[i]);
  printf ("number %zu\n", r->number_num);
  for (i = 0; i < r->number_num; ++i)
    printf ("number %d\n", r->number[i]);
  printf ("factor %zu\n", r->factor_num);
  for (i = 0; i < r->factor_num; ++i)
    printf ("factor %.17g\n", r->factor[i]);
  printf ("inputs %zu\n", r->inputs_num);
  for (i = 0; i < r->inputs_num; ++i)
    printf ("input %s\n", r->inputs[i]);
}

/* Grows an array of size elements kept with its count and capacity. */
static void *
grow (void *array, size_t count, size_t *capacity, size_t size)
{
  /* There is room for one more element while count is below capacity; otherwise capacity goes 0,
     16, 32, 64. The array may move, so callers must store the returned pointer before writing at
     count. */
  if (count < *capacity)
    return array;
  *capacity = *capacity ? 2 * *capacity : 16;
  return realloc (array, *capacity * size);
}

#endif
