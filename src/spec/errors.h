// The two error-report forms of the spec reader.
#ifndef ARGWRIGHT_SPEC_ERRORS_H
#define ARGWRIGHT_SPEC_ERRORS_H

#include <string>

#include "model.h"
#include "registration.h"

// "<file>:<line>: <msg> <token>", then the current line and a caret.
void yyerror(const char *msg);
// "<file>:<line>: <msg>" at a line read earlier.
void yyerror_at(int line, const std::string &msg);
// "<file of the option>:<line of the option>: <msg>".
void yyerror(const argwright_option &opt, const std::string &msg);
// "<file>:<line>: <msg>" at a line of the spec file being read.
void yyerror(int line, const std::string &msg);
// "<file of the option>:<line of the option>: warning: <text>".
void yywarning(const argwright_option &opt, const std::string &text);
// "<file>:<line>: note: <text>" at the line the scanner is on.
void yynote(const std::string &text);
// The same at the option's declaration.
void yynote(const argwright_option &opt, const std::string &text);
// Reports the message and the notes of a refused option record (nothing
// for an accepted one).
void report_refusal(const CheckResult &result, const argwright_option &opt);

#endif
