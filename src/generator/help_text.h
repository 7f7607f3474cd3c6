// Layout of the texts a generated parser prints about itself: wrapping at
// column 79, option help lines and usage fragments.  Every result is the
// body of a C string literal: line breaks are written as backslash-n.
#ifndef ARGWRIGHT_GENERATOR_HELP_TEXT_H
#define ARGWRIGHT_GENERATOR_HELP_TEXT_H

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "model.h"

// Printed width of a text: one column per character, a UTF-8 multi-byte
// sequence counting as one (continuation bytes 0x80-0xBF are not counted).
unsigned text_columns(std::string_view text);

// Appends input to output, cut into words so that no line goes past column
// 79 (a single longer word stays whole).  The first line starts at
// from_column, every further line at from_column + second_indent.  Line
// breaks of the input (CR or LF) are written as backslash-n.
void wrap_cstr(std::string &output, unsigned from_column,
               unsigned second_indent, std::string_view input);

// The same, each word written as c_literal_body writes it (quotes and
// trigraphs escaped too), so the result is a whole literal body.
void wrap_c_literal(std::string &output, unsigned from_column,
                    unsigned second_indent, std::string_view input);

// Number of line-break characters (CR or LF) at the start of text; count
// receives the same number.
int not_newlines(const std::string &text, int &count);

// Writes the wrapped description of an option line that starts at
// desc_column, followed by its possible values, its default (or flag
// state) and the required mark.
void generate_help_desc_print(std::ostream &stream, unsigned desc_column,
                              const std::string &description,
                              const std::optional<std::string> &default_text,
                              const std::string &values,
                              const std::string &required_mark);

// Keeps texts at fixed addresses: each is copied into a large block that
// is never moved, so views of it stay valid as long as the store.
class HelpTextStore {
 public:
  std::string_view keep(std::string_view text);

 private:
  std::deque<std::string> blocks_;
};

// Writes the usage-line fragment of one option, e.g. " [-iINT|--int=INT]".
void generate_option_usage_string(const argwright_option &opt,
                                  std::ostream &stream);

#endif
