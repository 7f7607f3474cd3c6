// Writing an output file of argwright or argwright-doc.
#ifndef ARGWRIGHT_OUTPUT_FILE_H
#define ARGWRIGHT_OUTPUT_FILE_H

#include <sys/types.h>

#include <cstdio>
#include <string>

// A regular file (or a path that names nothing yet) is written under a
// temporary name beside it and renamed over it once complete, so that a
// failed run leaves the earlier file as it was and no partial one.  The
// replaced file keeps its permission bits; a new one gets those the umask
// leaves of 0666.  A symbolic link is followed: the file it points to is
// replaced, the link stays.  Anything else (a device such as /dev/null, a
// FIFO, a dangling link) is written through the path as it is, with no
// temporary file.
class OutputFile {
 public:
  explicit OutputFile(std::string path);
  ~OutputFile();
  OutputFile(const OutputFile &) = delete;
  OutputFile &operator=(const OutputFile &) = delete;

  // The file to write to; null, with errno set, when it cannot be created.
  std::FILE *open();
  // Closes what open() gave; false, with errno set, when the file had a
  // write error or cannot be closed.
  bool close();
  // Gives the closed file the output's name; false, with errno set, when
  // the name cannot take it.
  bool put_in_place();

  const std::string &path() const { return path_; }

 private:
  std::FILE *open_temporary(const std::string &target, mode_t mode);

  std::string path_;
  std::string target_;     // the file renamed over, through links
  std::string temporary_;  // empty when writing through the path
  std::FILE *file_ = nullptr;
  bool placed_ = false;
};

#endif
