// Error reports of the spec reader, both written to standard error.
#include "spec/errors.h"

#include <cstdio>

#include "registration.h"
#include "spec/scanner.h"

namespace {

// A name that is absent and one that is empty both fall back to "argwright". The pointer otherwise
// borrows from name, so it holds only while that text is unchanged.
const char *shown_file(const OptText &name) {
  return name && !name->empty() ? name->c_str() : "argwright";
}

}  // namespace

void yyerror(const char *msg) {
  const char *file = shown_file(argwright_model.input_filename);
  std::fprintf(stderr, "%s:%d: %s %s\n", file, argwright_count_line, msg,
               yytext != nullptr ? yytext : "");
  // With no current line to show, the report ends after the message.
  if (linebuf[0] == '\0') return;
  std::fprintf(stderr, "%s:%d: %s\n", file, argwright_count_line, linebuf);
  // The width right-aligns the caret: tokenpos 4 gives width 5, four blanks and then the caret.
  // The prefix matches the line above, so the columns agree.
  std::fprintf(stderr, "%s:%d: %*s\n", file, argwright_count_line,
               tokenpos + 1, "^");
}

void yyerror_at(int line, const std::string &msg) {
  std::fprintf(stderr, "%s:%d: %s\n",
               shown_file(argwright_model.input_filename), line, msg.c_str());
}

void yyerror(const argwright_option &opt, const std::string &msg) {
  std::fprintf(stderr, "%s:%d: %s\n", shown_file(opt.source_file),
               opt.source_line, msg.c_str());
}

void yyerror(int line, const std::string &msg) {
  std::fprintf(stderr, "%s:%d: %s\n",
               shown_file(argwright_model.input_filename), line, msg.c_str());
}

void yywarning(const argwright_option &opt, const std::string &text) {
  std::fprintf(stderr, "%s:%d: warning: %s\n", shown_file(opt.source_file),
               opt.source_line, text.c_str());
}

// fail() calls this right after yyerror(msg), before another token is scanned, so both show the
// same line.
void yynote(const std::string &text) {
  std::fprintf(stderr, "%s:%d: note: %s\n",
               shown_file(argwright_model.input_filename), argwright_count_line,
               text.c_str());
}

void yynote(const argwright_option &opt, const std::string &text) {
  std::fprintf(stderr, "%s:%d: note: %s\n", shown_file(opt.source_file),
               opt.source_line, text.c_str());
}

// Only prints; finish_option checks the result again and throws ParseStopped itself.
void report_refusal(const CheckResult &result, const argwright_option &opt) {
  if (result.ok()) return;
  yyerror(opt, result.message);
  for (const std::string &note : result.notes) yynote(opt, note);
}
