/* Shared by the two halves of the differential test: the option table both
   scanners get, and the record of one scanning step. */
#ifndef GETOPT_DIFFERENTIAL_H
#define GETOPT_DIFFERENTIAL_H

/* Entries chosen for abbreviation conflicts: verbose/version differ by val,
   quiet/quit are identical, alpha/alps differ by flag, level/levels by
   has_arg, file/filter by has_arg and val; fil is an exact match that
   comes after its two conflicting abbreviation matches. */
#define DIFF_LONG_OPTIONS(flag1, flag2)                                     \
  {"verbose", no_argument, NULL, 'v'}, {"version", no_argument, NULL, 'V'}, \
      {"file", required_argument, NULL, 'f'},                               \
      {"filter", optional_argument, NULL, 'F'},                             \
      {"color", optional_argument, NULL, 'c'},                              \
      {"quiet", no_argument, &(flag1), 1}, {"quit", no_argument, &(flag1), 1}, \
      {"alpha", no_argument, &(flag1), 2}, {"alps", no_argument, &(flag2), 2}, \
      {"level", no_argument, NULL, 'l'},                                    \
      {"levels", required_argument, NULL, 'l'},                             \
      {"fil", no_argument, NULL, 'i'}, { NULL, 0, NULL, 0 }

struct diff_step {
  int result;
  const char *optarg;
  int optind;
  int optopt;
  int longind;
  int flag1;
  int flag2;
};

/* Scans argv from a fresh start with error messages off; records every
   call including the final -1 and returns the number of records (at most
   max_steps). */
int custom_scan(int argc, char **argv, const char *optstring, int use_longs,
                struct diff_step *steps, int max_steps);

#endif
