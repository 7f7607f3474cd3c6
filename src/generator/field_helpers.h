// Small questions about one option record shared by the header-field and
// lifecycle hooks, and the writers that fill a fragment's text slots in
// place.  A hook keeps one fragment for all its options and assigns or
// appends into its slots, so the slots keep their buffers from option to
// option and most options cost no allocation.
#ifndef ARGWRIGHT_GENERATOR_FIELD_HELPERS_H
#define ARGWRIGHT_GENERATOR_FIELD_HELPERS_H

#include <charconv>
#include <climits>
#include <string>

#include "generator/c_text.h"
#include "generator/internal_error.h"
#include "model.h"
#include "names.h"

namespace field_helpers {

inline const std::string &text_of(const OptText &text) {
  static const std::string empty;
  return text ? *text : empty;
}

// The option's C identifier; identifiers are derived before generation,
// so a missing one is an internal error.
inline const std::string &var_of(const argwright_option &opt) {
  if (!opt.arg_var) ARGWRIGHT_BUG();
  return *opt.arg_var;
}

// Whether the generated source defines <P>_<v>_values for the option.
inline bool has_accepted_values(const argwright_option &opt) {
  return opt.accepted_values != nullptr;
}

// Options whose value is stored from an argument (not flags, not ARG_NO).
inline bool takes_argument(const argwright_option &opt) {
  return opt.arg_type != ARG_NO && opt.arg_type != ARG_FLAG;
}

// A set of characters, tested with one look-up per character of a text.
class CharSet {
 public:
  constexpr explicit CharSet(const char *chars) {
    for (; *chars; ++chars) members_[static_cast<unsigned char>(*chars)] = true;
  }

  bool found_in(const std::string &text) const {
    for (char c : text)
      if (members_[static_cast<unsigned char>(c)]) return true;
    return false;
  }

 private:
  bool members_[256] = {};
};

// What c_literal_body, c_comment_body, canonize_group_name and canonize_enum
// change; a text holding none of them comes out as it is.
inline constexpr CharSet literal_specials("\\\"?\n\r");
inline constexpr CharSet comment_specials("*?");
inline constexpr CharSet name_specials("-./ ");
inline constexpr CharSet enum_specials("-+");

// The writers below give what c_text and names give, and only skip their
// copy when the text holds none of the characters those functions change.
template <typename Convert>
void append_converted(std::string &to, const std::string &text,
                      const CharSet &specials, Convert convert) {
  if (!specials.found_in(text))
    to += text;
  else
    to += convert(text);
}

// The text slot holds exactly what the writer appends.
template <typename Convert>
void assign_converted(std::string &to, const std::string &text,
                      const CharSet &specials, Convert convert) {
  to.clear();
  append_converted(to, text, specials, convert);
}

// Appends or assigns c_literal_body(text), c_comment_body(text),
// canonize_group_name(name) or canonize_enum(value).
inline void append_literal_body(std::string &to, const std::string &text) {
  append_converted(to, text, literal_specials, c_literal_body);
}
// The array that holds an option's default text when it is too long for
// one literal (defined by generate_long_texts).
inline std::string long_default_array(const argwright_option &opt) {
  return "long_default_" + var_of(opt);
}
// Appends the C expression of the option's default text: a literal, or
// long_default_array for a text too long for one.
inline void append_default_text(std::string &to, const argwright_option &opt) {
  const size_t start = to.size();
  to += '"';
  append_literal_body(to, *opt.default_value);
  if (to.size() - start - 1 > kLongestPortableLiteral &&
      exceeds_literal_limit("", to.substr(start + 1))) {
    to.resize(start);
    to += long_default_array(opt);
    return;
  }
  to += '"';
}
inline void assign_literal_body(std::string &to, const std::string &text) {
  assign_converted(to, text, literal_specials, c_literal_body);
}
inline void assign_comment_body(std::string &to, const std::string &text) {
  assign_converted(to, text, comment_specials, c_comment_body);
}
inline void append_canonized(std::string &to, const std::string &name) {
  append_converted(to, name, name_specials, canonize_group_name);
}
inline void assign_canonized(std::string &to, const std::string &name) {
  assign_converted(to, name, name_specials, canonize_group_name);
}
inline void append_enum_name(std::string &to, const std::string &value) {
  append_converted(to, value, enum_specials, canonize_enum);
}

// Appends the number in decimal.
inline void append_number(std::string &to, long long number) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  to.append(digits, end);
}

// The short letter as the body of a C character literal.
inline void assign_char_literal_body(std::string &to, char letter) {
  to.clear();
  if (letter == '\'' || letter == '\\') to += '\\';
  to += letter;
}

// <P>_<v>_values, or "0" for an option without accepted values.
inline void assign_values_array_name(std::string &to,
                                     const std::string &parser_name,
                                     const argwright_option &opt) {
  if (!has_accepted_values(opt)) {
    to = "0";
    return;
  }
  to.assign(parser_name).append(1, '_');
  to.append(var_of(opt)).append("_values");
}

inline bool is_floating(ArgType type) {
  return type == ARG_FLOAT || type == ARG_DOUBLE || type == ARG_LONGDOUBLE;
}

// What makes a floating default's text a C constant of the value the
// parser reads from it (strtod, strtof, strtold): an integer of C would be
// octal after a leading zero ("010" is ten) and must fit its type, and a
// hexadecimal constant with a fraction or too many digits for an integer
// needs its binary exponent.  Texts that C already reads alike stay as
// they are, unless always_floating asks for a floating constant anyway.
inline const char *floating_completion(const std::string &text, size_t start,
                                       bool always_floating) {
  if (start == std::string::npos) return "";
  size_t digits = start;
  if (text[digits] == '+' || text[digits] == '-') ++digits;
  const bool hex = text.size() > digits + 1 && text[digits] == '0' &&
                   (text[digits + 1] == 'x' || text[digits + 1] == 'X');
  if (hex) {
    if (text.find_first_of("pP", digits) != std::string::npos) return "";
    const bool fraction = text.find('.', digits) != std::string::npos;
    return always_floating || fraction || text.size() - digits - 2 > 15
               ? "p0"
               : "";
  }
  if (text.find_first_of(".eE", digits) != std::string::npos) return "";
  const size_t length = text.size() - digits;
  const bool octal = length > 1 && text[digits] == '0';
  return always_floating || octal || length > 18 ? ".0" : "";
}

// A numeric default as a C constant of the option's type ("0" when empty):
// float, long double and long long constants carry their suffix, so that
// they keep their range and precision (a float read from the text at once,
// as strtof reads it, not rounded twice through a double), and the most
// negative long long, whose magnitude no signed constant holds, is written
// as a subtraction; a floating default is completed to a floating constant
// where C would read its text differently, and a float one always, as the
// suffix needs it.
inline void assign_numeric_constant(std::string &to, const std::string &text,
                                    ArgType type) {
  if (text.empty()) {
    to = "0";
    return;
  }
  const char *suffix = type == ARG_LONGDOUBLE ? "L"
                       : type == ARG_LONGLONG ? "LL"
                       : type == ARG_FLOAT    ? "f"
                                              : "";
  const size_t start = text.find_first_not_of(" \t\n\v\f\r");
  static const std::string most_negative = std::to_string(LLONG_MIN);
  if ((type == ARG_LONG || type == ARG_LONGLONG) &&
      start != std::string::npos &&
      text.compare(start, std::string::npos, most_negative) == 0) {
    to = "(";
    append_number(to, LLONG_MIN + 1);
    to.append(suffix).append(" - 1)");
    return;
  }
  to.assign(text);
  if (is_floating(type))
    to.append(floating_completion(text, start, type == ARG_FLOAT));
  to.append(suffix);
}

}  // namespace field_helpers

#endif
