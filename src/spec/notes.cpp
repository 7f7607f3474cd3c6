/*
 * Turns an option record that a check has refused, or a doubtful word or string from the spec
 * text, into short hints on what was probably meant. The functions that take a record don't decide
 * whether it is wrong: they look again for the cause and return an empty list when they have
 * nothing to add. Names are looked up in the model, which is only read, and near misses go through
 * closest_match. The functions on words and strings work from keyword lists that are built on
 * first use and then shared. The texts are returned, not printed.
 */
#include "spec/notes.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <optional>

#include "registration.h"
#include "spec/suggest.h"
#include "spec/words.h"

namespace {

const char *type_keyword(ArgType type) { return arg_type_info(type).keyword; }

// Whether a value that the numeric check refused is a well-formed number
// that only lies outside the type's range.
bool out_of_range(const std::string &value, ArgType type) {
  const char *begin = value.c_str();
  char *stop = nullptr;
  // strtold sets errno on a range error but doesn't clear it on success, so a stale ERANGE would
  // distort the test below.
  errno = 0;
  if (is_integer_type(type)) {
    // The number itself is dropped; only how far the reading got matters. Base 0 also takes
    // hexadecimal and octal. Too many digits saturate the result but are still read to the end, so
    // "99999999999999999999" counts as out of range, while "12x" stops at the x and does not.
    std::strtoll(begin, &stop, 0);
    return stop == begin + value.size();
  }
  long double number = std::strtold(begin, &stop);
  // A spelled-out "inf" or "nan" is read to its end without ERANGE and is not finite, so it is
  // reported as no valid number. An overflow also gives infinity but sets ERANGE. "1e400" thus
  // counts as out of range either way: finite in a wide long double, ERANGE in a narrow one.
  return stop == begin + value.size() &&
         (errno == ERANGE || std::isfinite(number));
}

// Expects a value that the numeric check has already refused; it only chooses between the two
// wordings.
std::string numeric_problem(const std::string &value, ArgType type) {
  const std::string name = type_keyword(type);
  if (!out_of_range(value, type))
    return "'" + value + "' is not a valid " + name;
  // The article has to suit the type's keyword, so a further type whose keyword starts with a
  // vowel sound needs a case here.
  const char *article = type == ARG_INT ? "an " : "a ";
  return value + " does not fit in " + article + name;
}

// What is wrong with a number of the type, the parser's conversion
// refusing it: not a number, out of its range, or an underflow.
std::optional<std::string> number_problem(const std::string &value,
                                          ArgType type) {
  // The underflow test is reached only by values that pass as numbers, so one value gets one
  // problem at most.
  if (!check_numeric_validity(value, type))
    return numeric_problem(value, type);
  if (default_underflows(value, type))
    return value + " is too close to zero for a " + type_keyword(type);
  return std::nullopt;
}

std::string option_part(const argwright_option &opt, const char *part) {
  return "option '" + opt.long_name.value_or("") + "', " + part + ": ";
}

}  // namespace

// Gives one note at most. The number is checked before the accepted values, since a value that is
// no number of the type would make a remark about the list beside the point.
std::vector<std::string> invalid_default_notes(const argwright_option &opt) {
  if (!opt.default_value) return {};
  const std::string &value = *opt.default_value;
  const std::string prefix = option_part(opt, "default");
  if (auto problem = number_problem(value, opt.arg_type))
    return {prefix + *problem};
  if (!opt.accepted_values) return {};
  // Membership is not tested here: the default is taken to be refused already, and with the number
  // in order the list is the remaining cause.
  std::string note = prefix + "'" + value + "' is not one of " +
                     opt.accepted_values->toString(false);
  if (auto meant = closest_match(value, opt.accepted_values->values()))
    note += "; did you mean '" + *meant + "'?";
  return {note};
}

// Stops at the first bad value, so a list with several yields a single note.
std::vector<std::string> invalid_values_notes(const argwright_option &opt) {
  if (!opt.accepted_values) return {};
  for (const std::string &value : opt.accepted_values->values())
    if (auto problem = number_problem(value, opt.arg_type))
      return {option_part(opt, "values") + *problem};
  return {};
}

namespace {

// Below this many defined names a note lists them all.
constexpr size_t kFewNames = 5;

// "<kind> '<name>' is not defined" and the name probably meant, or the
// defined names when they are few, or none_defined when there are none.
std::string undefined_name_note(const std::string &kind,
                                const std::string &name,
                                const std::vector<std::string> &defined,
                                const std::string &defined_label,
                                const std::string &none_defined) {
  std::string note = kind + " '" + name + "' is not defined";
  // A near match takes precedence over the list of names, which appears only when nothing is
  // close.
  if (auto meant = closest_match(name, defined))
    return note + "; did you mean '" + *meant + "'?";
  if (defined.empty()) return note + "; " + none_defined;
  // The limit is inclusive: five names are still listed, while with six the note ends after "is
  // not defined".
  if (defined.size() <= kFewNames)
    return note + "; " + defined_label + ": " + quoted_list(defined, "and");
  return note;
}

template <typename Table>
std::vector<std::string> names_of(const Table &table) {
  std::vector<std::string> names;
  for (const auto &entry : table) names.push_back(entry.first);
  return names;
}

// The pointer stays owned by the model. An option without a long name does not match, even when
// name is empty.
const argwright_option *first_with_long_name(const Model &model,
                                             const std::string &name) {
  for (const auto &opt : model.options)
    if (opt->long_name == name) return opt.get();
  return nullptr;
}

const argwright_option *first_with_letter(const Model &model,
                                          signed char letter) {
  for (const auto &opt : model.options)
    if (opt->short_name == letter) return opt.get();
  return nullptr;
}

}  // namespace

// With long_name true, opt must have a long name, as it is dereferenced unchecked. The
// short-letter note also names the earlier option, because the letter alone would not tell the
// reader which one it is.
std::vector<std::string> redefinition_notes(const Model &model, bool long_name,
                                            const argwright_option &opt) {
  if (long_name) {
    const argwright_option *first = first_with_long_name(model, *opt.long_name);
    if (first == nullptr) return {};
    return {"'" + *opt.long_name + "' was first defined at line " +
            std::to_string(first->source_line)};
  }
  const argwright_option *first = first_with_letter(model, opt.short_name);
  if (first == nullptr) return {};
  return {"'" + std::string(1, static_cast<char>(opt.short_name)) +
          "' was first defined at line " + std::to_string(first->source_line) +
          ", by option '" + first->long_name.value_or("") + "'"};
}

// The first two causes rule out the flag as such, so each is returned alone. After them the notes
// add up: a flag with both a default and 'multiple' gets two.
std::vector<std::string> flag_property_notes(const argwright_option &opt) {
  if (opt.arg_type != ARG_FLAG)
    return {"'on' and 'off' give the state of a flag; write 'flag on' or "
            "'flag off', or drop them"};
  if (opt.group_name)
    return {"a group member cannot be a flag; without a type it is given or "
            "not"};
  std::vector<std::string> notes;
  if (opt.default_value)
    notes.push_back("a flag cannot have 'default='; 'flag on' or 'flag off' "
                    "gives its initial state");
  if (opt.multiple)
    notes.push_back("a flag cannot be 'multiple'; an option without a type "
                    "that is 'multiple' counts how often it is given");
  if (opt.arg_optional)
    notes.push_back("a flag takes no argument; drop 'argoptional'");
  if (opt.type_label)
    notes.push_back("a flag takes no argument; drop 'typestr='");
  if (opt.accepted_values)
    notes.push_back("a flag takes no argument; drop 'values=', or give the "
                    "option a type instead of 'flag'");
  // The requirement has three states, so its presence is tested before its value: a stored false
  // still means that a word was given, and it is the one to drop.
  if (opt.requirement.has_value())
    notes.push_back(*opt.requirement
                        ? "flags are never required; drop 'required'"
                        : "flags are never required; drop 'optional'");
  return notes;
}

namespace {

// A long name that only its leading dashes keep from being usable.
bool dashes_spoil(const std::string &name) {
  // "--verbose" gives 2, and "verbose" is then tested. A name without leading dashes gives 0 and
  // one of dashes alone gives npos; neither is helped by dropping dashes.
  const size_t first = name.find_first_not_of('-');
  return first != 0 && first != std::string::npos &&
         usable_long_name(name.substr(first));
}

}  // namespace

std::vector<std::string> invalid_identifier_notes(const argwright_option &opt) {
  if (opt.long_name && dashes_spoil(*opt.long_name))
    return {"write the name without the leading dashes"};
  return {};
}

std::vector<std::string> undefined_group_notes(const Model &model,
                                               const argwright_option &opt) {
  return {undefined_name_note("group", opt.group_name.value_or(""),
                              names_of(model.groups), "groups defined so far",
                              "none is defined so far")};
}

std::vector<std::string> undefined_mode_notes(const Model &model,
                                              const argwright_option &opt) {
  return {undefined_name_note("mode", opt.mode_name.value_or(""),
                              names_of(model.modes), "modes defined so far",
                              "none is defined so far")};
}

std::vector<std::string> undefined_dependency_notes(
    const Model &model, const argwright_option &opt) {
  std::vector<std::string> others;
  // The option is recognised by its address, so that it is not proposed as its own dependency.
  // This needs opt to be the model's own record; a copy would find its own name among the
  // candidates.
  for (const auto &other : model.options)
    if (other.get() != &opt && other->long_name)
      others.push_back(*other->long_name);
  return {undefined_name_note("option", opt.depends_on.value_or(""), others,
                              "defined options", "no other option is defined")};
}

namespace {

// Type names of other languages that a spec file may try.
const std::vector<std::string> kForeignTypeWords = {
    "bool", "boolean", "unsigned", "signed", "str",   "number", "num",
    "char", "uint",    "real",     "decimal", "switch"};

const std::vector<std::string> &statement_keywords() {
  static const std::vector<std::string> words =
      spec_words_of({WordKind::Statement});
  return words;
}

const std::vector<std::string> &properties_with_value() {
  static const std::vector<std::string> words =
      spec_words_of({WordKind::PropertyWithValue});
  return words;
}

// Plain ASCII ranges keep the answer independent of the locale, and negative char values need no
// cast.
bool is_word_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= '0' && c <= '9') || c == '_';
}

// The word that starts at pos.
std::string word_at(const std::string &text, size_t pos) {
  size_t end = pos;
  while (end < text.size() && is_word_char(text[end])) ++end;
  return text.substr(pos, end - pos);
}

bool contains(const std::vector<std::string> &list, const std::string &word) {
  for (const std::string &item : list)
    if (item == word) return true;
  return false;
}

}  // namespace

const std::vector<std::string> &spec_keywords() {
  static const std::vector<std::string> all =
      spec_words_of({WordKind::Statement, WordKind::PropertyWithValue,
                     WordKind::PropertyWord, WordKind::Clause});
  return all;
}

const std::vector<std::string> &option_property_keywords() {
  static const std::vector<std::string> properties =
      spec_words_of({WordKind::PropertyWithValue, WordKind::PropertyWord});
  return properties;
}

std::optional<std::string> keyword_suggestion(
    const std::string &word, const std::vector<std::string> &preferred) {
  if (word.empty() || contains(spec_keywords(), word)) return std::nullopt;
  std::vector<std::string> candidates = preferred;
  // The preferred words may appear twice in the list; their place at the front is all that sets
  // them apart.
  candidates.insert(candidates.end(), spec_keywords().begin(),
                    spec_keywords().end());
  std::optional<std::string> meant = closest_match(word, candidates);
  if (!meant) return std::nullopt;
  return "did you mean '" + *meant + "'?";
}

namespace {

// Ignores case. The cast is needed because tolower is undefined for negative values other than
// EOF.
bool same_letters(const std::string &a, const std::string &b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The type keyword the word was probably meant to be: the same letters in
// another case, or the longest type keyword the word starts with (the
// scanner reads "integer" as "int" and more letters).
std::optional<std::string> meant_type(const std::string &word) {
  std::optional<std::string> meant;
  for (const std::string &type : type_words()) {
    // A match in all letters ends the search at once, even if a shorter prefix was found before:
    // "Int" gives "int".
    if (same_letters(word, type)) return type;
    // The prefix test respects case and wants extra letters in the word, so "integer" gives "int".
    // A later type replaces the one found only if it is longer, which makes the order of the types
    // irrelevant.
    if (word.size() > type.size() && word.compare(0, type.size(), type) == 0 &&
        (!meant || type.size() > meant->size()))
      meant = type;
  }
  return meant;
}

}  // namespace

// Words that are neither close to a type nor in the foreign list get no note. The foreign list is
// asked last, so a word that also starts with a type keyword gets the direct suggestion instead.
std::optional<std::string> type_word_note(const std::string &word) {
  if (word.empty() || contains(type_words(), word)) return std::nullopt;
  const std::string unknown = "unknown type '" + word + "'; ";
  if (auto meant = meant_type(word))
    return unknown + "did you mean '" + *meant + "'?";
  auto foreign = [&word](const std::string &other) {
    return same_letters(word, other);
  };
  if (std::none_of(kForeignTypeWords.begin(), kForeignTypeWords.end(),
                   foreign))
    return std::nullopt;
  return unknown + "the types are " + quoted_list(type_words(), "and") +
         ", and a switch is 'flag on' or 'flag off'";
}

std::optional<std::string> swallowed_keyword(const std::string &text) {
  // Whether only blanks stand between the last line break and i.
  bool line_start = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // Only a line break sets line_start, so a statement keyword on the string's first line is not
    // taken as a sign.
    if (c == '\n') {
      line_start = true;
      continue;
    }
    // Blanks leave line_start as it is, so indented statements are found too.
    if (c == ' ' || c == '\t') continue;
    // Keeps the tail of a longer word from matching, since the loop moves on by one character and
    // not by whole words.
    bool word_start = i == 0 || !is_word_char(text[i - 1]);
    if (word_start && is_word_char(c)) {
      std::string word = word_at(text, i);
      size_t after = i + word.size();
      // The "=" must follow directly; with a blank before it the word counts as ordinary prose.
      if (contains(properties_with_value(), word) && after < text.size() &&
          text[after] == '=')
        return word;
      // Statement keywords are also common words, hence the stricter test. In "a\n  option x" the
      // break sets line_start, the blanks keep it, and "option" followed by a blank is returned;
      // in "an option x" line_start is false and the scan goes on.
      if (line_start && contains(statement_keywords(), word) &&
          (after == text.size() || text[after] == ' ' || text[after] == '\t'))
        return word;
    }
    // Reached by every character that is neither a blank nor a line break, so only the first word
    // of a line can pass as a statement.
    line_start = false;
  }
  return std::nullopt;
}
