// Hand-written scanner of the spec-file language.  Each call of yylex()
// matches, in the current mode, the longest prefix of the remaining input
// that a rule accepts; keywords are plain character sequences without any
// word-boundary test.
#include "spec/scanner.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include <unistd.h>

#include "model.h"

YYSTYPE &yylval = argwright_model.reader.scanner.value;
YYLTYPE &yylloc = argwright_model.reader.scanner.location;
char *&yytext = argwright_model.reader.scanner.text;
char (&linebuf)[1024] = argwright_model.reader.scanner.linebuf;
int &tokenpos = argwright_model.reader.scanner.tokenpos;

namespace {

constexpr size_t kBlockSize = 8192;
constexpr size_t kInitialBufferSize = 16384;
constexpr int kTabWidth = 8;

[[noreturn]] void fatal(const char *msg) {
  std::fprintf(stderr, "%s\n", msg);
  std::exit(2);
}

}  // namespace

ScannerInput::ScannerInput(FILE *in)
    : in_(in), interactive_(isatty(fileno(in)) != 0) {
  data_.reserve(kInitialBufferSize);
}

int ScannerInput::peek_slow(size_t i) {
  while (pos_ + i >= data_.size())
    if (!fill()) return EOF;
  return static_cast<unsigned char>(data_[pos_ + i]);
}


size_t ScannerInput::run_of(int c, size_t i) {
  size_t n = 0;
  while (peek(i + n) == c) ++n;
  return n;
}

size_t ScannerInput::rest_of_line(size_t i) {
  size_t n = 0;
  for (int c = peek(i); c != EOF && c != '\n'; c = peek(i + ++n)) {
  }
  return n;
}

bool ScannerInput::fill() {
  if (eof_) return false;
  if (pos_ > 0) {
    data_.erase(0, pos_);
    pos_ = 0;
  }
  try {
    return interactive_ ? read_char() : read_block();
  } catch (const std::bad_alloc &) {
    fatal("out of dynamic memory in yy_get_next_buffer()");
  }
}

bool ScannerInput::read_char() {
  for (;;) {
    errno = 0;
    int c = std::getc(in_);
    if (c != EOF) {
      data_.push_back(static_cast<char>(c));
      return true;
    }
    if (!read_failed()) return false;
  }
}

bool ScannerInput::read_block() {
  char block[kBlockSize];
  for (;;) {
    errno = 0;
    size_t n = std::fread(block, 1, sizeof block, in_);
    if (n > 0) {
      data_.append(block, n);
      return true;
    }
    if (!read_failed()) return false;
  }
}

// After a short read: true to retry an interrupted read, false at the end
// of input; any other error ends the run.
bool ScannerInput::read_failed() {
  if (!std::ferror(in_)) {
    eof_ = true;
    return false;
  }
  if (errno != EINTR) fatal("input in flex scanner failed");
  std::clearerr(in_);
  return true;
}

ScannerState::ScannerState(FILE *in)
    : input(in), modes(1, ScanMode::Main), started(true) {}

namespace {

struct Keyword {
  const char *text;
  int token;
  int argtype;
  size_t length() const { return std::char_traits<char>::length(text); }
};

const Keyword kKeywords[] = {
    {"string", TK_ARGTYPE, ARG_STRING},
    {"int", TK_ARGTYPE, ARG_INT},
    {"short", TK_ARGTYPE, ARG_SHORT},
    {"long", TK_ARGTYPE, ARG_LONG},
    {"float", TK_ARGTYPE, ARG_FLOAT},
    {"double", TK_ARGTYPE, ARG_DOUBLE},
    {"longdouble", TK_ARGTYPE, ARG_LONGDOUBLE},
    {"longlong", TK_ARGTYPE, ARG_LONGLONG},
    {"enum", TK_ARGTYPE, ARG_ENUM},
    {"package", TK_PACKAGE, 0},
    {"version", TK_VERSION, 0},
    {"groupoption", TK_GROUPOPTION, 0},
    {"modeoption", TK_MODEOPTION, 0},
    {"yes", TK_YES, 0},
    {"required", TK_YES, 0},
    {"no", TK_NO, 0},
    {"optional", TK_NO, 0},
    {"option", TK_OPTION, 0},
    {"flag", TK_FLAG, 0},
    {"on", TK_ON, 0},
    {"off", TK_OFF, 0},
    {"purpose", TK_PURPOSE, 0},
    {"description", TK_DESCRIPTION, 0},
    {"usage", TK_USAGE, 0},
    {"default", TK_DEFAULT, 0},
    {"typestr", TK_TYPESTR, 0},
    {"group", TK_GROUP, 0},
    {"groupdesc", TK_GROUPDESC, 0},
    {"defgroup", TK_DEFGROUP, 0},
    {"mode", TK_MODE, 0},
    {"modedesc", TK_MODEDESC, 0},
    {"defmode", TK_DEFMODE, 0},
    {"multiple", TK_MULTIPLE, 0},
    {"argoptional", TK_ARGOPTIONAL, 0},
    {"sectiondesc", TK_SECTIONDESC, 0},
    {"section", TK_SECTION, 0},
    {"values", TK_VALUES, 0},
    {"hidden", TK_HIDDEN, 0},
    {"dependon", TK_DEPENDON, 0},
    {"details", TK_DETAILS, 0},
    {"text", TK_TEXT, 0},
    {"versiontext", TK_VERSIONTEXT, 0},
    {"args", TK_ARGS, 0},
};

// The scanner's part of the model, under short names.
ScannerState &state = argwright_model.reader.scanner;
ScannerInput &input = state.input;
std::vector<ScanMode> &modes = state.modes;
std::string &match = state.match;
std::string &strbuf = state.strbuf;
int &string_line = state.string_line;
std::string &glued_word = state.glued_word;
bool &word_open = state.word_open;
bool &last_token_in_word = state.last_token_in_word;

ScanMode mode() { return modes.back(); }

void enter(ScanMode m) {
  try {
    modes.push_back(m);
  } catch (const std::bad_alloc &) {
    fatal("out of memory expanding start-condition stack");
  }
}

void set_yytext(const char *text) {
  match.assign(text);
  yytext = &match[0];
}

// Makes the next n characters the current match and consumes them.
void accept(size_t n) {
  input.copy_text(n, match);
  yytext = &match[0];
  input.consume(n);
}

bool is_char_token(int c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= '0' && c <= '9') || c == '-' || c == '?';
}

bool is_digit(int c) { return c >= '0' && c <= '9'; }

bool starts_with(const char *word) {
  for (size_t i = 0; word[i] != '\0'; ++i)
    if (input.peek(i) != static_cast<unsigned char>(word[i])) return false;
  return true;
}

// The longest keyword at the current position, whose first character is
// first, or null.  Every keyword starts with a lowercase letter.
const Keyword *longest_keyword(int first) {
  if (first < 'a' || first > 'z') return nullptr;
  const Keyword *best = nullptr;
  size_t best_len = 0;
  for (const Keyword &k : kKeywords) {
    if (static_cast<unsigned char>(k.text[0]) != first) continue;
    size_t len = k.length();
    if (len > best_len && starts_with(k.text)) {
      best = &k;
      best_len = len;
    }
  }
  return best;
}

bool is_word_char(int c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= '0' && c <= '9') || c == '_';
}

// Longer words are kept cut: no keyword comes near them.
constexpr size_t kWordLimit = 64;

// Records the token just matched as part of the current word.
void glue_to_word(bool continues) {
  if (!continues) glued_word.clear();
  if (glued_word.size() < kWordLimit) glued_word += match;
  word_open = true;
  last_token_in_word = true;
}

int keyword_token(const Keyword &k) {
  accept(k.length());
  updateTokenInfo(-1);
  if (k.token == TK_ARGTYPE) yylval.argtype = k.argtype;
  if (k.token == TK_OPTION || k.token == TK_GROUPOPTION ||
      k.token == TK_MODEOPTION)
    yylloc.first_line = argwright_count_line;
  return k.token;
}

// The line break and the whole next line are matched so that the line can
// be copied into linebuf; only the break itself is consumed.
void line_break() {
  input.copy_text(1 + input.rest_of_line(1), match);
  yytext = &match[0];
  update_count_line(nullptr);
  accept(1);
}

void comment() { accept(input.rest_of_line(0)); }

// Scans one rule of main mode; true when it produced a token.
bool scan_main(int &token) {
  const bool continues_word = word_open;
  word_open = false;
  int c = input.peek(0);
  if (c == EOF) {
    set_yytext("");
    token = TK_END;
    return true;
  }
  if (const Keyword *k = longest_keyword(c)) {
    token = keyword_token(*k);
    glue_to_word(continues_word);
    return true;
  }
  switch (c) {
    case '=':
    case ',':
      accept(1);
      updateTokenInfo(1);
      token = c;
      return true;
    case '(':
      accept(1);
      updateTokenInfo(1);
      enter(ScanMode::Bounds);
      token = c;
      return true;
    case '"':
      accept(1);
      updateTokenInfo(1);
      enter(ScanMode::String);
      string_line = argwright_count_line;
      return false;
    case ' ':
      accept(input.run_of(' '));
      updateTokenInfo(-1);
      return false;
    case '\t': {
      size_t n = input.run_of('\t');
      accept(n);
      updateTokenInfo(static_cast<int>(n) * kTabWidth);
      return false;
    }
    case '#':
      comment();
      return false;
    case '\n':
      line_break();
      return false;
    case '\r':
      accept(1);
      return false;
  }
  accept(1);
  if (is_char_token(c)) {
    updateTokenInfo(1);
    yylval.chr = static_cast<char>(c);
    token = TK_CHAR;
    if (is_word_char(c)) glue_to_word(continues_word);
  } else {
    token = TK_INVALID;
  }
  return true;
}

// Scans one rule inside the parentheses of a bounds clause.
bool scan_bounds(int &token) {
  int c = input.peek(0);
  if (c == EOF) {
    set_yytext("");
    token = TK_END;
    return true;
  }
  if (is_digit(c)) {
    size_t n = 1;
    while (is_digit(input.peek(n))) ++n;
    accept(n);
    updateTokenInfo(-1);
    yylval.text = match;
    token = TK_NUMBER;
    return true;
  }
  switch (c) {
    case '-':
      accept(1);
      updateTokenInfo(1);
      token = c;
      return true;
    case ')':
      accept(1);
      updateTokenInfo(1);
      modes.pop_back();
      token = c;
      return true;
    case '#':
      comment();
      return false;
    case '\r':
      accept(1);
      return false;
    case '\n':
      // A bound cannot span lines; the break is counted like any other so
      // that the syntax error names the line the scanner is on, and shows
      // no token text (a printed line break would split the message).
      line_break();
      set_yytext("");
      token = TK_INVALID;
      return true;
  }
  accept(1);
  token = TK_INVALID;
  return true;
}

void append_to_string(size_t n, const char *contents, int columns) {
  accept(n);
  strbuf += contents;
  updateTokenInfo(columns);
}

// Characters a string keeps as they are, one column each.
bool is_plain_string_char(int c) {
  return c != '\\' && c != '\n' && c != '"' && c != '\0';
}

// A run of plain characters inside a string, taken at once.
void plain_string_run(size_t n) {
  accept(n);
  strbuf += match;
  updateTokenInfo(static_cast<int>(n));
}

// A backslash inside a string: one of the escape sequences, or itself.
void string_backslash() {
  int next = input.peek(1);
  if (next == '\\' && input.peek(2) == 'n') {
    append_to_string(3, "\\\\n", 2);
  } else if (next == 'n') {
    append_to_string(2, "\n", 1);
  } else if (next == '\n') {
    accept(2);  // line continuation: neither character is kept
    update_count_line(yytext);
  } else if (next == '"') {
    append_to_string(2, "\\\"", 2);
  } else {
    append_to_string(1, "\\", 1);
  }
}

// Scans one rule between double quotes.
bool scan_string(int &token) {
  int c = input.peek(0);
  if (c == EOF) {
    set_yytext("");
    token = TK_END;
    return true;
  }
  switch (c) {
    case '\\':
      string_backslash();
      return false;
    case '\n':
      accept(input.run_of('\n'));
      strbuf += match;
      update_count_line(yytext);
      return false;
    case '"':
      accept(1);
      updateTokenInfo(1);
      modes.pop_back();
      yylval.text = flush_buffer();
      token = TK_STRING;
      return true;
  }
  if (size_t n = input.run_while(
          [](int ch) { return is_plain_string_char(ch); })) {
    plain_string_run(n);
    return false;
  }
  accept(1);  // a NUL character, kept too
  strbuf += '\0';
  updateTokenInfo(1);
  return false;
}

void copy_to_linebuf(const char *text) {
  std::strncpy(linebuf, text, sizeof linebuf - 1);
  linebuf[sizeof linebuf - 1] = '\0';
}

void start_line(const char *text) {
  ++argwright_count_line;
  tokenpos = 0;
  copy_to_linebuf(text);
}

}  // namespace

void updateTokenInfo(int n) {
  tokenpos += n < 0 ? static_cast<int>(match.size()) : n;
}

void update_count_line(const char *text) {
  if (text == nullptr) {
    start_line(yytext + 1);
    return;
  }
  for (const char *nl = std::strchr(text, '\n'); nl != nullptr;
       nl = std::strchr(nl + 1, '\n'))
    start_line(nl + 1);
}

void buffer(const char *s) { strbuf += s; }

std::string flush_buffer() {
  std::string contents;
  contents.swap(strbuf);
  return contents;
}

void scanner_reset(FILE *in) {
  state = ScannerState(in != nullptr ? in : stdin);
  set_yytext("");
}

std::string scanner_word_at_token() {
  if (!last_token_in_word) return "";
  std::string word = glued_word;
  for (size_t i = 0; word.size() < kWordLimit && is_word_char(input.peek(i));
       ++i)
    word += static_cast<char>(input.peek(i));
  return word;
}

int scanner_string_line() { return string_line; }

bool scanner_in_string() {
  return !modes.empty() && mode() == ScanMode::String;
}

int yylex() {
  if (!state.started) scanner_reset(stdin);
  last_token_in_word = false;
  int token = TK_END;
  for (;;) {
    bool produced = false;
    switch (mode()) {
      case ScanMode::Main:
        produced = scan_main(token);
        break;
      case ScanMode::Bounds:
        produced = scan_bounds(token);
        break;
      case ScanMode::String:
        produced = scan_string(token);
        break;
    }
    if (produced) return token;
  }
}
