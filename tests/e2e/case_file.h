// The end-to-end case file: setup steps, then sections that run the tool,
// compile a program from its output, and run that program.  The format is
// described in tests/e2e/README.md.
#ifndef ARGWRIGHT_E2E_CASE_FILE_H
#define ARGWRIGHT_E2E_CASE_FILE_H

#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace e2e {

struct SetupStep {
  enum Kind { FIXTURE, FILE, MKDIR };
  Kind kind;
  std::string source;  // fixture name, relative to the fixtures directory
  std::string target;  // path in the work directory
  std::string text;    // content of a FILE step
};

struct Check {
  enum Kind {
    EXACT,          // the whole stream
    CONTAINS,       // a substring of the stream
    LACKS,          // not a substring of the stream
    LINES,          // whole lines, in this order, others may come between
    FILE_EXACT,     // the whole content of a file
    FILE_CONTAINS,  // a substring of a file
    FILE_LACKS,     // not a substring of a file
    FILE_EXISTS,
    FILE_MISSING
  };
  Kind kind;
  std::string stream;  // "stdout" or "stderr" for the stream checks
  std::string path;    // for the file checks
  std::string text;
  int line = 0;  // line of the case file, for messages
};

struct Section {
  enum Kind { TOOL, COMPILE, RUN };
  Kind kind;
  int line = 0;
  std::vector<std::string> args;
  std::optional<std::string> stdin_file;
  std::optional<std::string> stdin_text;
  int status = 0;
  std::optional<int> timeout_seconds;
  std::vector<Check> checks;
  // compile only
  std::vector<std::string> sources;
  std::optional<std::string> driver;
  std::vector<std::string> cflags;
  std::string sanitize;
  bool valgrind = false;
  // run only: what the platform must offer for this run (see needs_word)
  std::vector<std::string> needs;
};

struct CaseFile {
  std::vector<SetupStep> setup;
  std::vector<Section> sections;
  // What the platform must offer for the whole case (setup line "needs:").
  std::vector<std::string> needs;
};

class ParseError : public std::runtime_error {
 public:
  ParseError(int line, const std::string &message)
      : std::runtime_error("line " + std::to_string(line) + ": " + message) {}
};

// Splits a shell-like word list: blanks separate words, '...' is literal,
// "..." allows \" and \\, a backslash outside quotes escapes one character.
// $SRC and $FIXTURES outside single quotes become the given directories.
std::vector<std::string> split_words(const std::string &text,
                                     const std::string &src_dir,
                                     const std::string &fixtures_dir);

CaseFile parse_case_file(std::istream &in, const std::string &src_dir,
                         const std::string &fixtures_dir);

// A spec file (*.awr) that a case's setup writes: its file name and text.
struct WrittenSpec {
  std::string name;
  std::string text;
};

// Reads the case file at case_path (fixtures below src_dir) and returns the
// spec files its setup writes, in order.
std::vector<WrittenSpec> specs_written_by_case(const std::string &case_path,
                                               const std::string &src_dir);

// The whole content of a file; throws when it cannot be read.
std::string read_whole_file(const std::string &path);

// Replaces a file's content; throws when it cannot be written.
void write_whole_file(const std::string &path, const std::string &text);

}  // namespace e2e

#endif
