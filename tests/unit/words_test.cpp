// The README's tables of statements and option properties against the
// table of the language's words: a word missing from either side fails.
#include "spec/words.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The first cells of the table under the heading, one per row.
std::vector<std::string> first_cells(const std::string &heading) {
  std::ifstream in(ARGWRIGHT_README);
  EXPECT_TRUE(in) << ARGWRIGHT_README;
  std::vector<std::string> cells;
  std::string line;
  bool under = false;
  while (std::getline(in, line)) {
    if (line.rfind("#", 0) == 0) {
      under = line == heading;
      continue;
    }
    if (!under || line.rfind("| `", 0) != 0) continue;
    cells.push_back(line.substr(2, line.find(" | ", 2) - 2));
  }
  return cells;
}

// The lowercase words inside the cell's code spans, quoted texts left out.
std::vector<std::string> words_in(const std::string &cell) {
  static const std::regex span("`([^`]*)`");
  static const std::regex quoted("\"[^\"]*\"");
  static const std::regex word("[a-z]+");
  std::vector<std::string> words;
  for (std::sregex_iterator s(cell.begin(), cell.end(), span), end; s != end;
       ++s) {
    const std::string code = std::regex_replace((*s)[1].str(), quoted, "");
    for (std::sregex_iterator w(code.begin(), code.end(), word); w != end; ++w)
      words.push_back(w->str());
  }
  return words;
}

std::set<std::string> as_set(const std::vector<std::string> &words) {
  return {words.begin(), words.end()};
}

TEST(ReadmeTables, StatementsAreTheStatementWords) {
  std::set<std::string> leading;
  std::set<std::string> all;
  for (const std::string &cell : first_cells("### Statements")) {
    const std::vector<std::string> words = words_in(cell);
    ASSERT_FALSE(words.empty()) << cell;
    leading.insert(words.front());
    all.insert(words.begin(), words.end());
  }
  EXPECT_EQ(leading, as_set(spec_words_of({WordKind::Statement})));
  for (const std::string &clause : spec_words_of({WordKind::Clause}))
    EXPECT_TRUE(all.count(clause)) << clause << " is not in the README";
  const std::set<std::string> known = as_set(spec_words_of(
      {WordKind::Statement, WordKind::Clause, WordKind::PropertyWord}));
  for (const std::string &word : all)
    EXPECT_TRUE(known.count(word)) << word << " is no spec word";
}

TEST(ReadmeTables, PropertiesAreThePropertyWords) {
  std::set<std::string> documented;
  for (const std::string &cell : first_cells("### Option properties")) {
    const std::vector<std::string> words = words_in(cell);
    documented.insert(words.begin(), words.end());
  }
  EXPECT_EQ(documented, as_set(spec_words_of({WordKind::PropertyWithValue,
                                              WordKind::PropertyWord})));
}

// Suggestions choose among these lists in this order, ties going to the
// earlier word.
TEST(SpecWords, KindsInSuggestionOrder) {
  const std::vector<std::string> types = type_words();
  EXPECT_EQ(types, (std::vector<std::string>{"string", "int", "short", "long",
                                             "float", "double", "longdouble",
                                             "longlong", "enum"}));
  int last_kind = -1;
  for (const SpecWord &word : kSpecWords) {
    EXPECT_GE(static_cast<int>(word.kind), last_kind) << word.text;
    last_kind = static_cast<int>(word.kind);
  }
}

}  // namespace
