/* Fuzz target: the generated string parser on an arbitrary command line,
   once with a program name and once with the first word taking its
   place. */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "fz_checks.h"

static void parse_string(const char *line, const char *prog_name) {
  struct fz_args_info args;
  struct fz_parser_params params = fz_quiet_params();
  if (fz_parser_string_ext(line, &args, prog_name, &params) == 0) {
    fz_check_parsed(&args);
    free(fz_dump_text(&args, 0));
  }
  fz_parser_free(&args);
}

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  char *line = malloc(size + 1);
  memcpy(line, data, size);
  line[size] = '\0';
  parse_string(line, "fz");
  parse_string(line, 0);
  free(line);
  return 0;
}
