/* Fuzz target: the generated parser on an arbitrary argument vector.  The
   input is split at its NUL bytes into the elements after argv[0].  A
   parse that succeeds must leave a structure that keeps the rules of the
   fixture, a second parse of the same vector must give the same dump, and
   what file_save writes must read back as a configuration file to the
   same dump. */
#define _POSIX_C_SOURCE 200809L

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "fz_checks.h"

/* Splits a NUL-terminated copy of the input into argv; argv[0] is "fz".
   Returns the number of elements; *buffer and *argv are heap blocks. */
static int split_arguments(const uint8_t *data, size_t size, char **buffer,
                           char ***argv) {
  size_t i;
  int argc = 1, word = 1;
  *buffer = malloc(size + 1);
  memcpy(*buffer, data, size);
  (*buffer)[size] = '\0';
  if (size > 0)
    for (i = 0, ++argc; i < size; ++i) argc += data[i] == '\0';
  *argv = malloc((size_t)(argc + 1) * sizeof(char *));
  (*argv)[0] = "fz";
  if (size > 0) {
    (*argv)[word++] = *buffer;
    for (i = 0; i < size; ++i)
      if (data[i] == '\0') (*argv)[word++] = *buffer + i + 1;
  }
  (*argv)[argc] = 0;
  return argc;
}

/* Whether some element could give a value that file_save refuses: one
   holding a line break or both kinds of quote, or one long enough to fill
   a configuration line once its commas are escaped. */
static int may_give_unsavable_value(char **argv, int argc) {
  int i;
  for (i = 1; i < argc; ++i)
    if (strchr(argv[i], '\n') ||
        (strchr(argv[i], '"') && strchr(argv[i], '\'')) ||
        strlen(argv[i]) > 1000)
      return 1;
  return 0;
}

static int parse(int argc, char **argv, struct fz_args_info *args) {
  struct fz_parser_params params = fz_quiet_params();
  return fz_parser_ext(argc, argv, args, &params);
}

static void check_reparse(int argc, char **original, const char *dump) {
  struct fz_args_info again;
  char **copy = malloc((size_t)(argc + 1) * sizeof(char *));
  char *second;
  memcpy(copy, original, (size_t)(argc + 1) * sizeof(char *));
  fz_require(parse(argc, copy, &again) == 0, "second parse failed");
  second = fz_dump_text(&again, 0);
  fz_require(strcmp(dump, second) == 0, "second parse gave another dump");
  free(second);
  fz_parser_free(&again);
  free(copy);
}

/* What file_save wrote reads back to a structure with the same dump;
   file_save fails only for a value that would not read back. */
static void check_saved_file(int argc, char **original,
                             struct fz_args_info *args, const char *dump) {
  struct fz_args_info loaded;
  struct fz_parser_params params = fz_quiet_params();
  char *reloaded;
  int complete;
  if (fz_parser_file_save(fz_scratch_path(), args) != 0) {
    fz_require(may_give_unsavable_value(original, argc),
               "file_save refused a value that reads back");
    return;
  }
  fz_parser_init(&loaded);
  params.initialize = 0;
  fz_require(fz_parser_config_file(fz_scratch_path(), &loaded, &params) == 0,
             "saved file does not read back");
  reloaded = fz_dump_text(&loaded, &complete);
  fz_require(complete && strcmp(dump, reloaded) == 0,
             "saved file read back differs");
  free(reloaded);
  fz_parser_free(&loaded);
}

int LLVMFuzzerInitialize(int *argc, char ***argv) {
  (void)argc;
  (void)argv;
  fz_detach_stdin();
  return 0;
}

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  char *buffer, **argv, **original, *dump;
  struct fz_args_info args;
  int argc = split_arguments(data, size, &buffer, &argv);
  /* getopt_long reorders argv; keep the order of the input. */
  original = malloc((size_t)(argc + 1) * sizeof(char *));
  memcpy(original, argv, (size_t)(argc + 1) * sizeof(char *));
  if (parse(argc, argv, &args) == 0) {
    fz_check_parsed(&args);
    dump = fz_dump_text(&args, 0);
    check_reparse(argc, original, dump);
    /* a saved help or version option would stop the reading parse */
    if (!fz_stopped_early(&args))
      check_saved_file(argc, original, &args, dump);
    free(dump);
  }
  fz_parser_free(&args);
  free(original);
  free(argv);
  free(buffer);
  return 0;
}
