// Making arbitrary spec-file texts safe inside C string literals.
#ifndef ARGWRIGHT_GENERATOR_C_TEXT_H
#define ARGWRIGHT_GENERATOR_C_TEXT_H

#include <string>

// A double quote that C would take as the end of the literal (one preceded
// by an even number of backslashes) gets a backslash; so does a final odd
// backslash.  The second '?' of a trigraph ("??/" and the like) is written
// "\?", so the compiler does not replace the sequence.  Everything else is
// kept, so escapes the user wrote stay.
std::string escape_unescaped_quotes(const std::string &text);

// escape_unescaped_quotes, and every raw line break written as the
// two-character escape.
std::string c_literal_body(const std::string &text);

// A text placed inside a C block comment: "*/" would end the comment early
// and "/*" draws a warning, so a blank goes between the two characters;
// trigraphs are broken up as in literals ("??/" ending a line would join
// it with the next).
std::string c_comment_body(const std::string &text);

#endif
