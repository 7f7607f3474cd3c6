/* Checks the structure left by an accepted parse against the texts it was read from, and supplies
   the quiet parameters, text dump and scratch file that go with it. fz_check_parsed looks at
   occurrence counts, saved texts and flags first, then, unless the parse stopped early, at the
   numbers, the repeated options and the relations between options. Numbers are converted again
   from their saved text and compared with the stored value. A broken rule ends in fz_require,
   which aborts, so only the first one is reported. The scratch path is the only state kept between
   inputs. */
#define _POSIX_C_SOURCE 200809L

#include "fz_checks.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

void fz_require(int condition, const char *message) {
  if (condition) return;
  /* Standard output: the fuzz runs close standard error. */
  printf("fuzz check failed: %s\n", message);
  /* abort need not flush stdio buffers, so without this the message could be lost. */
  fflush(stdout);
  abort();
}

struct fz_parser_params fz_quiet_params(void) {
  struct fz_parser_params params;
  fz_parser_params_init(&params);
  params.print_errors = 0;
  return params;
}

/* The list must end with a null pointer. The match is exact, so "gre" does not pass for "green". */
static int is_one_of(const char *text, const char *const *values) {
  for (; *values; ++values)
    if (strcmp(text, *values) == 0) return 1;
  return 0;
}

/* With a count of 0 both arrays may be null; otherwise they are tested before the loop indexes
   them. */
static void check_texts(char **args, char **origs, unsigned int count,
                        const char *what) {
  unsigned int i;
  fz_require(count == 0 || (args && origs), what);
  for (i = 0; i < count; ++i) fz_require(args[i] && origs[i], what);
}

static void check_single(unsigned int given, const char *orig,
                         const char *what) {
  fz_require(given <= 1, what);
  fz_require(!given || orig, what);
}

static void check_multiple(const struct fz_args_info *args) {
  fz_require(args->tag_given == 0 ||
                 (args->tag_given >= 1 && args->tag_given <= 4),
             "tag occurrences outside 1-4");
  check_texts(args->tag_arg, args->tag_orig, args->tag_given, "tag texts");
  fz_require(args->num_given == 0 || (args->num_arg && args->num_orig),
             "num arrays");
  /* num_arg holds numbers, not text pointers, so num_orig fills both places here and num_arg gets
     only the null test above. */
  check_texts(args->num_orig, args->num_orig, args->num_given, "num texts");
}

/* An accepted integer is what strtol (or strtoll) reads from its whole
   text, within the range of its field. */
static void check_long(unsigned int given, long value, const char *orig,
                       long min, long max, const char *what) {
  char *end;
  long expected;
  /* The text is not touched for an absent option, so it may be null then. */
  if (!given) return;
  /* strtol sets errno on overflow but does not clear it on success, so an old ERANGE would fail a
     good value. */
  errno = 0;
  /* Base 0 goes by the prefix: "0x10" reads as 16 and "010" as 8. */
  expected = strtol(orig, &end, 0);
  /* The first test refuses a text without digits, the second a tail such as the x in "12x". */
  fz_require(end != orig && *end == '\0' && errno != ERANGE, what);
  /* Where long has 64 bits, "2147483648" converts without ERANGE but still fails here for an int
     field, whose max is INT_MAX. */
  fz_require(expected >= min && expected <= max && expected == value, what);
}

static void check_long_long(unsigned int given, long long value,
                            const char *orig, const char *what) {
  char *end;
  long long expected;
  if (!given) return;
  errno = 0;
  expected = strtoll(orig, &end, 0);
  fz_require(end != orig && *end == '\0' && errno != ERANGE &&
                 expected == value,
             what);
}

/* Both NaN, or equal. */
static int same_number(long double a, long double b) {
  /* NaN is the only value unequal to itself. Widening float or double to long double is exact, so
     one comparison serves all three types. */
  return a == b || (a != a && b != b);
}

/* An accepted real number is what the conversion of its type (strtof,
   strtod, strtold) reads from its whole text without reporting ERANGE:
   neither an overflow nor an underflow. */
static void check_float(unsigned int given, float value, const char *orig,
                        const char *what) {
  char *end;
  float expected;
  if (!given) return;
  errno = 0;
  /* Text such as "0.1" rounds differently as float and as double, so each type is compared through
     its own conversion. */
  expected = strtof(orig, &end);
  fz_require(end != orig && *end == '\0' && errno != ERANGE &&
                 same_number(value, expected),
             what);
}

static void check_double(unsigned int given, double value, const char *orig,
                         const char *what) {
  char *end;
  double expected;
  if (!given) return;
  errno = 0;
  expected = strtod(orig, &end);
  fz_require(end != orig && *end == '\0' && errno != ERANGE &&
                 same_number(value, expected),
             what);
}

static void check_long_double(unsigned int given, long double value,
                              const char *orig, const char *what) {
  char *end;
  long double expected;
  if (!given) return;
  errno = 0;
  expected = strtold(orig, &end);
  fz_require(end != orig && *end == '\0' && errno != ERANGE &&
                 same_number(value, expected),
             what);
}

static void check_numbers(const struct fz_args_info *args) {
  unsigned int i;
  check_long(args->count_given, args->count_arg, args->count_orig, INT_MIN,
             INT_MAX, "count value");
  check_long(args->port_given, args->port_arg, args->port_orig, INT_MIN,
             INT_MAX, "port value");
  check_long(args->e_given, args->e_arg, args->e_orig, INT_MIN, INT_MAX,
             "e value");
  check_long(args->small_given, args->small_arg, args->small_orig, SHRT_MIN,
             SHRT_MAX, "small value");
  check_long(args->big_given, args->big_arg, args->big_orig, LONG_MIN,
             LONG_MAX, "big value");
  check_long_long(args->wide_given, (long long)args->wide_arg,
                  args->wide_orig, "wide value");
  check_float(args->ratio_given, args->ratio_arg, args->ratio_orig,
              "ratio value");
  check_double(args->precise_given, args->precise_arg, args->precise_orig,
               "precise value");
  check_long_double(args->huge_given, args->huge_arg, args->huge_orig,
                    "huge value");
  /* Each counted occurrence has its own value and text, hence the constant 1 for given. */
  for (i = 0; i < args->num_given; ++i)
    check_long(1, args->num_arg[i], args->num_orig[i], INT_MIN, INT_MAX,
               "num value");
}

static void check_values(const struct fz_args_info *args) {
  static const char *const colors[] = {"red", "green", "blue", 0};
  /* Tested even when the option is absent, so the value held without it must be in range too;
     color is tested only when given. */
  fz_require(args->level_arg >= level_arg_low &&
                 args->level_arg <= level_arg_high,
             "level outside its values");
  fz_require(!args->color_given || is_one_of(args->color_arg, colors),
             "color outside its values");
}

static void check_relations(const struct fz_args_info *args) {
  fz_require(!args->extra_given || args->name_given,
             "extra given without name");
  fz_require(args->file_given + args->stdin_given <= 1,
             "two options of group source");
  /* After the check above the sum is 0 or 1, and the counter must equal it. */
  fz_require(args->source_group_counter ==
                 (int)(args->file_given + args->stdin_given),
             "group counter");
  /* host and port may appear together; either one with dir fails. */
  fz_require(!(args->host_given || args->port_given) || !args->dir_given,
             "options of two modes");
  fz_require(args->inputs_num == 0 || args->inputs, "inputs array");
}

int fz_stopped_early(const struct fz_args_info *args) {
  return args->help_given || args->full_help_given ||
         args->detailed_help_given || args->version_given;
}

void fz_check_parsed(const struct fz_args_info *args) {
  check_single(args->name_given, args->name_orig, "name");
  check_single(args->count_given, args->count_orig, "count");
  check_single(args->level_given, args->level_orig, "level");
  check_single(args->color_given, args->color_orig, "color");
  check_single(args->file_given, args->file_orig, "file");
  check_single(args->e_given, args->e_orig, "e");
  check_single(args->empty_given, args->empty_orig, "empty");
  fz_require(args->verbose_given <= 1 && args->quiet_given <= 1, "flags");
  /* This flag goes from 0 to 1 when given; quiet_flag below runs the other way, 1 when absent and
     0 when given. */
  fz_require(args->verbose_flag == (int)args->verbose_given,
             "verbose flag does not follow its occurrence");
  fz_require(args->quiet_flag == !args->quiet_given,
             "quiet flag does not follow its occurrence");
  check_values(args);
  /* The remaining rules need the whole command line: extra followed by a help option may stop
     before name is reached. */
  if (fz_stopped_early(args)) return;
  check_numbers(args);
  check_multiple(args);
  check_relations(args);
}

char *fz_dump_text(struct fz_args_info *args, int *complete) {
  char *text = 0;
  size_t size = 0;
  int result;
  FILE *stream = open_memstream(&text, &size);
  fz_require(stream != 0, "open_memstream");
  result = fz_parser_dump(stream, args);
  /* open_memstream guarantees text and size only after a flush or close, so the stream is closed
     before text is returned. */
  fclose(stream);
  if (complete)
    *complete = (result == 0);
  return text;
}

/* An empty first byte means the file has not been created yet. */
static char scratch_path[64];

static void remove_scratch(void) { unlink(scratch_path); }

const char *fz_scratch_path(void) {
  if (!scratch_path[0]) {
    int fd;
    /* mkstemp overwrites the X characters in place, so the template must sit in writable storage;
       it takes 21 of the 64 bytes. */
    strcpy(scratch_path, "/tmp/fz_input_XXXXXX");
    fd = mkstemp(scratch_path);
    fz_require(fd >= 0, "mkstemp");
    /* Only the name is kept, since fz_write_scratch opens the file again by path. */
    close(fd);
    atexit(remove_scratch);
  }
  return scratch_path;
}

void fz_write_scratch(const uint8_t *data, size_t size) {
  /* Mode "wb" truncates, so a shorter input leaves no tail of the one before. */
  FILE *file = fopen(fz_scratch_path(), "wb");
  fz_require(file != 0, "scratch file");
  fz_require(fwrite(data, 1, size, file) == size, "scratch write");
  /* Closing writes out the buffered bytes before a parser opens the file by name. */
  fclose(file);
}

void fz_detach_stdin(void) {
  int fd = open("/dev/null", O_RDONLY);
  /* If standard input was closed, open may return 0 itself; it is then already in place and must
     not be closed. */
  if (fd >= 0 && fd != 0) {
    dup2(fd, 0);
    close(fd);
  }
}
