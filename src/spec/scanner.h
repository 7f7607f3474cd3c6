// Tokenizer of the spec-file language.  One token per call of yylex(); the
// scanner also keeps the position of the current line for error reports.
#ifndef ARGWRIGHT_SPEC_SCANNER_H
#define ARGWRIGHT_SPEC_SCANNER_H

#include <cstdio>
#include <string>

#include "arg_type.h"

// Token codes.  0 is the end of input; single-character tokens use their
// character code; TK_INVALID is accepted nowhere by the grammar.
enum TokenCode {
  TK_END = 0,
  TK_PACKAGE = 258,
  TK_VERSION,
  TK_OPTION,
  TK_DEFGROUP,
  TK_GROUPOPTION,
  TK_DEFMODE,
  TK_MODEOPTION,
  TK_YES,
  TK_NO,
  TK_ON,
  TK_OFF,
  TK_FLAG,
  TK_PURPOSE,
  TK_DESCRIPTION,
  TK_USAGE,
  TK_DEFAULT,
  TK_GROUP,
  TK_GROUPDESC,
  TK_MODE,
  TK_MODEDESC,
  TK_MULTIPLE,
  TK_ARGOPTIONAL,
  TK_TYPESTR,
  TK_SECTION,
  TK_DETAILS,
  TK_SECTIONDESC,
  TK_TEXT,
  TK_VERSIONTEXT,
  TK_ARGS,
  TK_VALUES,
  TK_HIDDEN,
  TK_DEPENDON,
  TK_STRING,
  TK_CHAR,
  TK_ARGTYPE,
  TK_NUMBER,
  TK_INVALID = 1000
};

// Value of the last token: the argument-type code (TK_ARGTYPE), the
// character (TK_CHAR) or the text (TK_STRING, TK_NUMBER).
struct YYSTYPE {
  ArgType argtype = ArgType::None;
  char chr = 0;
  std::string text;
};

// Location of a token; only first_line is written, and only for the
// keywords that start an option declaration.
struct YYLTYPE {
  int first_line = 0;
  int first_column = 0;
  int last_line = 0;
  int last_column = 0;
};

// The scanner's state lives in the model (spec/reader_state.h); these names
// refer into it.
int yylex();
extern YYSTYPE &yylval;
extern YYLTYPE &yylloc;
// The text of the last token, always NUL-terminated.
extern char *&yytext;

// Copy of the current line (filled at each line break) and the columns
// consumed on it up to the last token.
extern char (&linebuf)[1024];
extern int &tokenpos;

// The word the last token belongs to, for suggestions: when that token is
// a keyword or a letter or digit of main mode, the letters and digits
// glued to it on both sides ("opton" for the 'o' of "opton"); otherwise
// empty.
std::string scanner_word_at_token();
// The line on which the last string opened.
int scanner_string_line();
// Whether the last string holds a NUL character.
bool scanner_string_has_nul();
// Whether the input ended inside a string.
bool scanner_in_string();

// Starts over on a new input (null means stdin) with a fresh scanner state:
// main mode, empty buffers, line 1, empty linebuf, tokenpos 0.
void scanner_reset(FILE *in);

#endif
