/* Runs a fuzz target once on each file named on the command line, without
   libFuzzer, so that committed inputs are replayed by any compiler. */
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
int LLVMFuzzerInitialize(int *argc, char ***argv) __attribute__((weak));

static int replay_file(const char *path) {
  FILE *file = fopen(path, "rb");
  unsigned char *data = 0;
  size_t size = 0, room = 0, got;
  if (!file) {
    fprintf(stderr, "cannot read %s\n", path);
    return 1;
  }
  do {
    if (size == room) {
      room = room ? 2 * room : 4096;
      data = realloc(data, room);
      if (!data) abort();
    }
    got = fread(data + size, 1, room - size, file);
    size += got;
  } while (got > 0);
  fclose(file);
  LLVMFuzzerTestOneInput(data, size);
  free(data);
  return 0;
}

int main(int argc, char **argv) {
  int i, failures = 0;
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  for (i = 1; i < argc; ++i) failures += replay_file(argv[i]);
  printf("replayed %d inputs\n", argc - 1 - failures);
  return failures ? 1 : 0;
}
