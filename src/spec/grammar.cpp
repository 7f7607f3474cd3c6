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
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model.h"
#include "registration.h"
#include "spec/errors.h"
#include "spec/notes.h"
#include "spec/scanner.h"
#include "spec/suggest.h"

namespace {

// The grammar's part of the model, under short names.
GrammarState &state = argwright_model.reader.grammar;
int &package_given = state.package_given;
int &version_given = state.version_given;
int &purpose_given = state.purpose_given;
int &description_given = state.description_given;
int &usage_given = state.usage_given;
int &versiontext_given = state.versiontext_given;
// The last option registered with the keyword "option"; later text
// statements are appended to it.
argwright_option *&current_option = state.current_option;

// Thrown to stop parsing after an error has been reported.
struct ParseStopped {};

[[noreturn]] void fail(const char *msg,
                       const std::vector<std::string> &notes = {}) {
  yyerror(msg);
  for (const std::string &note : notes) yynote(note);
  throw ParseStopped();
}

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

// A token without its value: the value of the lookahead token is the
// scanner's yylval, read before the next token is scanned.
struct Token {
  int code = TK_END;
  int line = 0;       // line of an option keyword
  int scan_line = 0;  // line the scanner was on after the token
};

// What the parser would have accepted where a syntax error is found: the
// alternatives as the note shows them ("'='", "a string in double
// quotes") and the keywords among them, preferred for suggestions.
struct Expected {
  std::vector<std::string> alternatives;
  std::vector<std::string> keywords;
  // A long list of keywords kept elsewhere, used instead of keywords.
  const std::vector<std::string> *shared_keywords = nullptr;
  // Whether an option property was possible, a type among them.
  bool option_property = false;

  const std::vector<std::string> &keyword_list() const {
    return shared_keywords != nullptr ? *shared_keywords : keywords;
  }
};

const char *const kString = "a string in double quotes";
const char *const kStatement = "a statement keyword";

Expected expected_token(int code) {
  switch (code) {
    case TK_STRING: return {{kString}, {}};
    case TK_CHAR: return {{"a short option letter or '-'"}, {}};
    case TK_NUMBER: return {{"a number"}, {}};
    default: return {{std::string("'") + static_cast<char>(code) + "'"}, {}};
  }
}

// What a complete statement could still have taken.
enum class Continuation {
  None,
  SectionDesc,
  GroupDescOrRequired,
  Required,
  ModeDesc,
  OptionProperty,
  CommaOrOptionProperty,  // after values="a" "b" the comma is likeliest
};

Expected continuation_expected(Continuation kind) {
  switch (kind) {
    case Continuation::None: break;
    case Continuation::SectionDesc: return {{"'sectiondesc'"}, {"sectiondesc"}};
    case Continuation::GroupDescOrRequired:
      return {{"'groupdesc'", "'yes'", "'no'"},
              {"groupdesc", "yes", "no", "required", "optional"}};
    case Continuation::Required:
      return {{"'yes'", "'no'"}, {"yes", "no", "required", "optional"}};
    case Continuation::ModeDesc: return {{"'modedesc'"}, {"modedesc"}};
    case Continuation::OptionProperty:
      return {{"an option property"}, {}, &option_property_keywords(), true};
    case Continuation::CommaOrOptionProperty:
      return {{"','", "an option property"},
              {},
              &option_property_keywords(),
              true};
  }
  return {};
}

// The last string read, for the notes on a missing closing quote.
struct LastString {
  std::string text;
  int line = 0;            // where it opened
  bool long_name = false;  // the long name of an option
  int tokens_after = 0;    // tokens taken since
};

class Parser {
 public:
  explicit Parser(Model &model) : model_(model) {}
  int run();

 private:
  // The lookahead token's code; scans it when there is none.
  int peek() { return have_lookahead_ ? lookahead_.code : scan(); }
  int scan();
  // Takes the lookahead token (scanning it first when there is none); the
  // reference holds until the next token is scanned.
  const Token &take() {
    peek();
    have_lookahead_ = false;
    if (lookahead_.code == TK_STRING)
      remember_string();
    else
      ++last_string_.tokens_after;
    return lookahead_;
  }
  void remember_string();
  std::string take_text();
  // Takes the lookahead token, which must be code.
  const Token &expect(int code) {
    if (peek() != code) missing(code);
    return take();
  }
  [[noreturn]] void missing(int code);
  const Token &expect(int code, const Expected &expected);
  std::string expect_string();
  void expect_string_into(OptText &target);
  const std::string &expect_string_value();
  char expect_char();
  [[noreturn]] void syntax_error(const Expected &expected);
  std::vector<std::string> syntax_notes(const Expected &expected) const;
  std::optional<std::string> missing_quote_note() const;
  void may_continue(Continuation kind) { continuation_ = kind; }

  void statement();
  void define_once(int &given, int (*define)(Model &, const std::string &),
                   const char *redefined);
  void section();
  void text();
  void defgroup();
  void defmode();
  void clause(OptText &target);
  OptText optional_clause(int keyword);

  void option();
  bool property(argwright_option &opt);
  void values(argwright_option &opt);
  void bounds(argwright_option &opt);
  void finish_option(std::unique_ptr<argwright_option> opt, const Token &kw);

  Model &model_;  // what the statements fill
  Token lookahead_;
  bool have_lookahead_ = false;
  LastString last_string_;
  // What the last statement could still take: a following token that is
  // not a statement keyword might have been meant for it.
  Continuation continuation_ = Continuation::None;
  // The bounds of the option being parsed, as written between the
  // parentheses.
  std::string bounds_written_;
};

int Parser::scan() {
  lookahead_.code = yylex();
  lookahead_.line = yylloc.first_line;
  lookahead_.scan_line = argwright_count_line;
  have_lookahead_ = true;
  // A NUL byte would end up raw inside the generated C text.
  if (lookahead_.code == TK_STRING && scanner_string_has_nul())
    fail("NUL character in string");
  return lookahead_.code;
}

// The string being taken becomes the last string read.
void Parser::remember_string() {
  last_string_.text.assign(yylval.text);
  last_string_.line = scanner_string_line();
  last_string_.long_name = false;
  last_string_.tokens_after = 0;
}

// Takes the lookahead token and its text.
std::string Parser::take_text() {
  take();
  return std::move(yylval.text);
}

void Parser::missing(int code) { syntax_error(expected_token(code)); }

const Token &Parser::expect(int code, const Expected &expected) {
  if (peek() != code) syntax_error(expected);
  return take();
}

std::string Parser::expect_string() {
  expect(TK_STRING);
  return std::move(yylval.text);
}

void Parser::expect_string_into(OptText &target) {
  expect(TK_STRING);
  target = std::move(yylval.text);
}

// Takes the lookahead string; its text stays valid until the next token
// is scanned.
const std::string &Parser::expect_string_value() {
  expect(TK_STRING);
  return yylval.text;
}

char Parser::expect_char() {
  expect(TK_CHAR);
  return yylval.chr;
}

void Parser::syntax_error(const Expected &expected) {
  fail("syntax error", syntax_notes(expected));
}

std::vector<std::string> Parser::syntax_notes(const Expected &expected) const {
  if (lookahead_.code == TK_END && scanner_in_string())
    return {"the string opened at line " +
            std::to_string(scanner_string_line()) + " is not closed"};
  std::vector<std::string> notes = {
      "expected " + join_list(expected.alternatives, "or")};
  const std::string word = scanner_word_at_token();
  if (auto meant = keyword_suggestion(word, expected.keyword_list()))
    notes.push_back(*meant);
  else if (auto type = expected.option_property ? type_word_note(word)
                                                : std::nullopt)
    notes.push_back(*type);
  if (auto quote = missing_quote_note()) notes.push_back(*quote);
  return notes;
}

// A long name with blanks in the option being read, or a string right
// before the unexpected token that holds spec text, probably lacks its
// closing quote.
std::optional<std::string> Parser::missing_quote_note() const {
  const LastString &last = last_string_;
  const std::string missing =
      "a closing quote is probably missing on line " + std::to_string(last.line);
  if (last.long_name && last.tokens_after <= 1 &&
      last.text.find_first_of(" \t") != std::string::npos)
    return "the long name '" + last.text + "' holds blanks; " + missing;
  if (last.tokens_after != 0 || last.line == 0) return std::nullopt;
  if (auto keyword = swallowed_keyword(last.text))
    return "the string opened at line " + std::to_string(last.line) +
           " holds '" + *keyword + "'; " + missing;
  return std::nullopt;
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
  const Continuation previous = continuation_;
  continuation_ = Continuation::None;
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
      model_.current_args_line = argwright_count_line;
      return argwright_set_args(model_, expect_string());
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
  Expected expected = continuation_expected(previous);
  expected.alternatives.push_back(kStatement);
  syntax_error(expected);
}

void Parser::define_once(int &given,
                         int (*define)(Model &, const std::string &),
                         const char *redefined) {
  const int line = take().scan_line;
  std::string text = expect_string();
  if (given) fail(redefined, {"first given at line " + std::to_string(given)});
  given = line;
  if (define(model_, text) != 0) fail("not enough memory");
}

// "keyword = string", the keyword being the lookahead.
void Parser::clause(OptText &target) {
  take();
  expect('=');
  expect_string_into(target);
}

// "keyword = string" when the lookahead is the keyword, else nothing.
OptText Parser::optional_clause(int keyword) {
  OptText text;
  if (peek() == keyword) clause(text);
  return text;
}

void Parser::section() {
  take();
  std::string name = expect_string();
  OptText desc = optional_clause(TK_SECTIONDESC);
  if (!desc) may_continue(Continuation::SectionDesc);
  argwright_set_section(model_, name, desc);
}

void Parser::text() {
  take();
  std::string text = expect_string();
  if (current_option == nullptr) {
    argwright_set_text(model_, text);
    return;
  }
  current_option->text_after = current_option->text_after.value_or("") + text;
}

std::string first_defined(const std::string &name, int line) {
  return "'" + name + "' was first defined at line " + std::to_string(line);
}

void Parser::defgroup() {
  const int line = take().scan_line;
  std::string name = expect_string();
  OptText desc = optional_clause(TK_GROUPDESC);
  int required = 0;
  if (peek() == TK_YES || peek() == TK_NO) {
    required = take().code == TK_YES;
  } else {
    may_continue(desc ? Continuation::Required
                      : Continuation::GroupDescOrRequired);
  }
  if (argwright_add_group(model_, name, desc, required) != 0)
    fail("group redefined", {first_defined(name, model_.groups[name].line)});
  model_.groups[name].line = line;
}

void Parser::defmode() {
  const int line = take().scan_line;
  std::string name = expect_string();
  OptText desc = optional_clause(TK_MODEDESC);
  if (!desc) may_continue(Continuation::ModeDesc);
  if (argwright_add_mode(model_, name, desc) != 0)
    fail("mode redefined", {first_defined(name, model_.modes[name].line)});
  model_.modes[name].line = line;
}

void Parser::option() {
  const Token kw = take();
  // Not make_unique: every member has its initializer, and value
  // initialization would first clear the whole record.
  std::unique_ptr<argwright_option> opt(new argwright_option);
  expect_string_into(opt->long_name);
  last_string_.long_name = true;
  const char letter = expect_char();
  if (letter != '-') opt->short_name = letter;
  expect_string_into(opt->description);
  bounds_written_.clear();
  bool after_values = false;
  for (int code = peek(); property(*opt); code = peek())
    after_values = code == TK_VALUES;
  may_continue(after_values ? Continuation::CommaOrOptionProperty
                            : Continuation::OptionProperty);
  finish_option(std::move(opt), kw);
}

// Parses one property when the lookahead starts one.
bool Parser::property(argwright_option &opt) {
  switch (peek()) {
    case TK_YES:
    case TK_NO:
      opt.requirement = take().code == TK_YES;
      return true;
    case TK_ARGTYPE:
      take();
      opt.arg_type = yylval.argtype;
      return true;
    case TK_FLAG:
      take();
      opt.arg_type = ARG_FLAG;
      return true;
    case TK_ON:
    case TK_OFF:
      opt.flag_state = take().code == TK_ON ? FlagState::On : FlagState::Off;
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
  clause(*target);
  return true;
}

void Parser::values(argwright_option &opt) {
  take();
  expect('=');
  auto accepted = std::make_unique<AcceptedValues>();
  accepted->insert(expect_string_value());
  while (peek() == ',') {
    take();
    accepted->insert(expect_string_value());
  }
  opt.accepted_values = std::move(accepted);
}

// A bound as the decimal number it is meant as: "010" is ten, and written
// into C with its leading zero it would be eight.
std::string decimal_bound(const std::string &digits) {
  const size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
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
      min = take_text();
      bounds_written_ = min;
      if (peek() == ')') {
        max = min;
      } else {
        expect('-', {{"'-'", "')'"}, {}});
        bounds_written_ += "-";
        if (peek() == TK_NUMBER) {
          max = take_text();
          bounds_written_ += max;
        } else if (peek() != ')') {
          syntax_error({{"a number", "')'"}, {}});
        }
      }
    } else {
      expect('-', {{"a number", "'-'"}, {}});
      expect(TK_NUMBER);
      max = std::move(yylval.text);
      bounds_written_ = "-" + max;
    }
    expect(')');
  }
  opt.multiple = true;
  opt.multiple_min = decimal_bound(min);
  opt.multiple_max = decimal_bound(max);
}

void Parser::finish_option(std::unique_ptr<argwright_option> opt,
                           const Token &kw) {
  opt->source_file = model_.input_filename;
  opt->source_line = kw.line;
  if (opt->multiple && !bounds_hold(*opt->multiple_min, *opt->multiple_max)) {
    yyerror(*opt, "invalid bounds in multiple(" + bounds_written_ + ")");
    throw ParseStopped();
  }

  // The group check makes every member optional.
  const bool required_member =
      kw.code == TK_GROUPOPTION && opt->requirement.value_or(false);
  CheckResult result = argwright_check_option(
      model_, *opt, kw.code == TK_GROUPOPTION, kw.code == TK_MODEOPTION);
  report_refusal(result, *opt);
  if (!result.ok()) throw ParseStopped();

  argwright_option *record = opt.get();
  result = argwright_add_option(model_, opt);
  report_refusal(result, *record);
  if (!result.ok()) throw ParseStopped();

  if (required_member)
    yywarning(*record,
              "a group member cannot be required; give the group 'yes' "
              "instead");
  if (kw.code == TK_OPTION) current_option = record;
}

}  // namespace

int parse_spec(Model &model) {
  Parser parser(model);
  return parser.run();
}
