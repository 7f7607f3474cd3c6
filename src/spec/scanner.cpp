// Hand-written scanner of the spec-file language.  Each call of yylex()
// matches, in the current mode, the longest prefix of the remaining input
// that a rule accepts; keywords are plain character sequences without any
// word-boundary test.
#include "spec/scanner.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include <unistd.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "model.h"
#include "spec/words.h"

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
#ifdef _WIN32
  // The bytes as they are, as elsewhere: no "\r\n" to "\n", no end at ^Z.
  _setmode(_fileno(in), _O_BINARY);
#endif
  data_.reserve(kInitialBufferSize);
}

int ScannerInput::peek_slow(size_t i) {
  while (pos_ + i >= data_.size())
    if (!fill()) return EOF;
  return static_cast<unsigned char>(data_[pos_ + i]);
}


size_t ScannerInput::rest_of_line(size_t i) {
  size_t n = i;
  for (;;) {
    const size_t end = buffered();
    if (n < end) {
      const void *nl = std::memchr(at(n), '\n', end - n);
      if (nl != nullptr) return static_cast<const char *>(nl) - at(i);
      n = end;
    }
    if (peek_slow(n) == EOF) return n - i;
  }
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

// The storage of a keyword's or a single character's text: any token text
// of main mode can be copied as this many bytes.
constexpr size_t kTokenTextSize = 16;

constexpr size_t text_length(const char *text) {
  return std::char_traits<char>::length(text);
}

constexpr bool keywords_fit_token_text() {
  for (const SpecWord &k : kSpecWords)
    if (text_length(k.text) >= kTokenTextSize) return false;
  return true;
}
static_assert(keywords_fit_token_text(), "a keyword's text is too long");

// The keywords of each first letter, the longest first, so that the
// first one found at the current position is the longest match.  Each is
// also kept as two 8-byte words with masks, compared at once with the next
// 16 characters when that many have been read.
class KeywordIndex {
 public:
  struct Entry {
    const SpecWord *keyword;
    size_t length;
    uint64_t word[2];
    uint64_t mask[2];
    char text[kTokenTextSize];  // the keyword, NUL-terminated
  };

  KeywordIndex() {
    for (const SpecWord &k : kSpecWords)
      by_letter_[letter(k.text[0])].push_back(entry(k));
    for (auto &list : by_letter_)
      std::stable_sort(list.begin(), list.end(),
                       [](const Entry &a, const Entry &b) {
                         return a.length > b.length;
                       });
  }
  // The keywords starting with the lowercase letter c.
  std::vector<Entry> &starting_with(int c) { return by_letter_[letter(c)]; }

 private:
  static size_t letter(int c) { return static_cast<size_t>(c - 'a'); }
  static Entry entry(const SpecWord &k) {
    static_assert(sizeof(Entry::word) == sizeof(Entry::text),
                  "the words hold the keyword's text");
    Entry e{&k, text_length(k.text), {0, 0}, {0, 0}, {}};
    char mask[sizeof e.mask] = {};
    std::memcpy(e.text, k.text, e.length);
    std::memset(mask, 0xff, e.length);
    std::memcpy(e.word, e.text, sizeof e.word);
    std::memcpy(e.mask, mask, sizeof e.mask);
    return e;
  }
  std::vector<Entry> by_letter_[26];
};

// Not const: the token text of a keyword is the entry's own storage.
KeywordIndex keyword_index;

// Each character as a NUL-terminated text, for single-character tokens.
class CharTexts {
 public:
  CharTexts() {
    for (size_t c = 0; c < 256; ++c) texts_[c][0] = static_cast<char>(c);
  }
  char *of(int c) { return texts_[static_cast<unsigned char>(c)]; }

 private:
  char texts_[256][kTokenTextSize] = {};
};

CharTexts char_texts;

// The scanner's part of the model, under short names.
ScannerState &state = argwright_model.reader.scanner;
ScannerInput &input = state.input;
std::vector<ScanMode> &modes = state.modes;
std::string &match = state.match;
size_t &match_length = state.match_length;
std::string &strbuf = state.strbuf;
int &string_line = state.string_line;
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

// Makes the n characters at text, copied, the current match.  The
// storage only grows, so the match's length is kept beside it.
void set_match(const char *text, size_t n) {
  if (match.size() <= n) match.resize(n + 1);
  std::memcpy(&match[0], text, n);
  match[n] = '\0';
  match_length = n;
  yytext = &match[0];
}

void set_yytext(const char *text) { set_match(text, std::strlen(text)); }

// Makes text, of length n and owned by the scanner, the current match.
void set_match_text(char *text, size_t n) {
  yytext = text;
  match_length = n;
}

// Makes the next character the current match and consumes it.
void accept_char(int c) {
  set_match_text(char_texts.of(c), 1);
  input.consume(1);
}

void skip(size_t n) { input.consume(n); }

void add_columns(size_t n) { tokenpos += static_cast<int>(n); }

bool is_char_token(int c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= '0' && c <= '9') || c == '-' || c == '?';
}

bool is_digit(int c) { return c >= '0' && c <= '9'; }

// Whether the input continues with the keyword; reads no further than the
// first character that differs.
bool at_keyword(const KeywordIndex::Entry &e) {
  if (input.buffered() >= sizeof e.word) {
    uint64_t next[2];
    std::memcpy(next, input.at(0), sizeof next);
    return (next[0] & e.mask[0]) == e.word[0] &&
           (next[1] & e.mask[1]) == e.word[1];
  }
  const char *word = e.keyword->text;
  for (size_t i = 0; i < e.length; ++i)
    if (input.peek(i) != static_cast<unsigned char>(word[i])) return false;
  return true;
}

// The longest keyword at the current position, whose first character is
// first, or null.  Every keyword starts with a lowercase letter.
KeywordIndex::Entry *longest_keyword(int first) {
  if (first < 'a' || first > 'z') return nullptr;
  for (KeywordIndex::Entry &e : keyword_index.starting_with(first))
    if (at_keyword(e)) return &e;
  return nullptr;
}

bool is_word_char(int c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= '0' && c <= '9') || c == '_';
}

// Records the token just matched, a keyword or a letter, as part of the
// current word; longer words are kept cut, no keyword comes near them.
void glue_to_word(bool continues) {
  static_assert(sizeof state.glued_word >=
                    ScannerState::kWordLimit + kTokenTextSize,
                "room for a whole token text after the limit");
  if (!continues) state.glued_length = 0;
  size_t &length = state.glued_length;
  if (length < ScannerState::kWordLimit) {
    std::memcpy(state.glued_word + length, yytext, kTokenTextSize);
    length += match_length;
  }
  word_open = true;
  last_token_in_word = true;
}

int keyword_token(KeywordIndex::Entry &e) {
  const SpecWord &k = *e.keyword;
  set_match_text(e.text, e.length);
  input.consume(e.length);
  add_columns(e.length);
  if (k.token == TK_ARGTYPE) yylval.argtype = k.type;
  if (k.token == TK_OPTION || k.token == TK_GROUPOPTION ||
      k.token == TK_MODEOPTION)
    yylloc.first_line = argwright_count_line;
  return k.token;
}

// A single-character token.
int char_token(int c) {
  accept_char(c);
  add_columns(1);
  return c;
}

// A new line begins; its text, from i places ahead, is copied into
// linebuf (up to its size; a NUL byte ends the copy early, as it ends the
// line when printed).
void start_line_at(size_t i) {
  ++argwright_count_line;
  tokenpos = 0;
  const size_t n = std::min(input.rest_of_line(i), sizeof linebuf - 1);
  std::memcpy(linebuf, input.at(i), n);
  linebuf[n] = '\0';
}

// New lines begin inside a token; the line shown in error reports is then
// empty.
void start_line_in_token(size_t breaks) {
  argwright_count_line += static_cast<int>(breaks);
  tokenpos = 0;
  linebuf[0] = '\0';
}

// A line break of main or bounds mode: the whole next line is read so that
// it can be copied into linebuf; only the break itself is consumed.
void line_break() {
  start_line_at(1);
  skip(1);
}

void comment() { skip(input.rest_of_line(0)); }

// Length of the run of characters from i places ahead that a string keeps
// as they are, one column each: all but backslash, line break, double
// quote and NUL.  The read input is NUL-terminated, so strcspn stops at its
// end too.
size_t plain_string_run(size_t i) {
  size_t n = i;
  for (;;) {
    const size_t end = input.buffered();
    if (n < end) n += std::strcspn(input.at(n), "\\\n\"");
    if (n < end || input.peek(n) == EOF) return n - i;
  }
}

// Takes the next n characters, all plain, into the string's contents.
void take_plain(size_t n) {
  strbuf.append(input.at(0), n);
  skip(n);
  add_columns(n);
}

// The closing double quote.
void close_string_quote() {
  accept_char('"');
  add_columns(1);
}

// An opening double quote; true when the whole string was taken as the
// token.  A string of nothing but plain characters is; any other is
// collected rule by rule in string mode, from its first other character.
bool open_string(int &token) {
  string_line = argwright_count_line;
  state.string_has_nul = false;
  strbuf.clear();
  const size_t n = plain_string_run(1);
  skip(1);
  add_columns(1);
  if (input.peek(n) == '"') {
    yylval.text.clear();
    yylval.text.append(input.at(0), n);
    skip(n);
    add_columns(n);
    close_string_quote();
    token = TK_STRING;
    return true;
  }
  enter(ScanMode::String);
  take_plain(n);
  return false;
}

// A keyword, or a single character at c: a letter, digit, '-' or '?' is a
// character token, anything else is invalid.
int keyword_or_char_token(int c, bool continues_word) {
  if (KeywordIndex::Entry *k = longest_keyword(c)) {
    int token = keyword_token(*k);
    glue_to_word(continues_word);
    return token;
  }
  accept_char(c);
  if (!is_char_token(c)) return TK_INVALID;
  add_columns(1);
  yylval.chr = static_cast<char>(c);
  if (is_word_char(c)) glue_to_word(continues_word);
  return TK_CHAR;
}

// Scans the rules of main mode up to a token, or up to an opening double
// quote; true when a token was produced.
bool scan_main(int &token) {
  for (;;) {
    const int c = input.peek(0);
    const bool continues_word = word_open;
    word_open = false;
    switch (c) {
      case ' ': {
        // Mostly a single blank between tokens.
        size_t n = input.peek(1) == ' ' ? 1 + input.run_of(' ', 1) : 1;
        skip(n);
        add_columns(n);
        continue;
      }
      case '\t': {
        size_t n = input.run_of('\t');
        skip(n);
        add_columns(n * kTabWidth);
        continue;
      }
      case '#':
        comment();
        continue;
      case '\n':
        line_break();
        continue;
      case '\r':
        skip(1);
        continue;
      case '"':
        return open_string(token);
      case EOF:
        set_yytext("");
        token = TK_END;
        return true;
      case '=':
      case ',':
        token = char_token(c);
        return true;
      case '(':
        enter(ScanMode::Bounds);
        token = char_token(c);
        return true;
    }
    token = keyword_or_char_token(c, continues_word);
    return true;
  }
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
    const size_t n = input.run_while([](int ch) { return is_digit(ch); });
    set_match(input.at(0), n);
    input.consume(n);
    add_columns(n);
    yylval.text.assign(yytext, match_length);
    token = TK_NUMBER;
    return true;
  }
  switch (c) {
    case '-':
      token = char_token(c);
      return true;
    case ')':
      token = char_token(c);
      modes.pop_back();
      return true;
    case '#':
      comment();
      return false;
    case '\r':
      skip(1);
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
  accept_char(c);
  token = TK_INVALID;
  return true;
}

// Takes n characters of a string into its contents as the text given,
// taking the columns given.
void append_to_string(size_t n, const char *contents, int columns) {
  skip(n);
  strbuf += contents;
  tokenpos += columns;
}

// A backslash inside a string: one of the escape sequences, or itself.
void string_backslash() {
  int next = input.peek(1);
  if (next == '\\' && input.peek(2) == 'n') {
    append_to_string(3, "\\\\n", 2);
  } else if (next == 'n') {
    append_to_string(2, "\n", 1);
  } else if (next == '\n') {
    skip(2);  // line continuation: neither character is kept
    start_line_in_token(1);
  } else if (next == '"') {
    append_to_string(2, "\\\"", 2);
  } else {
    append_to_string(1, "\\", 1);
  }
}

// Scans one rule between double quotes; true when it produced a token.
bool scan_string_rule(int &token) {
  if (size_t n = plain_string_run(0)) take_plain(n);
  switch (input.peek(0)) {
    case EOF:
      set_yytext("");
      token = TK_END;
      return true;
    case '\\':
      string_backslash();
      return false;
    case '\n': {
      size_t n = input.run_of('\n');
      strbuf.append(n, '\n');
      skip(n);
      start_line_in_token(n);
      return false;
    }
    case '"':
      yylval.text.assign(strbuf);
      close_string_quote();
      modes.pop_back();
      token = TK_STRING;
      return true;
  }
  skip(1);  // a NUL character, kept too
  strbuf += '\0';
  state.string_has_nul = true;
  add_columns(1);
  return false;
}

// Scans the rules between double quotes up to the string's end or the
// input's.
bool scan_string(int &token) {
  while (!scan_string_rule(token)) {
  }
  return true;
}

}  // namespace

void scanner_reset(FILE *in) {
  state = ScannerState(in != nullptr ? in : stdin);
  set_yytext("");
}

std::string scanner_word_at_token() {
  if (!last_token_in_word) return "";
  std::string word(state.glued_word, state.glued_length);
  for (size_t i = 0;
       word.size() < ScannerState::kWordLimit && is_word_char(input.peek(i));
       ++i)
    word += static_cast<char>(input.peek(i));
  return word;
}

int scanner_string_line() { return string_line; }

bool scanner_string_has_nul() { return state.string_has_nul; }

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
