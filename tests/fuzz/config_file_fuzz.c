/* Fuzz target: the generated configuration-file reader on arbitrary file
   contents.  Every "%SELF" in the input is replaced by the path of the
   file itself, so that include lines can reach the file's own name and
   with it nested and endless inclusion. */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "fz_checks.h"

static const char self_marker[] = "%SELF";

/* The input with every marker replaced by the scratch file's path. */
static char *with_own_path(const uint8_t *data, size_t size, size_t *out) {
  const char *path = fz_scratch_path();
  size_t marker = sizeof self_marker - 1, room = size + 1, i, n = 0;
  char *text;
  for (i = 0; i + marker <= size; ++i)
    if (memcmp(data + i, self_marker, marker) == 0) room += strlen(path);
  text = malloc(room);
  for (i = 0; i < size;) {
    if (i + marker <= size && memcmp(data + i, self_marker, marker) == 0) {
      memcpy(text + n, path, strlen(path));
      n += strlen(path);
      i += marker;
    } else {
      text[n++] = (char)data[i++];
    }
  }
  *out = n;
  return text;
}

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
  size_t length;
  char *text = with_own_path(data, size, &length);
  /* A file that fails its syntax checks is never parsed, so the structure
     is set up here and the parse keeps it. */
  fz_parser_init(&args);
  params.initialize = 0;
  fz_write_scratch((const uint8_t *)text, length);
  free(text);
  if (fz_parser_config_file(fz_scratch_path(), &args, &params) == 0) {
    fz_check_parsed(&args);
    free(fz_dump_text(&args, 0));
  }
  fz_parser_free(&args);
  return 0;
}
