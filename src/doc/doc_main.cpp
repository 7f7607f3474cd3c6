// argwright-doc's entry point: reads its options and a spec file, and
// writes a man page, a Markdown page or a completion script for the
// program the spec file describes.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include "doc/spec_loading.h"
#include "doc/writers.h"
#include "doc_cmdline.h"
#include "registration.h"

namespace {

struct doc_args_info doc_args;

std::string iso_date(std::time_t when, bool utc) {
  std::tm parts{};
#ifdef _WIN32
  if (utc)
    gmtime_s(&parts, &when);
  else
    localtime_s(&parts, &when);
#else
  if (utc)
    gmtime_r(&when, &parts);
  else
    localtime_r(&when, &parts);
#endif
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
  return text;
}

// --date, else SOURCE_DATE_EPOCH (seconds since 1970, read as UTC) so that
// builds are reproducible, else today.
std::optional<std::string> man_date() {
  if (doc_args.date_given) return std::string(doc_args.date_arg);
  const char *epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (!epoch || !*epoch) return iso_date(std::time(nullptr), false);
  char *end = nullptr;
  errno = 0;
  const long long seconds = std::strtoll(epoch, &end, 10);
  if (*end || errno || seconds < 0 || epoch[0] < '0' || epoch[0] > '9') {
    std::fprintf(stderr,
                 "argwright-doc: SOURCE_DATE_EPOCH is not a number of "
                 "seconds: '%s'\n",
                 epoch);
    return std::nullopt;
  }
  return iso_date(static_cast<std::time_t>(seconds), true);
}

std::optional<std::string> program_name() {
  if (doc_args.program_name_given)
    return std::string(doc_args.program_name_arg);
  if (argwright_package) return printed_text(*argwright_package);
  std::fprintf(stderr,
               "argwright-doc: the spec file names no package; give "
               "--program-name\n");
  return std::nullopt;
}

std::string document(const DocSettings &settings) {
  if (doc_args.man_given) return man_page(settings);
  if (doc_args.markdown_given) return markdown_page(settings);
  switch (doc_args.completion_arg) {
    case completion_arg_bash:
      return bash_completion(settings);
    case completion_arg_zsh:
      return zsh_completion(settings);
    default:
      return fish_completion(settings);
  }
}

bool write_all(int fd, const std::string &text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    done += static_cast<size_t>(written);
  }
  return true;
}

bool report_write_error(const std::string &path, int error) {
  std::fprintf(stderr, "argwright-doc: cannot write %s: %s\n", path.c_str(),
               std::strerror(error));
  return false;
}

// mkstemp makes a file only its owner may read; the output gets the mode
// of any new file.  Windows files have no such mode bits.
int give_new_file_mode(int fd) {
#ifdef _WIN32
  (void)fd;
  return 0;
#else
  const mode_t mask = umask(0);
  umask(mask);
  return fchmod(fd, 0666 & ~mask);
#endif
}

// rename, which on Windows does not replace an existing file by itself.
int replace_file(const std::string &from, const std::string &to) {
#ifdef _WIN32
  std::remove(to.c_str());
#endif
  return std::rename(from.c_str(), to.c_str());
}

// The text goes to a temporary file beside the output, which then takes
// the output's name: a failed run leaves no half-written file.
bool write_file(const std::string &path, const std::string &text) {
  std::string temp = path + ".XXXXXX";
  const int fd = mkstemp(&temp[0]);
  if (fd < 0) return report_write_error(path, errno);
  int error = 0;
  if (give_new_file_mode(fd) != 0 || !write_all(fd, text)) error = errno;
  if (::close(fd) != 0 && !error) error = errno;
  if (!error && replace_file(temp, path) != 0) error = errno;
  if (!error) return true;
  std::remove(temp.c_str());
  return report_write_error(path, error);
}

bool write_output(const std::string &text) {
  if (doc_args.output_given) return write_file(doc_args.output_arg, text);
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
      std::fflush(stdout) == 0)
    return true;
  return report_write_error("standard output", errno ? errno : EIO);
}

int run(int argc, char **argv) {
  if (doc_cmdline_parser(argc, argv, &doc_args) != 0) {
    std::fprintf(stderr,
                 "Run argwright-doc --help to see the list of options.\n");
    return 1;
  }
  DocSettings settings;
  if (!load_spec(doc_args.input_given ? doc_args.input_arg : nullptr,
                 settings.unnamed))
    return 1;
  const std::optional<std::string> program = program_name();
  const std::optional<std::string> date = man_date();
  if (!program || !date) return 1;
  settings.program = *program;
  settings.date = *date;
  settings.section = doc_args.section_arg;
  settings.hidden = doc_args.hidden_given != 0;
  const bool written = write_output(document(settings));
  argwright_free();
  doc_cmdline_parser_free(&doc_args);
  return written ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
  try {
    return run(argc, argv);
  } catch (const std::logic_error &error) {
    std::fflush(stdout);
    std::fprintf(stderr, "argwright-doc: bug found in %s!!\n", error.what());
    return 1;
  }
}
