// Hand-written parser of the spec-file language.  Statements are parsed in
// a loop with one token of lookahead, and a token is read only when the
// statement cannot be decided without it: a statement whose last possible
// part has been seen completes at once, one that could still go on (the
// property list of an option, an optional trailing clause) completes only
// after the following token has been read.  Messages therefore show the
// token and line the scanner is on when the statement completes.
#include "spec/grammar.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "model.h"
#include "registration.h"
#include "spec/errors.h"
#include "spec/scanner.h"

namespace {

int package_given = 0;
int version_given = 0;
int purpose_given = 0;
int description_given = 0;
int usage_given = 0;
int versiontext_given = 0;
// The last option registered with the keyword "option"; later text
// statements are appended to it.
argwright_option *current_option = nullptr;

// Thrown to stop parsing after an error has been reported.
struct ParseStopped {};

[[noreturn]] void fail(const char *msg) {
  yyerror(msg);
  throw ParseStopped();
}

[[noreturn]] void syntax_error() { fail("syntax error"); }

// Compares two decimal digit strings by value.
int compare_numbers(const std::string &a, const std::string &b) {
  const std::string x = a.substr(std::min(a.find_first_not_of('0'), a.size()));
  const std::string y = b.substr(std::min(b.find_first_not_of('0'), b.size()));
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  return x.compare(y);
}

// Occurrence bounds that some count can meet and that fit the int the
// parser stores and prints them in; an upper bound of 0 is no bound.
bool bounds_hold(const std::string &min, const std::string &max) {
  const std::string largest = "2147483647";
  if (compare_numbers(min, largest) > 0 || compare_numbers(max, largest) > 0)
    return false;
  return compare_numbers(max, "0") == 0 || compare_numbers(min, max) <= 0;
}

struct Token {
  int code = TK_END;
  YYSTYPE value;
  int line = 0;  // line of an option keyword
};

class Parser {
 public:
  int run();

 private:
  int peek();
  Token take();
  Token expect(int code);
  std::string expect_string() { return std::move(expect(TK_STRING).value.text); }

  void statement();
  void define_once(int &given, int (*define)(const std::string &),
                   const char *redefined);
  void section();
  void text();
  void defgroup();
  void defmode();
  OptText optional_clause(int keyword);

  void option();
  bool property(argwright_option &opt);
  void values(argwright_option &opt);
  void bounds(argwright_option &opt);
  void finish_option(std::unique_ptr<argwright_option> opt, const Token &kw,
                     const Token &name, const Token &letter,
                     std::string description);

  Token lookahead_;
  bool have_lookahead_ = false;
  // The bounds of the option being parsed, as written between the
  // parentheses.
  std::string bounds_written_;
};

int Parser::peek() {
  if (!have_lookahead_) {
    lookahead_.code = yylex();
    lookahead_.value.argtype = yylval.argtype;
    lookahead_.value.chr = yylval.chr;
    lookahead_.value.text = std::move(yylval.text);
    lookahead_.line = yylloc.first_line;
    have_lookahead_ = true;
    // A NUL byte would end up raw inside the generated C text.
    if (lookahead_.code == TK_STRING &&
        lookahead_.value.text.find('\0') != std::string::npos)
      fail("NUL character in string");
  }
  return lookahead_.code;
}

Token Parser::take() {
  peek();
  have_lookahead_ = false;
  return std::move(lookahead_);
}

Token Parser::expect(int code) {
  if (peek() != code) syntax_error();
  return take();
}

int Parser::run() {
  try {
    while (peek() != TK_END) statement();
    return 0;
  } catch (const ParseStopped &) {
    return 1;
  }
}

void Parser::statement() {
  switch (peek()) {
    case TK_PACKAGE:
      return define_once(package_given, argwright_define_package,
                         "package redefined");
    case TK_VERSION:
      return define_once(version_given, argwright_define_version,
                         "version redefined");
    case TK_PURPOSE:
      return define_once(purpose_given, argwright_define_purpose,
                         "purpose redefined");
    case TK_DESCRIPTION:
      return define_once(description_given, argwright_define_description,
                         "description redefined");
    case TK_USAGE:
      return define_once(usage_given, argwright_define_usage,
                         "usage redefined");
    case TK_VERSIONTEXT:
      return define_once(versiontext_given, argwright_define_versiontext,
                         "versiontext redefined");
    case TK_ARGS:
      take();
      return argwright_set_args(expect_string());
    case TK_SECTION:
      return section();
    case TK_TEXT:
      return text();
    case TK_DEFGROUP:
      return defgroup();
    case TK_DEFMODE:
      return defmode();
    case TK_OPTION:
    case TK_GROUPOPTION:
    case TK_MODEOPTION:
      return option();
  }
  syntax_error();
}

void Parser::define_once(int &given, int (*define)(const std::string &),
                         const char *redefined) {
  take();
  std::string text = expect_string();
  if (given) fail(redefined);
  given = 1;
  if (define(text) != 0) fail("not enough memory");
}

// "keyword = string" when the lookahead is the keyword, else nothing.
OptText Parser::optional_clause(int keyword) {
  if (peek() != keyword) return std::nullopt;
  take();
  expect('=');
  return expect_string();
}

void Parser::section() {
  take();
  std::string name = expect_string();
  OptText desc = optional_clause(TK_SECTIONDESC);
  argwright_set_section(name, desc);
}

void Parser::text() {
  take();
  std::string text = expect_string();
  if (current_option == nullptr) {
    argwright_set_text(text);
    return;
  }
  current_option->text_after = current_option->text_after.value_or("") + text;
}

void Parser::defgroup() {
  take();
  std::string name = expect_string();
  OptText desc = optional_clause(TK_GROUPDESC);
  int required = 0;
  if (peek() == TK_YES || peek() == TK_NO) required = take().code == TK_YES;
  if (argwright_add_group(name, desc, required) != 0) fail("group redefined");
}

void Parser::defmode() {
  take();
  std::string name = expect_string();
  OptText desc = optional_clause(TK_MODEDESC);
  if (argwright_add_mode(name, desc) != 0) fail("mode redefined");
}

void Parser::option() {
  Token kw = take();
  Token name = expect(TK_STRING);
  Token letter = expect(TK_CHAR);
  std::string description = expect_string();
  auto opt = std::make_unique<argwright_option>();
  bounds_written_.clear();
  while (property(*opt)) {
  }
  finish_option(std::move(opt), kw, name, letter, std::move(description));
}

// Parses one property when the lookahead starts one.
bool Parser::property(argwright_option &opt) {
  switch (peek()) {
    case TK_YES:
    case TK_NO:
      opt.required = take().code == TK_YES;
      opt.required_set = true;
      return true;
    case TK_ARGTYPE:
      opt.arg_type = take().value.argtype;
      return true;
    case TK_FLAG:
      take();
      opt.arg_type = ARG_FLAG;
      return true;
    case TK_ON:
    case TK_OFF:
      opt.flag_state = take().code == TK_ON;
      return true;
    case TK_ARGOPTIONAL:
      take();
      opt.arg_optional = true;
      return true;
    case TK_HIDDEN:
      take();
      opt.hidden = true;
      return true;
    case TK_VALUES:
      values(opt);
      return true;
    case TK_MULTIPLE:
      bounds(opt);
      return true;
  }
  OptText *target = nullptr;
  switch (peek()) {
    case TK_TYPESTR: target = &opt.type_label; break;
    case TK_DETAILS: target = &opt.details; break;
    case TK_DEFAULT: target = &opt.default_value; break;
    case TK_GROUP: target = &opt.group_name; break;
    case TK_MODE: target = &opt.mode_name; break;
    case TK_DEPENDON: target = &opt.depends_on; break;
    default: return false;
  }
  *target = optional_clause(peek());
  return true;
}

void Parser::values(argwright_option &opt) {
  take();
  expect('=');
  auto accepted = std::make_unique<AcceptedValues>();
  accepted->insert(expect_string());
  while (peek() == ',') {
    take();
    accepted->insert(expect_string());
  }
  opt.accepted_values = std::move(accepted);
}

// "multiple" with optional bounds: (N), (N-), (-N) or (N-M); an absent
// bound is "0".
void Parser::bounds(argwright_option &opt) {
  take();
  std::string min = "0";
  std::string max = "0";
  bounds_written_.clear();
  if (peek() == '(') {
    take();
    if (peek() == TK_NUMBER) {
      min = std::move(take().value.text);
      bounds_written_ = min;
      if (peek() == ')') {
        max = min;
      } else {
        expect('-');
        bounds_written_ += "-";
        if (peek() == TK_NUMBER) {
          max = std::move(take().value.text);
          bounds_written_ += max;
        }
      }
    } else {
      expect('-');
      max = std::move(expect(TK_NUMBER).value.text);
      bounds_written_ = "-" + max;
    }
    expect(')');
  }
  opt.multiple = true;
  opt.multiple_min = min;
  opt.multiple_max = max;
}

void Parser::finish_option(std::unique_ptr<argwright_option> opt,
                           const Token &kw, const Token &name,
                           const Token &letter, std::string description) {
  opt->source_file = argwright_input_filename;
  opt->source_line = kw.line;
  opt->long_name = name.value.text;
  if (letter.value.chr != '-') opt->short_name = letter.value.chr;
  opt->description = std::move(description);
  if (opt->multiple && !bounds_hold(*opt->multiple_min, *opt->multiple_max)) {
    yyerror(*opt, "invalid bounds in multiple(" + bounds_written_ + ")");
    throw ParseStopped();
  }

  int code = argwright_check_option(*opt, kw.code == TK_GROUPOPTION,
                                    kw.code == TK_MODEOPTION);
  check_result(code, *opt);
  if (code != 0) throw ParseStopped();

  argwright_option *record = opt.get();
  code = argwright_add_option(opt);
  check_result(code, *record);
  if (code != 0) throw ParseStopped();

  if (kw.code == TK_OPTION) current_option = record;
}

}  // namespace

int yyparse() {
  Parser parser;
  return parser.run();
}

void grammar_reset() {
  package_given = version_given = purpose_given = 0;
  description_given = usage_given = versiontext_given = 0;
  current_option = nullptr;
}
