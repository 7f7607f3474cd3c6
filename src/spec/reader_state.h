// What the spec-file reader carries from one token, and from one statement,
// to the next.  It lives inside the model (model.h), so that assigning a
// fresh model also starts the reader over.
#ifndef ARGWRIGHT_SPEC_READER_STATE_H
#define ARGWRIGHT_SPEC_READER_STATE_H

#include <cstdio>
#include <string>
#include <vector>

#include "spec/scanner.h"

struct argwright_option;

// The unread input with arbitrary lookahead.  Reads blocks, or single
// characters from a terminal so that each typed line is scanned at once.
class ScannerInput {
 public:
  ScannerInput() = default;
  explicit ScannerInput(FILE *in);

  // The character i places ahead, or EOF.
  int peek(size_t i) {
    if (i < buffered()) return static_cast<unsigned char>(data_[pos_ + i]);
    return peek_slow(i);
  }
  // How many characters have been read ahead of the current position.
  size_t buffered() const { return data_.size() - pos_; }
  // The read characters from i places ahead (i <= buffered()).
  const char *at(size_t i) const { return data_.data() + pos_ + i; }
  // Length of the run of characters c starting i places ahead.
  size_t run_of(int c, size_t i = 0) {
    return run_while([c](int ch) { return ch == c; }, i);
  }
  // Characters from i places ahead up to the next line break or the end.
  size_t rest_of_line(size_t i);
  // Length of the run of characters from i places ahead that keep accepts;
  // EOF ends it.  No character after the run's end is read.
  template <typename Keep>
  size_t run_while(Keep keep, size_t i = 0) {
    size_t n = i;
    for (;;) {
      const char *p = at(0);
      const size_t end = buffered();
      while (n < end && keep(static_cast<unsigned char>(p[n]))) ++n;
      if (n < end || peek_slow(n) == EOF) return n - i;
    }
  }
  void consume(size_t n) { pos_ += n; }

 private:
  int peek_slow(size_t i);
  bool fill();
  bool read_char();
  bool read_block();
  bool read_failed();

  FILE *in_ = nullptr;
  bool interactive_ = false;
  std::string data_;
  size_t pos_ = 0;
  bool eof_ = false;
};

enum class ScanMode { Main, Bounds, String };

struct ScannerState {
  ScannerState() = default;
  // Reading starts on in, in main mode, on line 1.
  explicit ScannerState(FILE *in);

  ScannerInput input;
  std::vector<ScanMode> modes;  // empty until an input is set
  bool started = false;
  // The text of the last token, NUL-terminated (yytext), and its length:
  // a keyword's or a character's text kept by the scanner, or a copy in
  // match (numbers, the end of input), whose storage only grows.
  std::string match;
  size_t match_length = 0;
  char *text = nullptr;
  std::string strbuf;  // contents of the string being scanned
  bool string_has_nul = false;
  int string_line = 0;  // line of the last opening double quote
  // The letters and digits of keyword and letter tokens scanned one right
  // after the other, up to the last token; word_open while nothing else
  // has come between.  Once kWordLimit characters are held no more are
  // added; the token text copied in last is 16 bytes at most.
  static constexpr size_t kWordLimit = 64;
  char glued_word[kWordLimit + 16] = {};
  size_t glued_length = 0;
  bool word_open = false;
  bool last_token_in_word = false;
  YYSTYPE value;
  YYLTYPE location;
  int line = 1;
  char linebuf[1024] = {};
  int tokenpos = 0;
};

// The statements already given once (the line of each, 0 while it is not
// given), and the last plain option, to which later text statements are
// appended.
struct GrammarState {
  int package_given = 0;
  int version_given = 0;
  int purpose_given = 0;
  int description_given = 0;
  int usage_given = 0;
  int versiontext_given = 0;
  argwright_option *current_option = nullptr;
};

struct ReaderState {
  ScannerState scanner;
  GrammarState grammar;
};

#endif
