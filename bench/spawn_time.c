/* Median wall time of running a command:
     spawn_time RUNS PROGRAM [ARGUMENTS...]
   prints the median in ns of RUNS runs (spawn to exit, output to
   /dev/null); fails when a run fails. */
#define _POSIX_C_SOURCE 200809L
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

static long long
now_ns (void)
{
  struct timespec t;
  clock_gettime (CLOCK_MONOTONIC, &t);
  return (long long) t.tv_sec * 1000000000LL + t.tv_nsec;
}

static int
compare (const void *a, const void *b)
{
  long long x = *(const long long *) a, y = *(const long long *) b;
  return (x > y) - (x < y);
}

int
main (int argc, char **argv)
{
  posix_spawn_file_actions_t actions;
  long long *times;
  int runs, r;

  if (argc < 3 || (runs = atoi (argv[1])) < 1)
    {
      fprintf (stderr, "usage: %s RUNS PROGRAM [ARGUMENTS...]\n", argv[0]);
      return 2;
    }
  times = (long long *) malloc ((size_t) runs * sizeof *times);
  posix_spawn_file_actions_init (&actions);
  posix_spawn_file_actions_addopen (&actions, 1, "/dev/null", O_WRONLY, 0);
  for (r = 0; r < runs; ++r)
    {
      pid_t pid;
      int status;
      long long start = now_ns ();
      if (posix_spawn (&pid, argv[2], &actions, 0, argv + 2, environ) != 0
          || waitpid (pid, &status, 0) != pid || !WIFEXITED (status)
          || WEXITSTATUS (status) != 0)
        {
          fprintf (stderr, "%s: %s failed\n", argv[0], argv[2]);
          return 1;
        }
      times[r] = now_ns () - start;
    }
  qsort (times, (size_t) runs, sizeof *times, compare);
  printf ("%lld\n", times[runs / 2]);
  return 0;
}
