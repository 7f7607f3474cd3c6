/*
 * Behaviour of the included getopt_long: each case scans one argument
 * vector from a fresh start and compares the sequence of results, the final
 * index, the permuted vector and everything printed on standard error.
 *
 * Every scan is described as a trace of blank-separated steps:
 *   c        the result (a character, or 0 for a long option with a flag)
 *   =text    custom_optarg was set (an empty text still shows the "=")
 *   [n]      the long-option index stored through opt_index
 *   *n       the value the flag pointer of that long option received
 *   ?(x)     an error result with custom_optopt (#n when not printable)
 */
#define _POSIX_C_SOURCE 200112L

#include "custom_getopt_unit.h"

#include <ctype.h>

#define MAX_ARGS 10
#define MAX_STEPS 40
#define TEXT_SIZE 512

static int flag_a;
static int flag_b;

static const struct option long_table[] = {
    {"verbose", no_argument, NULL, 'v'},       /* 0 */
    {"version", no_argument, NULL, 'V'},       /* 1 */
    {"file", required_argument, NULL, 'f'},    /* 2 */
    {"color", optional_argument, NULL, 'c'},   /* 3 */
    {"quiet", no_argument, &flag_a, 1},        /* 4 */
    {"quit", no_argument, &flag_a, 1},         /* 5: behaves like quiet */
    {"alpha", no_argument, &flag_a, 2},        /* 6 */
    {"alps", no_argument, &flag_b, 2},         /* 7: differs by flag only */
    {"level", no_argument, NULL, 'l'},         /* 8 */
    {"levels", required_argument, NULL, 'l'},  /* 9: differs by has_arg */
    {"ve", no_argument, NULL, 'e'},            /* 10: exact after verbose, version */
    {NULL, 0, NULL, 0}};

#define LONGS "vVf:c::l"
#define SHORTS "ab:c::"

struct scan_case {
  const char *name;
  const char *optstring;
  int use_longs;
  int opterr;
  const char *args[MAX_ARGS]; /* after the program name */
  const char *trace;
  int optind;
  const char *order; /* the vector after the scan, without the program name */
  const char *messages;
};

static const struct scan_case cases[] = {
    /* Abbreviations of long options. */
    {"ver is ambiguous", LONGS, 1, 1, {"--ver"}, "?(#0)", 2, "--ver",
     "prog: option `--ver' is ambiguous\n"},
    {"verb selects verbose", LONGS, 1, 1, {"--verb"}, "v[0]", 2, "--verb", ""},
    {"version is exact", LONGS, 1, 1, {"--version"}, "V[1]", 2, "--version", ""},
    {"exact match after conflicting abbreviations", LONGS, 1, 1, {"--ve"},
     "e[10]", 2, "--ve", ""},
    {"exact match beats a longer entry", LONGS, 1, 1, {"--level"}, "l[8]", 2,
     "--level", ""},
    {"entries differing in has_arg are ambiguous", LONGS, 1, 1, {"--lev"},
     "?(#0)", 2, "--lev", "prog: option `--lev' is ambiguous\n"},
    {"entries differing in flag are ambiguous", LONGS, 1, 1, {"--alp"},
     "?(#0)", 2, "--alp", "prog: option `--alp' is ambiguous\n"},
    {"identical entries are not ambiguous", LONGS, 1, 1, {"--qui"}, "0[4]*1",
     2, "--qui", ""},
    {"ambiguous message shows the whole element", LONGS, 1, 1, {"--ver=1"},
     "?(#0)", 2, "--ver=1", "prog: option `--ver=1' is ambiguous\n"},
    {"values attached to abbreviations", LONGS, 1, 1, {"--fi=x", "--col=red"},
     "f=x[2] c=red[3]", 3, "--fi=x --col=red", ""},

    /* Permutation. */
    {"non-options move behind in order", SHORTS, 0, 1,
     {"x", "-a", "y", "-bz", "w"}, "a b=z", 3, "-a -bz x y w", ""},
    {"separate argument stays with its option", SHORTS, 0, 1,
     {"in", "-b", "val", "out"}, "b=val", 3, "-b val in out", ""},
    {"long option with separate argument", LONGS, 1, 1,
     {"in", "--file", "name", "out", "-v"}, "f=name[2] v", 4,
     "--file name -v in out", ""},
    {"lone dash is a non-option", SHORTS, 0, 1, {"-", "-a"}, "a", 2, "-a -",
     ""},
    {"empty element is a non-option", SHORTS, 0, 1, {"", "-a"}, "a", 2,
     "-a ''", ""},
    {"non-options only", SHORTS, 0, 1, {"x", "y"}, "", 1, "x y", ""},
    {"program name only", SHORTS, 0, 1, {NULL}, "", 1, "", ""},
    {"options only", SHORTS, 0, 1, {"-a", "-c"}, "a c", 3, "-a -c", ""},

    /* The end-of-options marker. */
    {"elements after -- are non-options", SHORTS, 0, 1,
     {"-a", "--", "-b", "x"}, "a", 3, "-a -- -b x", ""},
    {"-- after a non-option", SHORTS, 0, 1, {"x", "--", "-a"}, "", 2,
     "-- x -a", ""},
    {"-- with non-options on both sides", SHORTS, 0, 1,
     {"-a", "x", "-c", "--", "-a", "y"}, "a c", 4, "-a -c -- x -a y", ""},
    {"-- as the last element", SHORTS, 0, 1, {"x", "-a", "--"}, "a", 3,
     "-a -- x", ""},
    {"-- as the argument of an option", SHORTS, 0, 1, {"-b", "--", "-a"},
     "b=-- a", 4, "-b -- -a", ""},

    /* Optional arguments are taken only when attached. */
    {"short optional argument", SHORTS, 0, 1, {"-cval", "-c", "val2"},
     "c=val c", 3, "-cval -c val2", ""},
    {"long optional argument", LONGS, 1, 1, {"--color=red", "--color", "blue"},
     "c=red[3] c[3]", 3, "--color=red --color blue", ""},
    {"empty attached value is an argument", LONGS, 1, 1, {"--color="},
     "c=[3]", 2, "--color=", ""},
    {"optional argument ends a cluster", SHORTS, 0, 1, {"-acx"}, "a c=x", 2,
     "-acx", ""},

    /* Required arguments. */
    {"short required argument", SHORTS, 0, 1, {"-bval", "-b", "v2"},
     "b=val b=v2", 4, "-bval -b v2", ""},
    {"required argument after a cluster", SHORTS, 0, 1, {"-ab", "x"},
     "a b=x", 3, "-ab x", ""},
    {"next element taken even when it looks like an option", SHORTS, 0, 1,
     {"-b", "-a"}, "b=-a", 3, "-b -a", ""},
    {"empty separate argument", SHORTS, 0, 1, {"-b", ""}, "b=", 3, "-b ''",
     ""},
    {"short argument missing", SHORTS, 0, 1, {"-b"}, "?(b)", 2, "-b",
     "prog: option requires an argument -- b\n"},
    {"short argument missing, leading colon", ":" SHORTS, 0, 1, {"-b"}, ":(b)",
     2, "-b", ""},
    {"long argument missing", LONGS, 1, 1, {"--file"}, "?(f)", 2, "--file",
     "prog: option `--file' requires an argument\n"},
    {"abbreviated long argument missing", LONGS, 1, 1, {"--fi"}, "?(f)", 2,
     "--fi", "prog: option `--fi' requires an argument\n"},
    {"long argument missing, leading colon", ":" LONGS, 1, 1, {"--file"},
     ":(f)", 2, "--file", ""},
    {"long option takes the next element", LONGS, 1, 1, {"--file", "-v"},
     "f=-v[2]", 3, "--file -v", ""},

    /* Arguments given to options without one. */
    {"argument to a no_argument option", LONGS, 1, 1, {"--verbose=yes"},
     "?(v)", 2, "--verbose=yes",
     "prog: option `--verbose' doesn't allow an argument\n"},
    {"argument to an abbreviation names the option", LONGS, 1, 1,
     {"--verb=yes"}, "?(v)", 2, "--verb=yes",
     "prog: option `--verbose' doesn't allow an argument\n"},
    {"argument to a flag option", LONGS, 1, 1, {"--quiet=1"}, "?(#1)", 2,
     "--quiet=1", "prog: option `--quiet' doesn't allow an argument\n"},

    /* Unknown options. */
    {"unknown long option", LONGS, 1, 1, {"--nope=1"}, "?(#0)", 2, "--nope=1",
     "prog: unrecognized option `--nope=1'\n"},
    {"unknown short option", SHORTS, 0, 1, {"-z"}, "?(z)", 2, "-z",
     "prog: invalid option -- z\n"},
    {"colon is never an option", SHORTS, 0, 1, {"-:"}, "?(:)", 2, "-:",
     "prog: invalid option -- :\n"},
    {"unknown letter inside a cluster", SHORTS, 0, 1, {"-azb", "v"},
     "a ?(z) b=v", 3, "-azb v", "prog: invalid option -- z\n"},
    {"double dash without long options", SHORTS, 0, 1, {"--a"}, "?(-) a", 2,
     "--a", "prog: invalid option -- -\n"},
    {"opterr 0 silences messages", LONGS, 1, 0, {"-z", "--nope", "-f"},
     "?(z) ?(#0) ?(f)", 4, "-z --nope -f", ""},
    {"leading colon silences messages", ":" LONGS, 1, 1,
     {"-z", "--ver", "--verbose=1"}, "?(z) ?(#0) ?(v)", 4,
     "-z --ver --verbose=1", ""},

    /* Prefixes and letters without special meaning here. */
    {"leading plus still permutes", "+a", 0, 1, {"x", "-a"}, "a", 2, "-a x",
     ""},
    {"leading dash still permutes", "-a", 0, 1, {"x", "-a"}, "a", 2, "-a x",
     ""},
    {"W; is an ordinary letter", "W;a", 1, 1, {"-W", "verbose"}, "W", 2,
     "-W verbose", ""},
};

static int failures;

static void append(char *text, const char *piece)
{
  size_t used = strlen(text);
  if (used + strlen(piece) < TEXT_SIZE)
    strcpy(text + used, piece);
}

static void append_code(char *text, int code)
{
  char piece[16];
  if (code > 0 && code < 128 && isprint(code))
    sprintf(piece, "%c", code);
  else
    sprintf(piece, "#%d", code);
  append(text, piece);
}

/* Appends one step of the trace. */
static void append_step(char *trace, int result, int longind,
                        const struct option *longs)
{
  char piece[32];
  if (trace[0] != '\0')
    append(trace, " ");
  if (result == '?' || result == ':') {
    sprintf(piece, "%c(", result);
    append(trace, piece);
    append_code(trace, custom_optopt);
    append(trace, ")");
  } else if (result == 0) {
    append(trace, "0");
  } else {
    append_code(trace, result);
  }
  if (custom_optarg != NULL) {
    append(trace, "=");
    append(trace, custom_optarg);
  }
  if (longind >= 0) {
    sprintf(piece, "[%d]", longind);
    append(trace, piece);
    if (result == 0 && longs[longind].flag != NULL) {
      sprintf(piece, "*%d", *longs[longind].flag);
      append(trace, piece);
    }
  }
}

/* Scans to the end with the globals, as a plain getopt_long caller does. */
static void scan(int argc, char **argv, const char *optstring,
                 const struct option *longs, char *trace)
{
  int steps;
  trace[0] = '\0';
  for (steps = 0; steps < MAX_STEPS; steps++) {
    int longind = -1;
    int result = custom_getopt_long(argc, argv, optstring, longs, &longind);
    if (result == -1)
      return;
    append_step(trace, result, longind, longs);
  }
  append(trace, " (does not end)");
}

static void join_args(int argc, char **argv, char *text)
{
  int i;
  text[0] = '\0';
  for (i = 1; i < argc; i++) {
    if (i > 1)
      append(text, " ");
    append(text, argv[i][0] != '\0' ? argv[i] : "''");
  }
}

static void expect_text(const char *name, const char *what,
                        const char *expected, const char *actual)
{
  if (strcmp(expected, actual) != 0) {
    printf("FAIL %s: %s\n  expected \"%s\"\n  actual   \"%s\"\n", name, what,
           expected, actual);
    failures++;
  }
}

static void expect_int(const char *name, const char *what, int expected,
                       int actual)
{
  if (expected != actual) {
    printf("FAIL %s: %s expected %d, actual %d\n", name, what, expected,
           actual);
    failures++;
  }
}

/* Standard error goes to a file for the whole run so messages can be
   compared; each case starts with an empty file. */
static const char *const messages_file = "getopt_behaviour.stderr";

static void start_messages(void)
{
  if (freopen(messages_file, "w+", stderr) == NULL) {
    printf("cannot redirect standard error to %s\n", messages_file);
    exit(2);
  }
}

static void read_messages(char *text)
{
  size_t n;
  fflush(stderr);
  rewind(stderr);
  n = fread(text, 1, TEXT_SIZE - 1, stderr);
  text[n] = '\0';
}

static int make_argv(const char *const *args, char **argv)
{
  int argc = 0;
  argv[argc++] = (char *) "prog";
  while (argc <= MAX_ARGS && args[argc - 1] != NULL) {
    argv[argc] = (char *) args[argc - 1];
    argc++;
  }
  argv[argc] = NULL;
  return argc;
}

static void run_case(const struct scan_case *c)
{
  char *argv[MAX_ARGS + 2];
  char trace[TEXT_SIZE], order[TEXT_SIZE], messages[TEXT_SIZE];
  int argc = make_argv(c->args, argv);

  flag_a = flag_b = 0;
  custom_optind = 0;
  custom_opterr = c->opterr;
  start_messages();
  scan(argc, argv, c->optstring, c->use_longs ? long_table : NULL, trace);
  read_messages(messages);
  join_args(argc, argv, order);

  expect_text(c->name, "results", c->trace, trace);
  expect_int(c->name, "final index", c->optind, custom_optind);
  expect_text(c->name, "order", c->order, order);
  expect_text(c->name, "messages", c->messages, messages);
  expect_text(c->name, "program name", "prog", argv[0]);
}

/* Before any call the globals hold their initial values, and a scan works
   without setting the index to 0 first. */
static void test_initial_state(void)
{
  static const char *const args[] = {"-a", "x", "-b", NULL};
  char *argv[MAX_ARGS + 2];
  char trace[TEXT_SIZE], order[TEXT_SIZE];
  int argc = make_argv(args, argv);

  expect_int("initial state", "custom_optind", 1, custom_optind);
  expect_int("initial state", "custom_opterr", 1, custom_opterr);
  expect_int("initial state", "custom_optopt", '?', custom_optopt);
  expect_int("initial state", "custom_optarg is null", 1,
             custom_optarg == NULL);

  scan(argc, argv, "ab", NULL, trace);
  join_args(argc, argv, order);
  expect_text("first scan without reset", "results", "a b", trace);
  expect_int("first scan without reset", "final index", 3, custom_optind);
  expect_text("first scan without reset", "order", "-a -b x", order);
}

/*
 * One parse the way the generated parser runs it: local stand-ins for the
 * globals, copied in and out around every call, starting at index 0 and
 * stopping at the first error.
 */
static int parse_like_generated(int argc, char **argv, const char *optstring,
                                char *trace)
{
  char *optarg = 0;
  int optind = 0;
  int opterr = 0;
  int optopt = '?';
  int steps;

  trace[0] = '\0';
  for (steps = 0; steps < MAX_STEPS; steps++) {
    int c;
    custom_optarg = optarg;
    custom_optind = optind;
    custom_opterr = opterr;
    custom_optopt = optopt;
    c = custom_getopt_long(argc, argv, optstring, NULL, NULL);
    optarg = custom_optarg;
    optind = custom_optind;
    opterr = custom_opterr;
    optopt = custom_optopt;
    if (c == -1)
      break;
    append_step(trace, c, -1, NULL);
    if (c == '?')
      break;
  }
  return optind;
}

/* A parse abandoned inside a cluster, with non-options pending, leaves
   nothing behind for the next parse of another vector. */
static void test_restart(void)
{
  static const char *const first_args[] = {"x", "-zab", "y", NULL};
  static const char *const second_args[] = {"-c", "w", "-d", NULL};
  char *first[MAX_ARGS + 2], *second[MAX_ARGS + 2];
  char trace[TEXT_SIZE], order[TEXT_SIZE];
  int first_argc = make_argv(first_args, first);
  int second_argc = make_argv(second_args, second);
  int optind;

  parse_like_generated(first_argc, first, "ab", trace);
  expect_text("abandoned parse", "results", "?(z)", trace);

  optind = parse_like_generated(second_argc, second, "cd", trace);
  join_args(second_argc, second, order);
  expect_text("parse after an abandoned one", "results", "c d", trace);
  expect_int("parse after an abandoned one", "final index", 3, optind);
  expect_text("parse after an abandoned one", "order", "-c -d w", order);

  /* The permuted vector scans the same way again. */
  optind = parse_like_generated(second_argc, second, "cd", trace);
  join_args(second_argc, second, order);
  expect_text("second parse of the same vector", "results", "c d", trace);
  expect_int("second parse of the same vector", "final index", 3, optind);
  expect_text("second parse of the same vector", "order", "-c -d w", order);
}

/* With no elements at all the result is -1 and no earlier argument is left
   in custom_optarg. */
static void test_empty_vector(void)
{
  static const char *const args[] = {"-bval", NULL};
  char *argv[MAX_ARGS + 2];
  int argc = make_argv(args, argv);
  int result;

  custom_optind = 0;
  result = custom_getopt_long(argc, argv, "b:", NULL, NULL);
  expect_int("setup for empty vector", "result", 'b', result);
  result = custom_getopt_long(0, argv, "b:", NULL, NULL);
  expect_int("empty vector", "result", -1, result);
  expect_int("empty vector", "custom_optarg is null", 1,
             custom_optarg == NULL);
}

int main(void)
{
  size_t i;

  /* The scan order must not depend on the environment. */
  setenv("POSIXLY_CORRECT", "1", 1);

  test_initial_state();
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++)
    run_case(&cases[i]);
  test_restart();
  test_empty_vector();

  printf("%s\n", failures == 0 ? "all getopt behaviour checks passed"
                               : "getopt behaviour checks failed");
  return failures == 0 ? 0 : 1;
}
