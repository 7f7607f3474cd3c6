/*
 * Small text helpers for the tool's messages: they turn C escapes into printed bytes, join the
 * recorded command line and write the fixed notices.
 */
#include "frontend.h"

#include <algorithm>

#include "generator/c_text.h"
#include "skels/copyright_gen_class.h"

void output_formatted_string(const std::string &text, std::ostream &out) {
  for (size_t i = 0; i < text.size(); ++i) {
    // NUL stands for the end, so a backslash in last place matches no escape and is written as it
    // is.
    char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (text[i] == '\\' && next == 'n') {
      out << '\n';
      ++i;
    } else if (text[i] == '\\' && (next == '"' || next == '?')) {
      // "\?" stands for '?' in the C text (written to keep trigraphs out)
      out << next;
      ++i;
    } else {
      out << text[i];
    }
  }
  out << '\n';
}

std::string compiled_text(const std::string &body) {
  std::string bytes = decode_c_literal(body);
  // Without a NUL find gives npos, the largest size_t, and min keeps the whole text.
  bytes.resize(std::min(bytes.size(), bytes.find('\0')));
  return bytes;
}

std::string version_line(const std::string &package,
                         const std::string &version) {
  return compiled_text(c_literal_body(package)) + " " +
         compiled_text(c_literal_body(version));
}

std::string command_line_text(int argc, const char *const *argv,
                              const std::optional<std::string> &args) {
  std::string text;
  // The last argument gets its blank too, so args needs no separator.
  for (int i = 0; i < argc; ++i) text += std::string(argv[i]) + " ";
  if (args) text += *args;
  return text;
}

void print_copyright(std::ostream &out) {
  copyright_gen_class notice;
  notice.copyright_years = "2024-2025";
  notice.generate_copyright(out, 0);
}

void print_reportbugs(std::ostream &out) {
  out << "\nMaintained by the Vantor argwright team; please report bugs to "
         "them.\n";
}
