// Edit distance, the closest name to a mistyped word, and name lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spec/notes.h"
#include "spec/suggest.h"

namespace {

TEST(EditDistance, CountsEachEditOnce) {
  struct Case {
    const char *a, *b;
    size_t distance;
  } cases[] = {
      {"", "", 0},
      {"", "abc", 3},
      {"abc", "", 3},
      {"option", "option", 0},
      {"opton", "option", 1},      // deletion
      {"opttion", "option", 1},    // insertion
      {"Option", "option", 1},     // case is a substitution
      {"defualt", "default", 1},   // swap of neighbours
      {"ab", "ba", 1},
      {"abc", "ca", 3},            // a swap is not combined with an edit
      {"valeus", "values", 1},
      {"dependson", "dependon", 1},
      {"multpile", "multiple", 1},
      {"kitten", "sitting", 3},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(edit_distance(c.a, c.b), c.distance) << c.a << " " << c.b;
    EXPECT_EQ(edit_distance(c.b, c.a), c.distance) << c.b << " " << c.a;
  }
}

TEST(ClosestMatch, OnlyCloseEnoughWordsGetASuggestion) {
  const std::vector<std::string> names = {"option", "optional", "int",
                                          "on", "default", "values"};
  struct Case {
    const char *word;
    const char *meant;  // null: no suggestion
  } cases[] = {
      {"opton", "option"},     // 5 characters: one edit
      {"optin", "option"},
      {"opn", "on"},           // 3 characters: one edit
      {"ont", "int"},          // one edit from "int" and "on": the earlier
      {"itn", "int"},          // 3 characters, one swap
      {"in", nullptr},         // under 3 characters: never
      {"o", nullptr},
      {"defualt", "default"},  // longer words: two edits
      {"dfeualt", "default"},
      {"dfeulat", nullptr},    // three edits
      {"option", nullptr},     // a known word needs none, however close
      {"optionl", "option"},   // a tie goes to the earlier name
      {"vals", nullptr},
      {"optionnal", "optional"},
      {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", nullptr},
  };
  for (const Case &c : cases) {
    std::optional<std::string> meant = closest_match(c.word, names);
    if (c.meant == nullptr)
      EXPECT_FALSE(meant.has_value()) << c.word << " -> " << *meant;
    else
      EXPECT_EQ(meant, std::string(c.meant)) << c.word;
  }
  EXPECT_FALSE(closest_match("opton", {}).has_value());
}

TEST(NameLists, JoinWithCommasAndTheConjunction) {
  EXPECT_EQ(quoted_list({}, "or"), "");
  EXPECT_EQ(quoted_list({"a"}, "or"), "'a'");
  EXPECT_EQ(quoted_list({"a", "b"}, "and"), "'a' and 'b'");
  EXPECT_EQ(quoted_list({"a", "b", "c"}, "or"), "'a', 'b' or 'c'");
  EXPECT_EQ(join_list({"x", "y", "z"}, "or"), "x, y or z");
}

TEST(KeywordSuggestion, PreferredKeywordsComeFirst) {
  EXPECT_EQ(keyword_suggestion("opton", {}), "did you mean 'option'?");
  // "optionl" is one edit from both "option" and "optional".
  EXPECT_EQ(keyword_suggestion("optionl", {}), "did you mean 'option'?");
  EXPECT_EQ(keyword_suggestion("optionl", option_property_keywords()),
            "did you mean 'optional'?");
  EXPECT_EQ(keyword_suggestion("groupp", {}), "did you mean 'group'?");
  // A keyword in the wrong place is not "corrected" to a neighbour.
  EXPECT_FALSE(keyword_suggestion("mode", {}).has_value());
  EXPECT_FALSE(keyword_suggestion("", {}).has_value());
  EXPECT_FALSE(keyword_suggestion("greeting", {}).has_value());
}

TEST(SwallowedKeyword, SpecTextInsideAString) {
  struct Case {
    const char *text;
    const char *keyword;  // null: none
  } cases[] = {
      {"whom to greet string default=", "default"},
      {"a\" values=", "values"},
      {"Greets people.\noption ", "option"},
      {"Greets people.\n  \tpackage", "package"},
      // ordinary prose that happens to hold keywords
      {"prints the version and the mode", nullptr},
      {"option names are case-sensitive", nullptr},  // first line: prose
      {"the default value", nullptr},
      {"undefault=", nullptr},
      {"line one\nversions differ", nullptr},
      {"", nullptr},
  };
  for (const Case &c : cases) {
    std::optional<std::string> found = swallowed_keyword(c.text);
    if (c.keyword == nullptr)
      EXPECT_FALSE(found.has_value()) << c.text << " -> " << *found;
    else
      EXPECT_EQ(found, std::string(c.keyword)) << c.text;
  }
}

}  // namespace
