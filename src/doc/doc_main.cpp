// argwright-doc's entry point: reads its options and a spec file, and
// writes a man page, a Markdown page or a completion script for the
// program the spec file describes.
#include <getopt.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "doc/spec_loading.h"
#include "doc/writers.h"
#include "doc_cmdline.h"
#include "output_file.h"
#include "registration.h"
#include "tool_notes.h"
#include "tool_words.h"

namespace {

// Filled by doc_cmdline_parser in run and read directly by the functions below. run frees it last,
// after the document has been written.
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
  // The date needs 11 bytes with its terminator, as in "1970-01-02".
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
  // strtoll sets errno on overflow but does not clear it on success, so an older error would
  // otherwise reject a good number.
  errno = 0;
  const long long seconds = std::strtoll(epoch, &end, 10);
  // strtoll skips leading blanks and takes a sign, so the test of the first character is what
  // refuses " 5" and "+5"; *end refuses "12x". "86400" passes and gives 1970-01-02.
  if (*end || errno || seconds < 0 || epoch[0] < '0' || epoch[0] > '9') {
    std::fprintf(stderr,
                 "argwright-doc: SOURCE_DATE_EPOCH is not a number of "
                 "seconds: '%s'\n",
                 epoch);
    return std::nullopt;
  }
  return iso_date(static_cast<std::time_t>(seconds), true);
}

// The command line wins over the spec file's package. With neither, the message is printed here
// and the caller only has to stop.
std::optional<std::string> program_name(const Model &model) {
  if (doc_args.program_name_given)
    return std::string(doc_args.program_name_arg);
  if (model.package) return printed_text(*model.package);
  std::fprintf(stderr,
               "argwright-doc: the spec file names no package; give "
               "--program-name\n");
  return std::nullopt;
}

// The completion shell is looked at only when neither a man page nor Markdown was asked for; a
// value other than bash or zsh selects fish.
std::string document(const Model &model, const DocSettings &settings) {
  if (doc_args.man_given) return man_page(model, settings);
  if (doc_args.markdown_given) return markdown_page(model, settings);
  switch (doc_args.completion_arg) {
    case completion_arg_bash:
      return bash_completion(model, settings);
    case completion_arg_zsh:
      return zsh_completion(model, settings);
    default:
      return fish_completion(model, settings);
  }
}

// Returns false so that a caller can report and fail in one statement.
bool report_write_error(const std::string &path, int error) {
  std::fprintf(stderr, "argwright-doc: cannot write %s: %s\n", path.c_str(),
               std::strerror(error));
  return false;
}

// A failed run leaves no half-written file in place of a regular one (see
// OutputFile).
bool write_file(const std::string &path, const std::string &text) {
  OutputFile output(path);
  std::FILE *file = output.open();
  if (!file) return report_write_error(path, errno);
  const bool written =
      std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // Saved before close() can change errno, so a failed write is reported with its own cause.
  const int error = errno;
  if (!output.close()) return report_write_error(path, written ? errno : error);
  if (!output.put_in_place()) return report_write_error(path, errno);
  return true;
}

bool write_output(const std::string &text) {
  if (doc_args.output_given) return write_file(doc_args.output_arg, text);
  // Output is buffered, so a full disk may show only at the flush; without it the run could report
  // success for lost text.
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
      std::fflush(stdout) == 0)
    return true;
  // EIO stands in when errno is 0, since the message would otherwise name no error.
  return report_write_error("standard output", errno ? errno : EIO);
}

// argwright's options that change what is documented, as words for
// argwright's parser.
std::vector<std::string> documented_tool_options() {
  const struct {
    unsigned int given;
    const char *option;
    const char *value;  // null: the option takes none
  } options[] = {
      {doc_args.unamed_opts_given, "--unamed-opts", doc_args.unamed_opts_arg},
      {doc_args.default_optional_given, "--default-optional", nullptr},
      {doc_args.show_required_given, "--show-required",
       doc_args.show_required_arg},
      {doc_args.long_help_given, "--long-help", nullptr},
      {doc_args.set_package_given, "--set-package", doc_args.set_package_arg},
      {doc_args.set_version_given, "--set-version", doc_args.set_version_arg},
      {doc_args.usage_status_given, "--usage-status",
       doc_args.usage_status_orig},
  };
  std::vector<std::string> words;
  for (const auto &option : options) {
    if (!option.given) continue;
    words.push_back(option.option);
    // Joining with "=" keeps the value in the same word, so one that is empty or starts with "-"
    // is not read as something else: --set-package=foo.
    if (option.value) words.back() += std::string("=") + option.value;
  }
  return words;
}

// The parser stops at --help or --version and leaves them to be answered
// here, where a failed write to standard output can be reported.  Returns
// true when one of them was answered, with the run's status in status.
bool answer_own_request(int &status) {
  // If both are given, help is answered and version is not.
  if (doc_args.help_given)
    doc_cmdline_parser_print_help();
  else if (doc_args.version_given)
    doc_cmdline_parser_print_version();
  else
    return false;
  const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
  // fclose comes first in the test so that the stream is closed even when an earlier write failed;
  // written carries that earlier failure into the status.
  if (std::fclose(stdout) == 0 && written) {
    status = 0;
  } else {
    std::fprintf(stderr, "argwright-doc: write error\n");
    status = 1;
  }
  return true;
}

int run(int argc, char **given_argv) {
  // words stays alive until run returns because argv is built from it. The parser gets the
  // original argc, so the respelling must keep the number of words.
  std::vector<std::string> words = with_unamed_opts_spelling(
      std::vector<std::string>(given_argv, given_argv + argc),
      options_in_help(doc_args_info_help));
  std::vector<char *> argv = argv_of(words);
  if (doc_cmdline_parser(argc, argv.data(), &doc_args) != 0)
    return fail_with_help_hint("argwright-doc");
  int status = 0;
  if (answer_own_request(status)) {
    doc_cmdline_parser_free(&doc_args);
    return status;
  }
  // Checked after help and version, so those are answered even when a stray argument is present.
  if (reject_stray_argument(argc, argv.data())) {
    doc_cmdline_parser_free(&doc_args);
    return fail_with_help_hint("argwright-doc");
  }
  DocSettings settings;
  // Besides loading the model, this fills in settings.unnamed and settings.usage_status, which the
  // writers receive with the values set below.
  if (!load_spec(doc_args.input_given ? doc_args.input_arg : nullptr,
                 documented_tool_options(), settings.unnamed,
                 settings.usage_status))
    return 1;
  const std::optional<std::string> program = program_name(argwright_model);
  const std::optional<std::string> date = man_date();
  // Tested only after both lookups, so a missing name and a bad date are reported in the same run.
  if (!program || !date) return 1;
  settings.program = *program;
  settings.date = *date;
  settings.section = doc_args.section_arg;
  settings.hidden = doc_args.hidden_given != 0;
  // The whole document is built in memory before the output is opened, so an exception while
  // composing it leaves an existing output file untouched.
  const bool written = write_output(document(argwright_model, settings));
  argwright_free();
  doc_cmdline_parser_free(&doc_args);
  return written ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
  try {
    return run(argc, argv);
  } catch (const std::logic_error &error) {
    // Flushed first so that text already printed comes before the message. A logic_error is
    // treated as a defect in the tool, not as bad input.
    std::fflush(stdout);
    std::fprintf(stderr, "argwright-doc: bug found in %s!!\n", error.what());
    return 1;
  }
}
