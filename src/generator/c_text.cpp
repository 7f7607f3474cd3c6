#include "generator/c_text.h"

#include <cstring>
#include <string_view>

namespace {

// One escape sequence of a C literal: its length from the backslash on,
// and the byte or code point it stands for.
struct Escape {
  size_t length = 0;  // 0: the backslash starts no escape sequence
  unsigned long value = 0;
  bool code_point = false;  // value is a universal character name
};

constexpr unsigned long kLargestByte = 0xFF;

bool is_octal(char c) { return c >= '0' && c <= '7'; }

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

unsigned long digit_value(char c) {
  return static_cast<unsigned long>(hex_digit(c));
}

unsigned long simple_escape(char c) {
  static const char names[] = "'\"?\\abfnrtv";
  static const char bytes[] = "'\"?\\\a\b\f\n\r\t\v";
  const char *found = c ? std::strchr(names, c) : nullptr;
  return found ? static_cast<unsigned char>(bytes[found - names]) : 0;
}

Escape octal_escape(std::string_view text, size_t digits_at) {
  Escape escape;
  size_t end = digits_at;
  while (end < text.size() && end < digits_at + 3 && is_octal(text[end]))
    escape.value = escape.value * 8 + digit_value(text[end++]);
  if (escape.value <= kLargestByte) escape.length = end - digits_at + 1;
  return escape;
}

// A hex escape takes every hex digit that follows; it is valid when there
// is one and the value fits one byte.
Escape hex_escape(std::string_view text, size_t digits_at) {
  Escape escape;
  size_t end = digits_at;
  bool fits = true;
  for (; end < text.size() && hex_digit(text[end]) >= 0; ++end) {
    escape.value = escape.value * 16 + digit_value(text[end]);
    // Stop growing once too large, so long digit runs cannot overflow.
    if (escape.value > kLargestByte) {
      fits = false;
      escape.value = 0;
    }
  }
  if (end > digits_at && fits) escape.length = end - digits_at + 2;
  return escape;
}

// C allows a universal character name in a literal for code points from
// U+00A0 on, except surrogates, and for '$', '@' and '`'.
bool allowed_code_point(unsigned long value) {
  if (value == 0x24 || value == 0x40 || value == 0x60) return true;
  return value >= 0xA0 && value <= 0x10FFFF &&
         !(value >= 0xD800 && value <= 0xDFFF);
}

Escape universal_name(std::string_view text, size_t digits_at,
                      size_t digits) {
  Escape escape;
  if (digits_at + digits > text.size()) return escape;
  for (size_t i = digits_at; i < digits_at + digits; ++i) {
    if (hex_digit(text[i]) < 0) return escape;
    escape.value = escape.value * 16 + digit_value(text[i]);
  }
  if (!allowed_code_point(escape.value)) return escape;
  escape.length = digits + 2;
  escape.code_point = true;
  return escape;
}

// The escape sequence that starts with the backslash at text[at].
Escape escape_at(std::string_view text, size_t at) {
  const char next = at + 1 < text.size() ? text[at + 1] : '\0';
  if (is_octal(next)) return octal_escape(text, at + 1);
  if (next == 'x') return hex_escape(text, at + 2);
  if (next == 'u') return universal_name(text, at + 2, 4);
  if (next == 'U') return universal_name(text, at + 2, 8);
  Escape escape;
  escape.value = simple_escape(next);
  if (escape.value) escape.length = 2;
  return escape;
}

void append_utf8(std::string &out, unsigned long code_point) {
  auto byte = [&out](unsigned long bits) {
    out += static_cast<char>(static_cast<unsigned char>(bits));
  };
  if (code_point < 0x80) {
    byte(code_point);
  } else if (code_point < 0x800) {
    byte(0xC0 | (code_point >> 6));
    byte(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    byte(0xE0 | (code_point >> 12));
    byte(0x80 | ((code_point >> 6) & 0x3F));
    byte(0x80 | (code_point & 0x3F));
  } else {
    byte(0xF0 | (code_point >> 18));
    byte(0x80 | ((code_point >> 12) & 0x3F));
    byte(0x80 | ((code_point >> 6) & 0x3F));
    byte(0x80 | (code_point & 0x3F));
  }
}

// "??" followed by one of these is a trigraph in standard C modes.
bool trigraph_char(char c) {
  return c == '=' || c == '/' || c == '\'' || c == '(' || c == ')' ||
         c == '!' || c == '<' || c == '>' || c == '-';
}

// Writes the second '?' of every trigraph as "\?", which C reads as '?'.
std::string escape_trigraphs(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '?' && i + 2 < text.size() && text[i + 1] == '?' &&
        trigraph_char(text[i + 2]))
      out += '\\';
  }
  return out;
}

// The characters the literal writer looks at; every other byte is copied
// as it is, in runs.
class SpecialChars {
 public:
  SpecialChars() {
    for (unsigned char c : {'\\', '"', '?', '\n', '\r'}) special_[c] = true;
  }
  bool operator()(char c) const {
    return special_[static_cast<unsigned char>(c)];
  }

 private:
  bool special_[256] = {};
};

const SpecialChars is_special;

bool holds(std::string_view text, char c) {
  return !text.empty() && std::memchr(text.data(), c, text.size());
}

bool holds_special(std::string_view text) {
  for (char c : text)
    if (is_special(c)) return true;
  return false;
}

// The one pass behind every literal writer: stray backslashes doubled,
// escapes kept whole, quotes C would take as the end escaped, the second
// '?' of a trigraph written "\?" and, when line_breaks is set, raw line
// breaks written as escapes.  A '?' is the second of a trigraph when the
// character written before it (by this call) is a '?' and the one after
// it ends a trigraph; that '?' may end a "\?" escape.
void append_escaped(std::string &out, std::string_view text,
                    bool line_breaks) {
  size_t i = 0;
  while (i < text.size() && !is_special(text[i])) ++i;
  if (i == text.size()) {
    out.append(text.data(), text.size());
    return;
  }
  // No byte becomes more than two; the room left over is cut at the end.
  const size_t start = out.size();
  out.resize(start + 2 * text.size());
  char *const begin = &out[start];
  std::memcpy(begin, text.data(), i);
  char *to = begin + i;
  while (i < text.size()) {
    const char c = text[i];
    if (!is_special(c)) {
      *to++ = c;
      ++i;
      continue;
    }
    if (c == '\\') {
      const size_t length = escape_at(text, i).length;
      if (length == 0) {
        *to++ = '\\';
        *to++ = '\\';
        ++i;
      } else {
        std::memcpy(to, text.data() + i, length);
        to += length;
        i += length;
      }
      continue;
    }
    ++i;
    if (c == '"') {
      *to++ = '\\';
      *to++ = '"';
    } else if (c == '?') {
      if (to > begin && to[-1] == '?' && i < text.size() &&
          trigraph_char(text[i]))
        *to++ = '\\';
      *to++ = '?';
    } else if (line_breaks) {
      *to++ = '\\';
      *to++ = c == '\n' ? 'n' : 'r';
    } else {
      *to++ = c;
    }
  }
  out.resize(static_cast<size_t>(to - out.data()));
}

std::string escaped(const std::string &text, bool line_breaks) {
  if (!holds_special(text)) return text;
  std::string out;
  out.reserve(text.size() + 8);
  append_escaped(out, text, line_breaks);
  return out;
}

}  // namespace

std::string escape_unescaped_quotes(const std::string &text) {
  return escaped(text, false);
}

std::string c_literal_body(const std::string &text) {
  return escaped(text, true);
}

void append_c_literal_body(std::string &out, std::string_view text) {
  append_escaped(out, text, true);
}

std::string double_stray_backslashes(const std::string &text) {
  std::string out;
  out.reserve(text.size() + 8);
  append_double_stray_backslashes(out, text);
  return out;
}

void append_double_stray_backslashes(std::string &out, std::string_view text) {
  size_t i = 0;
  for (;;) {
    const size_t backslash = text.find('\\', i);
    if (backslash == std::string_view::npos) {
      out.append(text.data() + i, text.size() - i);
      return;
    }
    out.append(text.data() + i, backslash - i);
    const size_t length = escape_at(text, backslash).length;
    if (length == 0) {
      out += "\\\\";
      i = backslash + 1;
    } else {
      out.append(text.data() + backslash, length);
      i = backslash + length;
    }
  }
}

std::string decode_c_literal(const std::string &body) {
  std::string out;
  out.reserve(body.size());
  for (size_t i = 0; i < body.size(); ++i) {
    const Escape escape = body[i] == '\\' ? escape_at(body, i) : Escape{};
    if (escape.length == 0) {
      out += body[i];
    } else {
      if (escape.code_point)
        append_utf8(out, escape.value);
      else
        out += static_cast<char>(static_cast<unsigned char>(escape.value));
      i += escape.length - 1;
    }
  }
  return out;
}

std::string c_comment_body(const std::string &text) {
  if (!holds(text, '*') && !holds(text, '?')) return text;
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const char last = out.empty() ? '\0' : out.back();
    if ((last == '*' && c == '/') || (last == '/' && c == '*')) out += ' ';
    out += c;
  }
  return escape_trigraphs(out);
}

bool decoded_exceeds_literal_limit(std::string_view prefix,
                                   const std::string &body) {
  return prefix.size() + decode_c_literal(body).size() >
         kLongestPortableLiteral;
}

namespace {

// A character constant for the byte c: printable ASCII as itself, a quote
// and a backslash escaped, every other byte as an octal escape.
void append_char_constant(std::string &out, unsigned char c) {
  out += '\'';
  if (c == '\'' || c == '\\') {
    out += '\\';
    out += static_cast<char>(c);
  } else if (c >= 0x20 && c < 0x7F) {
    out += static_cast<char>(c);
  } else {
    const char octal[] = {'\\', static_cast<char>('0' + (c >> 6)),
                          static_cast<char>('0' + ((c >> 3) & 7)),
                          static_cast<char>('0' + (c & 7))};
    out.append(octal, sizeof octal);
  }
  out += '\'';
}

}  // namespace

std::string char_array_initializer(std::string_view prefix,
                                   const std::string &body) {
  constexpr size_t kPerLine = 12;
  const std::string bytes = std::string(prefix) + decode_c_literal(body);
  std::string out;
  out.reserve(bytes.size() * 6 + 8);
  for (size_t i = 0; i < bytes.size(); ++i) {
    append_char_constant(out, static_cast<unsigned char>(bytes[i]));
    out += (i + 1) % kPerLine == 0 ? ",\n" : ", ";
  }
  out += '0';
  return out;
}
