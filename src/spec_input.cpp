/*
 * Points standard input at the spec file, so that the reader of stdin needs no handle of its own.
 * The path is stored in the model before the reopening is tried, so it is set even when that
 * fails.
 */
#include "spec_input.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "model.h"

namespace {

// A directory opens for reading but cannot be read as a spec file.
bool stdin_is_directory() {
  struct stat status;
  return fstat(fileno(stdin), &status) == 0 && S_ISDIR(status.st_mode);
}

bool reopen_stdin(const char *path) {
  if (!std::freopen(path, "rb", stdin)) return false;
  if (!stdin_is_directory()) return true;
  // No call failed here, so errno is set by hand for the caller's strerror.
  errno = EISDIR;
  return false;
}

}  // namespace

bool open_spec_input(const char *program, const char *path) {
  if (!path) {
    if (isatty(STDIN_FILENO))
      std::fprintf(stderr,
                   "%s: reading the spec file from standard input (end it "
                   "with Ctrl-D)\n",
                   program);
    return true;
  }
  argwright_model.input_filename = std::string(path);
  if (reopen_stdin(path)) return true;
  // Saved first, since fprintf may change errno.
  const int error = errno;
  std::fprintf(stderr, "Error opening input file: %s\n", path);
  std::fprintf(stderr, "%s: note: %s\n", program, std::strerror(error));
  return false;
}
