#include "generator/c_text.h"

std::string escape_unescaped_quotes(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  size_t backslashes = 0;
  for (char c : text) {
    if (c == '"' && backslashes % 2 == 0) out += '\\';
    out += c;
    backslashes = (c == '\\') ? backslashes + 1 : 0;
  }
  if (backslashes % 2 == 1) out += '\\';
  return out;
}

std::string c_literal_body(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  for (char c : escape_unescaped_quotes(text)) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

std::string c_comment_body(const std::string &text) {
  std::string out = text;
  for (size_t at = out.find("*/"); at != std::string::npos;
       at = out.find("*/", at + 2))
    out.replace(at, 2, "* /");
  return out;
}
