/*
 * Opens the output stream on a mkstemp file beside the target, or directly on the path. Callers
 * run open(), close(), then put_in_place(); the destructor closes a stream still open and removes
 * a temporary file that was not renamed.
 */
#include "output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

namespace {

// The umask can only be read by setting it, so it is zero for a moment; a mask of 022 gives 0644.
mode_t new_file_mode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The path with its symbolic links resolved, or the path itself when it
// cannot be resolved.
std::string resolved(const std::string &path) {
  char *real = realpath(path.c_str(), nullptr);
  if (!real) return path;
  std::string result(real);
  std::free(real);
  return result;
}

bool is_link(const std::string &path) {
  struct stat status;
  return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

}  // namespace

OutputFile::OutputFile(std::string path) : path_(std::move(path)) {}

OutputFile::~OutputFile() {
  if (file_) std::fclose(file_);
  if (!temporary_.empty() && !placed_) std::remove(temporary_.c_str());
}

std::FILE *OutputFile::open() {
  struct stat status;
  // stat follows links, so a dangling link fails like a missing path; is_link tells them apart.
  if (stat(path_.c_str(), &status) == 0) {
    if (S_ISREG(status.st_mode))
      return open_temporary(resolved(path_), status.st_mode & 07777);
  } else if (!is_link(path_)) {
    return open_temporary(path_, new_file_mode());
  }
  file_ = std::fopen(path_.c_str(), "w");
  return file_;
}

std::FILE *OutputFile::open_temporary(const std::string &target, mode_t mode) {
  std::string name = target + ".XXXXXX";
  const int fd = mkstemp(&name[0]);
  if (fd < 0) return nullptr;
  // mkstemp creates the file with mode 0600, and fchmod ignores the umask, so mode must already be
  // masked.
  if (fchmod(fd, mode) == 0) file_ = fdopen(fd, "w");
  if (!file_) {
    // Cleanup may overwrite errno, which the caller reads.
    const int error = errno;
    ::close(fd);
    unlink(name.c_str());
    errno = error;
    return nullptr;
  }
  target_ = target;
  temporary_ = std::move(name);
  return file_;
}

bool OutputFile::close() {
  if (!file_) return false;
  const bool failed = std::fflush(file_) != 0 || std::ferror(file_);
  const int error = errno;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (failed) errno = error != 0 ? error : EIO;
  return closed && !failed;
}

bool OutputFile::put_in_place() {
  if (temporary_.empty()) return true;
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) return false;
  placed_ = true;
  return true;
}
