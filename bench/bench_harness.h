/* The common driver of the parsing benchmark's C and C++ programs.  A
   program defines
     int run_parse (int argc, char **argv, int dump);
   which parses argv, prints the dump when asked, frees everything it
   allocated and returns 0 on success (or exits with a failure status, as
   a parser handling its own errors does), then includes this file, which
   supplies main:
     PROG                  parse the empty command line (start-up)
     PROG dump FILE        parse FILE's arguments once and print the dump
     PROG once FILE        parse once without dump (for callgrind, which
                           counts inside run_parse only)
     PROG time FILE RUNS   print the median time of RUNS parses in ns
   FILE holds one argument per line.  The dump lists every option in the
   order of workload.awr as "name value" ("(unset)" without value; flags
   0/1; numbers in %d / %.17g), then each multiple option's count and
   values, then the unnamed arguments. */
#ifndef BENCH_HARNESS_H
#define BENCH_HARNESS_H

#define _POSIX_C_SOURCE 200809L
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#ifdef __cplusplus
extern "C" {
#endif
int run_parse (int argc, char **argv, int dump);
#ifdef __cplusplus
}
#endif

/* The arguments of file, after the program name, as a vector that lives
   until the end of the program. */
static char **
bench_read_args (const char *file, int *argc)
{
  FILE *in = fopen (file, "r");
  char *line = NULL;
  size_t cap = 0, count = 1, room = 1024;
  ssize_t len;
  char **argv = (char **) malloc (room * sizeof (char *));

  if (!in)
    {
      perror (file);
      exit (2);
    }
  argv[0] = (char *) "workload";
  while ((len = getline (&line, &cap, in)) >= 0)
    {
      if (len > 0 && line[len - 1] == '\n')
        line[len - 1] = '\0';
      if (count + 1 >= room)
        argv = (char **) realloc (argv, (room *= 2) * sizeof (char *));
      argv[count++] = strdup (line);
    }
  argv[count] = NULL;
  free (line);
  fclose (in);
  *argc = (int) count;
  return argv;
}

static long long
bench_now_ns (void)
{
  struct timespec t;
  clock_gettime (CLOCK_MONOTONIC, &t);
  return (long long) t.tv_sec * 1000000000LL + t.tv_nsec;
}

static int
bench_compare_ll (const void *a, const void *b)
{
  long long x = *(const long long *) a, y = *(const long long *) b;
  return (x > y) - (x < y);
}

/* getopt_long permutes the vector, so every run gets a fresh copy of the
   pointers; copying them is outside the measured time. */
static long long
bench_median_ns (int argc, char **argv, int runs)
{
  char **copy = (char **) malloc ((size_t) (argc + 1) * sizeof (char *));
  long long *times = (long long *) malloc ((size_t) runs * sizeof (long long));
  long long median;
  int r;

  for (r = 0; r < runs; ++r)
    {
      long long start;
      memcpy (copy, argv, (size_t) (argc + 1) * sizeof (char *));
      start = bench_now_ns ();
      if (run_parse (argc, copy, 0) != 0)
        exit (1);
      times[r] = bench_now_ns () - start;
    }
  qsort (times, (size_t) runs, sizeof (long long), bench_compare_ll);
  median = times[runs / 2];
  free (times);
  free (copy);
  return median;
}

/* The vector read from the file, reachable for the whole run (also when
   a parser exits on a bad vector). */
char **bench_args;

int
main (int argc, char **argv)
{
  int args_count;
  char **args;

  if (argc == 1)
    return run_parse (argc, argv, 0);
  if (argc < 3)
    {
      fprintf (stderr, "usage: %s [dump|once FILE | time FILE RUNS]\n", argv[0]);
      return 2;
    }
  args = bench_args = bench_read_args (argv[2], &args_count);
  if (strcmp (argv[1], "dump") == 0)
    return run_parse (args_count, args, 1);
  if (strcmp (argv[1], "once") == 0)
    return run_parse (args_count, args, 0);
  if (strcmp (argv[1], "time") == 0 && argc == 4)
    {
      printf ("%lld\n", bench_median_ns (args_count, args, atoi (argv[3])));
      return 0;
    }
  fprintf (stderr, "%s: unknown mode %s\n", argv[0], argv[1]);
  return 2;
}

#endif
