#include "spec_input.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "model.h"

namespace {

// A directory opens for reading but cannot be read as a spec file.
bool stdin_is_directory() {
  struct stat status;
  return fstat(fileno(stdin), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

bool open_spec_input(const char *path) {
  argwright_input_filename = std::string(path);
  // Binary: a Windows build reads the same bytes ("\r" included) as others.
  if (std::freopen(path, "rb", stdin) && !stdin_is_directory()) return true;
  std::fprintf(stderr, "Error opening input file: %s\n", path);
  return false;
}
