// The words of the spec-file language, one row each: the token the scanner
// makes of it, what kind of word it is and, for a type word, the type.
// The scanner's keyword index and the lists that suggestions and notes
// choose from are all taken from this table.
#ifndef ARGWRIGHT_SPEC_WORDS_H
#define ARGWRIGHT_SPEC_WORDS_H

#include <initializer_list>
#include <string>
#include <vector>

#include "arg_type.h"
#include "spec/scanner.h"

enum class WordKind {
  Statement,          // starts a statement: "option", "package"
  PropertyWithValue,  // an option property written word="...": "default"
  PropertyWord,       // an option property on its own: "hidden", "int"
  Clause,             // the optional part of a statement: "groupdesc"
};

struct SpecWord {
  const char *text;
  int token;
  WordKind kind;
  ArgType type;  // the type a type word denotes; None for the others
};

// In the order suggestions try them (ties go to the earlier word):
// statements, properties with a value, types, other properties, clauses.
inline constexpr SpecWord kSpecWords[] = {
    {"option", TK_OPTION, WordKind::Statement, ArgType::None},
    {"package", TK_PACKAGE, WordKind::Statement, ArgType::None},
    {"version", TK_VERSION, WordKind::Statement, ArgType::None},
    {"purpose", TK_PURPOSE, WordKind::Statement, ArgType::None},
    {"description", TK_DESCRIPTION, WordKind::Statement, ArgType::None},
    {"usage", TK_USAGE, WordKind::Statement, ArgType::None},
    {"versiontext", TK_VERSIONTEXT, WordKind::Statement, ArgType::None},
    {"args", TK_ARGS, WordKind::Statement, ArgType::None},
    {"section", TK_SECTION, WordKind::Statement, ArgType::None},
    {"text", TK_TEXT, WordKind::Statement, ArgType::None},
    {"defgroup", TK_DEFGROUP, WordKind::Statement, ArgType::None},
    {"groupoption", TK_GROUPOPTION, WordKind::Statement, ArgType::None},
    {"defmode", TK_DEFMODE, WordKind::Statement, ArgType::None},
    {"modeoption", TK_MODEOPTION, WordKind::Statement, ArgType::None},

    {"default", TK_DEFAULT, WordKind::PropertyWithValue, ArgType::None},
    {"values", TK_VALUES, WordKind::PropertyWithValue, ArgType::None},
    {"typestr", TK_TYPESTR, WordKind::PropertyWithValue, ArgType::None},
    {"details", TK_DETAILS, WordKind::PropertyWithValue, ArgType::None},
    {"group", TK_GROUP, WordKind::PropertyWithValue, ArgType::None},
    {"mode", TK_MODE, WordKind::PropertyWithValue, ArgType::None},
    {"dependon", TK_DEPENDON, WordKind::PropertyWithValue, ArgType::None},

    {"string", TK_ARGTYPE, WordKind::PropertyWord, ArgType::String},
    {"int", TK_ARGTYPE, WordKind::PropertyWord, ArgType::Int},
    {"short", TK_ARGTYPE, WordKind::PropertyWord, ArgType::Short},
    {"long", TK_ARGTYPE, WordKind::PropertyWord, ArgType::Long},
    {"float", TK_ARGTYPE, WordKind::PropertyWord, ArgType::Float},
    {"double", TK_ARGTYPE, WordKind::PropertyWord, ArgType::Double},
    {"longdouble", TK_ARGTYPE, WordKind::PropertyWord, ArgType::LongDouble},
    {"longlong", TK_ARGTYPE, WordKind::PropertyWord, ArgType::LongLong},
    {"enum", TK_ARGTYPE, WordKind::PropertyWord, ArgType::Enum},

    {"flag", TK_FLAG, WordKind::PropertyWord, ArgType::None},
    {"on", TK_ON, WordKind::PropertyWord, ArgType::None},
    {"off", TK_OFF, WordKind::PropertyWord, ArgType::None},
    {"yes", TK_YES, WordKind::PropertyWord, ArgType::None},
    {"required", TK_YES, WordKind::PropertyWord, ArgType::None},
    {"no", TK_NO, WordKind::PropertyWord, ArgType::None},
    {"optional", TK_NO, WordKind::PropertyWord, ArgType::None},
    {"argoptional", TK_ARGOPTIONAL, WordKind::PropertyWord, ArgType::None},
    {"multiple", TK_MULTIPLE, WordKind::PropertyWord, ArgType::None},
    {"hidden", TK_HIDDEN, WordKind::PropertyWord, ArgType::None},

    {"groupdesc", TK_GROUPDESC, WordKind::Clause, ArgType::None},
    {"modedesc", TK_MODEDESC, WordKind::Clause, ArgType::None},
    {"sectiondesc", TK_SECTIONDESC, WordKind::Clause, ArgType::None},
};

namespace spec_words {

constexpr bool same_text(const char *a, const char *b) {
  while (*a != '\0' && *a == *b) ++a, ++b;
  return *a == *b;
}

// Each type with a keyword has exactly one type word, and it is that
// keyword.
constexpr bool types_match_words() {
  for (const ArgTypeInfo &info : kArgTypes) {
    if (info.type == ArgType::None) continue;
    int found = 0;
    for (const SpecWord &word : kSpecWords)
      if (word.type == info.type) {
        if (info.keyword == nullptr || !same_text(word.text, info.keyword) ||
            word.token != TK_ARGTYPE)
          return false;
        ++found;
      }
    if (found != (info.keyword != nullptr ? 1 : 0)) return false;
  }
  return true;
}
static_assert(types_match_words(),
              "the type words are the keywords of the argument types");

}  // namespace spec_words

// The words of the given kinds, in table order.
std::vector<std::string> spec_words_of(std::initializer_list<WordKind> kinds);
// The type words, in table order.
const std::vector<std::string> &type_words();

#endif
