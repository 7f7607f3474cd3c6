// Making arbitrary spec-file texts safe inside C string literals.
#ifndef ARGWRIGHT_GENERATOR_C_TEXT_H
#define ARGWRIGHT_GENERATOR_C_TEXT_H

#include <string>
#include <string_view>

// A backslash that starts no C escape sequence is doubled (see
// double_stray_backslashes).  A double quote that C would take as the end
// of the literal (one preceded by an even number of backslashes) gets a
// backslash.  The second '?' of a trigraph ("??/" and the like) is written
// "\?", so the compiler does not replace the sequence.  Everything else is
// kept, so escapes the user wrote stay.
std::string escape_unescaped_quotes(const std::string &text);

// escape_unescaped_quotes, and every raw line break written as the
// two-character escape.
std::string c_literal_body(const std::string &text);

// Appends the c_literal_body of text to out in one pass.  Trigraphs are
// looked for in what this call appends only.
void append_c_literal_body(std::string &out, std::string_view text);

// Every backslash that starts no C escape sequence is written doubled, so
// the compiled text shows the backslash itself: an unknown escape ("\q",
// a backslash before a blank, "\8"), a hex escape without digits or with a
// value above one byte, an octal one above one byte, a universal character
// name that C does not allow in a literal, and a final backslash.  Valid
// escapes are kept as written.
std::string double_stray_backslashes(const std::string &text);
// The same, appended to out.
void append_double_stray_backslashes(std::string &out, std::string_view text);

// The bytes a C compiler makes of a string literal with this body (as the
// writers above produce it): simple escapes, octal and hex escapes, and
// universal character names as UTF-8.
std::string decode_c_literal(const std::string &body);

// The number of characters C guarantees in one string literal (after
// adjacent literals are joined); gcc and clang warn about longer ones
// under -pedantic.
constexpr size_t kLongestPortableLiteral = 4095;

// Whether prefix followed by the literal with this body holds more
// characters than kLongestPortableLiteral.
bool decoded_exceeds_literal_limit(std::string_view prefix,
                                   const std::string &body);
inline bool exceeds_literal_limit(std::string_view prefix,
                                  const std::string &body) {
  // No escape sequence stands for more bytes than it is written with.
  return prefix.size() + body.size() > kLongestPortableLiteral &&
         decoded_exceeds_literal_limit(prefix, body);
}

// The bytes of prefix and of the literal with this body, and the final
// NUL, as the initialiser of a char array: character constants separated
// by ", ", a line break after every 12 of them, ending in 0.
std::string char_array_initializer(std::string_view prefix,
                                   const std::string &body);

// A text placed inside a C block comment: "*/" would end the comment early
// and "/*" draws a warning, so a blank goes between the two characters;
// trigraphs are broken up as in literals ("??/" ending a line would join
// it with the next).
std::string c_comment_body(const std::string &text);

#endif
