#include "generator/c_text.h"

namespace {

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

std::string escape_quotes(const std::string &text) {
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

}  // namespace

std::string escape_unescaped_quotes(const std::string &text) {
  return escape_trigraphs(escape_quotes(text));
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
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const char last = out.empty() ? '\0' : out.back();
    if ((last == '*' && c == '/') || (last == '/' && c == '*')) out += ' ';
    out += c;
  }
  return escape_trigraphs(out);
}
