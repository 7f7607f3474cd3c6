/* Fuzz target: the generated configuration-file reader on arbitrary file
   contents (include lines may name any file, the input's own one too). */
#include <stdint.h>
#include <stdlib.h>

#include "fz_checks.h"

int LLVMFuzzerInitialize(int *argc, char ***argv) {
  (void)argc;
  (void)argv;
  fz_detach_stdin();
  fz_scratch_path();
  return 0;
}

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  struct fz_args_info args;
  struct fz_parser_params params = fz_quiet_params();
  /* A file that fails its syntax checks is never parsed, so the structure
     is set up here and the parse keeps it. */
  fz_parser_init(&args);
  params.initialize = 0;
  fz_write_scratch(data, size);
  if (fz_parser_config_file(fz_scratch_path(), &args, &params) == 0) {
    fz_check_parsed(&args);
    free(fz_dump_text(&args));
  }
  fz_parser_free(&args);
  return 0;
}
