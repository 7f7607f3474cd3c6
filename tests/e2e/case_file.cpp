#include "case_file.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <set>

namespace e2e {
namespace {

// '\r' is cut at the end only, so lines of a file with CRLF line ends read the same as others:
// "args: a\r" gives "args: a".
std::string trim(const std::string &text) {
  size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return "";
  size_t end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

// The cast is needed because isalnum is undefined for negative values, which a plain char may
// hold.
bool is_name_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Replaces $SRC and $FIXTURES at position i of text; returns false when no
// variable starts there.
bool expand_variable(const std::string &text, size_t &i, std::string &word,
                     const std::map<std::string, std::string> &vars) {
  // Takes the longest run of name characters: "$SRC/a" looks up SRC, but "$SRC_a" looks up SRC_a
  // and fails. On failure i and word are unchanged, and the caller keeps the '$' as text.
  size_t end = i + 1;
  while (end < text.size() && is_name_char(text[end])) ++end;
  auto found = vars.find(text.substr(i + 1, end - i - 1));
  if (found == vars.end()) return false;
  word += found->second;
  // The caller's loop adds one to i, so it must stop on the last character of the name: for
  // "$SRC/a" with i at 0, end is 4 and i becomes 3.
  i = end - 1;
  return true;
}

struct Line {
  int number;
  std::string text;
};

class Parser {
 public:
  Parser(std::vector<Line> lines, std::string src_dir,
         std::string fixtures_dir)
      : lines_(std::move(lines)),
        src_dir_(std::move(src_dir)),
        fixtures_dir_(std::move(fixtures_dir)) {}

  CaseFile parse() {
    while (next_ < lines_.size()) {
      // next_ moves on before the line is handled, so that a heredoc opened by this line starts
      // reading at the following one.
      const Line &line = lines_[next_++];
      std::string text = trim(line.text);
      if (text.empty() || text[0] == '#') continue;
      if (text.front() == '[' && text.back() == ']')
        start_section(line.number, text.substr(1, text.size() - 2));
      else
        statement(line.number, text);
    }
    if (result_.sections.empty())
      throw ParseError(0, "the case has no [tool] or [run] section");
    return std::move(result_);
  }

 private:
  std::vector<Line> lines_;
  size_t next_ = 0;
  std::string src_dir_;
  std::string fixtures_dir_;
  CaseFile result_;

  // Null until the first section header, which is how statement tells setup keys from section
  // keys. The pointer must not be kept across start_section, as push_back may move the sections.
  Section *current() {
    return result_.sections.empty() ? nullptr : &result_.sections.back();
  }

  void start_section(int number, const std::string &name) {
    Section section;
    section.line = number;
    if (name == "tool") {
      section.kind = Section::TOOL;
    } else if (name == "compile") {
      section.kind = Section::COMPILE;
    } else if (name == "run") {
      // A [compile] anywhere above is enough: other sections may stand between, and several [run]
      // sections may follow one [compile].
      bool compiled = false;
      for (const Section &s : result_.sections)
        compiled = compiled || s.kind == Section::COMPILE;
      if (!compiled) throw ParseError(number, "[run] before any [compile]");
      section.kind = Section::RUN;
    } else {
      throw ParseError(number, "unknown section [" + name + "]");
    }
    result_.sections.push_back(std::move(section));
  }

  // The text after "<<TAG": the lines up to the one that is exactly TAG.
  std::string heredoc(int number, const std::string &marker) {
    // The marker still begins with "<<", so the tag starts at index 2. "<<END -n" gives the tag
    // "END" and a text without its last newline.
    std::string tag = trim(marker.substr(2));
    bool final_newline = true;
    if (tag.size() > 3 && tag.compare(tag.size() - 3, 3, " -n") == 0) {
      final_newline = false;
      tag = trim(tag.substr(0, tag.size() - 3));
    }
    if (tag.empty()) throw ParseError(number, "<< needs an end marker");
    std::string text;
    // Tells a text of no lines from one whose first line is blank: END right after "<<END" gives
    // "", while one blank line between them gives "\n".
    bool empty = true;
    while (next_ < lines_.size()) {
      const Line &line = lines_[next_++];
      std::string body = line.text;
      // Blanks are kept, unlike in trim, so the text keeps its indentation and an indented tag
      // does not end it.
      if (!body.empty() && body.back() == '\r') body.pop_back();
      if (body == tag) {
        if (final_newline && !empty) text += '\n';
        return text;
      }
      if (!empty) text += '\n';
      text += body;
      empty = false;
    }
    throw ParseError(number, "no line \"" + tag + "\" ends this text");
  }

  bool is_heredoc(const std::string &value) const {
    return value.compare(0, 2, "<<") == 0;
  }

  // A value that is exact text: a heredoc, nothing (empty text), or one
  // line that ends with a newline.
  std::string exact_text(int number, const std::string &value) {
    if (is_heredoc(value)) return heredoc(number, value);
    return value.empty() ? "" : value + "\n";
  }

  // A one-line value gets no newline here, unlike in exact_text, so it can match in the middle of
  // a line. A heredoc with any lines still ends in one unless "-n" is given.
  std::string plain_text(int number, const std::string &value) {
    return is_heredoc(value) ? heredoc(number, value) : value;
  }

  std::vector<std::string> words(const std::string &value) {
    return split_words(value, src_dir_, fixtures_dir_);
  }

  void statement(int number, const std::string &text) {
    // The first colon divides the line, so a value may contain more of them but a file name before
    // it may not. Only the first blank divides the head: "file a b.txt: x" has the key "file" and
    // the argument "a b.txt".
    size_t colon = text.find(':');
    if (colon == std::string::npos)
      throw ParseError(number, "expected \"key: value\"");
    std::string head = trim(text.substr(0, colon));
    std::string value = trim(text.substr(colon + 1));
    std::string key = head, argument;
    size_t blank = head.find(' ');
    if (blank != std::string::npos) {
      key = head.substr(0, blank);
      argument = trim(head.substr(blank + 1));
    }
    Section *section = current();
    if (!section)
      setup_statement(number, key, argument, value);
    else if (section->kind == Section::COMPILE)
      compile_statement(*section, number, key, value);
    else
      run_statement(*section, number, key, argument, value);
  }

  void setup_statement(int number, const std::string &key,
                       const std::string &argument, const std::string &value) {
    SetupStep step;
    if (key == "fixture") {
      std::vector<std::string> w = words(value);
      step.kind = SetupStep::FIXTURE;
      if (w.size() == 1) {
        step.source = step.target = w[0];
      } else if (w.size() == 3 && w[1] == "as") {
        step.source = w[0];
        step.target = w[2];
      } else {
        throw ParseError(number, "fixture: NAME [as TARGET]");
      }
    } else if (key == "file" && !argument.empty()) {
      step.kind = SetupStep::FILE;
      step.target = argument;
      step.text = exact_text(number, value);
    } else if (key == "mkdir") {
      step.kind = SetupStep::MKDIR;
      step.target = value;
    } else if (key == "needs") {
      result_.needs.push_back(needs_word(number, value));
      return;
    } else {
      throw ParseError(number, "unknown setup key \"" + key + "\"");
    }
    result_.setup.push_back(step);
  }

  void compile_statement(Section &section, int number, const std::string &key,
                         const std::string &value) {
    if (key == "sources") {
      section.sources = words(value);
    } else if (key == "driver") {
      section.driver = value;
    } else if (key == "cflags") {
      section.cflags = words(value);
    } else if (key == "sanitize") {
      section.sanitize = value;
    } else if (key == "valgrind") {
      section.valgrind = value == "yes";
    } else if (key == "timeout") {
      section.timeout_seconds = number_value(number, value);
    } else {
      throw ParseError(number, "unknown [compile] key \"" + key + "\"");
    }
  }

  // Platform properties a case or a run may depend on: "64-bit-long"
  // (values or defaults beyond 32 bits in a long), "posix-directories"
  // (fopen opens a directory, reading it fails), "glibc-getopt-messages"
  // (the words of the GNU C library's getopt_long), "erange-denormals"
  // (strtod and its kin report ERANGE for a denormal they cannot read
  // exactly).
  static std::string needs_word(int number, const std::string &value) {
    static const std::set<std::string> known = {
        "64-bit-long", "posix-directories", "glibc-getopt-messages",
        "erange-denormals"};
    if (known.count(value)) return value;
    throw ParseError(number, "unknown platform need \"" + value + "\"");
  }

  int number_value(int number, const std::string &value) {
    try {
      size_t used = 0;
      // stoi stops at the first character it cannot use, hence the comparison with the length:
      // "10s" gives 10 with used 2 of 3 and is refused. Its exceptions for missing digits or a
      // value out of range are caught so that these cases reach the same ParseError.
      int result = std::stoi(value, &used);
      if (used == value.size()) return result;
    } catch (const std::exception &) {
    }
    throw ParseError(number, "not a number: " + value);
  }

  void add_check(Section &section, int number, Check::Kind kind,
                 const std::string &stream, const std::string &path,
                 const std::string &text) {
    Check check;
    check.kind = kind;
    check.stream = stream;
    check.path = path;
    check.text = text;
    check.line = number;
    section.checks.push_back(check);
  }

  void run_statement(Section &section, int number, const std::string &key,
                     const std::string &argument, const std::string &value) {
    if (key == "args") {
      section.args = words(value);
    } else if (key == "stdin") {
      if (is_heredoc(value))
        section.stdin_text = heredoc(number, value);
      else
        section.stdin_file = value;
    } else if (key == "status") {
      section.status = number_value(number, value);
    } else if (key == "timeout") {
      section.timeout_seconds = number_value(number, value);
    } else if (key == "needs" && section.kind == Section::RUN) {
      section.needs.push_back(needs_word(number, value));
    } else if (key == "stdout" || key == "stderr") {
      add_check(section, number, Check::EXACT, key, "",
                exact_text(number, value));
    } else if (key == "stdout-contains" || key == "stderr-contains") {
      add_check(section, number, Check::CONTAINS, key.substr(0, 6), "",
                plain_text(number, value));
    } else if (key == "stdout-lacks" || key == "stderr-lacks") {
      add_check(section, number, Check::LACKS, key.substr(0, 6), "",
                plain_text(number, value));
    } else if (key == "stdout-lines" || key == "stderr-lines") {
      add_check(section, number, Check::LINES, key.substr(0, 6), "",
                plain_text(number, value));
    } else if (key == "output" && !argument.empty()) {
      add_check(section, number, Check::FILE_EXACT, "", argument,
                exact_text(number, value));
    } else if (key == "output-contains" && !argument.empty()) {
      add_check(section, number, Check::FILE_CONTAINS, "", argument,
                plain_text(number, value));
    } else if (key == "output-lacks" && !argument.empty()) {
      add_check(section, number, Check::FILE_LACKS, "", argument,
                plain_text(number, value));
    } else if (key == "output-exists") {
      add_check(section, number, Check::FILE_EXISTS, "", value, "");
    } else if (key == "output-missing") {
      add_check(section, number, Check::FILE_MISSING, "", value, "");
    } else {
      throw ParseError(number, "unknown key \"" + key + "\"");
    }
  }
};

}  // namespace

std::vector<std::string> split_words(const std::string &text,
                                     const std::string &src_dir,
                                     const std::string &fixtures_dir) {
  // A directory is appended to the current word without being scanned again, so blanks or quotes
  // in its path do not split the word.
  const std::map<std::string, std::string> vars = {
      {"SRC", src_dir}, {"FIXTURES", fixtures_dir}};
  std::vector<std::string> result;
  std::string word;
  // Kept apart from word so that empty quotes count as a word: a "" b gives three words, the
  // second empty. Quote characters set it too, though they add nothing to word.
  bool in_word = false;
  char quote = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // Must come first, so that backslash, '$' and '"' stay ordinary characters inside single
    // quotes.
    if (quote == '\'') {
      if (c == '\'') quote = 0; else word += c;
    } else if (c == '\\' && i + 1 < text.size() &&
               (quote == 0 || text[i + 1] == '"' || text[i + 1] == '\\')) {
      // Within double quotes this is reached only before '"' or a backslash; before anything else
      // the backslash is kept. One at the very end of the text is kept as well.
      word += text[++i];
    } else if (quote == '"') {
      if (c == '"') quote = 0;
      else if (!(c == '$' && expand_variable(text, i, word, vars))) word += c;
    } else if (c == ' ' || c == '\t') {
      if (in_word) result.push_back(word);
      word.clear();
      in_word = false;
      continue;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (!(c == '$' && expand_variable(text, i, word, vars))) {
      word += c;
    }
    in_word = true;
  }
  // The line is not known here, so the error carries 0.
  if (quote) throw ParseError(0, "unterminated quote in: " + text);
  if (in_word) result.push_back(word);
  return result;
}

CaseFile parse_case_file(std::istream &in, const std::string &src_dir,
                         const std::string &fixtures_dir) {
  std::vector<Line> lines;
  std::string text;
  int number = 0;
  while (std::getline(in, text)) lines.push_back({++number, text});
  return Parser(std::move(lines), src_dir, fixtures_dir).parse();
}

std::vector<WrittenSpec> specs_written_by_case(const std::string &case_path,
                                               const std::string &src_dir) {
  std::ifstream in(case_path);
  if (!in) throw std::runtime_error("cannot read " + case_path);
  const std::string fixtures =
      (std::filesystem::path(src_dir) / "tests/e2e/fixtures").string();
  const std::string suffix = ".awr";
  std::vector<WrittenSpec> specs;
  // The loop keeps the temporary CaseFile alive through its setup member. The whole case is parsed
  // first, so an error in a later section throws here too.
  for (const SetupStep &step : parse_case_file(in, src_dir, fixtures).setup) {
    const std::string &target = step.target;
    // The size is tested before the subtraction, which would wrap around for a target shorter than
    // ".awr". A nonzero compare means another suffix.
    if (step.kind != SetupStep::FILE || target.size() < suffix.size() ||
        target.compare(target.size() - suffix.size(), suffix.size(), suffix))
      continue;
    // Directories are dropped, so "x/a.awr" and "y/a.awr" give two entries named "a.awr".
    specs.push_back(
        {std::filesystem::path(target).filename().string(), step.text});
  }
  return specs;
}

std::string read_whole_file(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  // For an empty file this sets the fail state of text, but str() still returns "", so an empty
  // file is no error.
  text << in.rdbuf();
  return text.str();
}

void write_whole_file(const std::string &path, const std::string &text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  // A failed open also ends here, since << writes nothing to a stream that has already failed.
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace e2e
