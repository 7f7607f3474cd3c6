// Type name tables, the accepted-values set and releasing the model.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model.h"
#include "registration.h"
#include "spec_test_util.h"

namespace {

// Pins three things: what the type table holds for each argument type, how the list of accepted
// values stores and prints its texts, and what state the global model and the spec reader start
// in. The life-cycle tests fill argwright_model through the registration calls or by reading a
// spec, call argwright_free and then look at what is left. No fixture clears the model here, so
// each test that fills it also releases it before it ends.
TEST(ArgTypeTables, EntriesFollowTypeCodes) {
  struct Row {
    ArgType type;
    const char *constant, *c_type, *placeholder, *union_stem;
  };
  const Row rows[] = {
      {ARG_NO, "ARG_NO", nullptr, nullptr, nullptr},
      {ARG_FLAG, "ARG_FLAG", "int", nullptr, "int"},
      {ARG_STRING, "ARG_STRING", "char *", "STRING", "string"},
      {ARG_INT, "ARG_INT", "int", "INT", "int"},
      {ARG_SHORT, "ARG_SHORT", "short", "SHORT", "short"},
      {ARG_LONG, "ARG_LONG", "long", "LONG", "long"},
      {ARG_FLOAT, "ARG_FLOAT", "float", "FLOAT", "float"},
      {ARG_DOUBLE, "ARG_DOUBLE", "double", "DOUBLE", "double"},
      {ARG_LONGDOUBLE, "ARG_LONGDOUBLE", "long double", "LONGDOUBLE",
       "longdouble"},
      {ARG_LONGLONG, "ARG_LONGLONG", "long long int", "LONGLONG", "longlong"},
      {ARG_ENUM, "ARG_ENUM", "enum", "ENUM", "int"},
  };
  // Null is a legitimate table entry, for example the placeholder of ARG_FLAG, and matches only
  // null. Both pointers are tested before a std::string is built, because building one from null
  // is undefined. Two non-null entries are compared by text, not by address.
  auto same = [](const char *a, const char *b) {
    return a == nullptr ? b == nullptr : b != nullptr && std::string(a) == b;
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.constant);
    const ArgTypeInfo &info = arg_type_info(row.type);
    // Comparing the code as well as the names shows a row that sits at the wrong place in the
    // table, where the lookup would hand back another type's entry.
    EXPECT_EQ(row.type, info.type);
    EXPECT_TRUE(same(row.constant, info.constant));
    EXPECT_TRUE(same(row.c_type, info.c_type));
    EXPECT_TRUE(same(row.placeholder, info.placeholder));
    EXPECT_TRUE(same(row.union_stem, info.value_stem));
  }
}

// Inserts in the given order, repeats and empty texts included, since the tests below depend on
// both order and number.
AcceptedValues values_of(const std::vector<std::string> &texts) {
  AcceptedValues values;
  for (const std::string &text : texts) values.insert(text);
  return values;
}

// With escape set, a backslash goes before each quote so that the list can stand inside a C string
// literal: b and a become \"b\", \"a\". The separator stands only between entries. An empty list
// gives an empty text, while a single empty value still gives its pair of quotes.
TEST(AcceptedValuesTest, ToStringQuotesAndJoinsInInsertionOrder) {
  struct Case {
    std::vector<std::string> values;
    bool escape;
    std::string expected;
  };
  const Case cases[] = {
      {{}, false, ""},
      {{}, true, ""},
      {{"a"}, false, "\"a\""},
      {{"a"}, true, "\\\"a\\\""},
      {{"zeta", "alpha", "x y"}, false, "\"zeta\", \"alpha\", \"x y\""},
      {{"b", "a"}, true, "\\\"b\\\", \\\"a\\\""},
      {{"a", "a"}, false, "\"a\", \"a\""},
      {{"", "b"}, false, "\"\", \"b\""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(c.expected, values_of(c.values).toString(c.escape));
  }
}

// size() counts insertions, not distinct texts, so a, b, a gives 3.
TEST(AcceptedValuesTest, DuplicatesAreKeptInOrderButAnsweredOnce) {
  AcceptedValues values = values_of({"a", "b", "a"});
  EXPECT_EQ(3u, values.size());
  EXPECT_EQ((std::vector<std::string>{"a", "b", "a"}), values.values());
  EXPECT_TRUE(values.contains("a"));
  EXPECT_TRUE(values.contains("b"));
}

// "ab" is longer than one stored value and a prefix of the other, so a match on beginnings in
// either direction would show up here. The empty text is found only where it was inserted.
TEST(AcceptedValuesTest, ContainsComparesWholeTextCaseSensitively) {
  AcceptedValues values = values_of({"a", "abc"});
  EXPECT_FALSE(values.contains("A"));
  EXPECT_FALSE(values.contains("ab"));
  EXPECT_FALSE(values.contains(""));
  EXPECT_FALSE(values_of({}).contains(""));
  EXPECT_TRUE(values_of({""}).contains(""));
}

// The requirement has three states. A new record has none set and still counts as required, which
// is why helpers that want an optional option must set requirement to false themselves.
TEST(ModelStartState, NewRecordHasConstructorValues) {
  argwright_option opt;
  EXPECT_EQ(0, opt.short_name);
  EXPECT_EQ(ARG_NO, opt.arg_type);
  EXPECT_EQ(FlagState::Unset, opt.flag_state);
  EXPECT_TRUE(opt.required());
  EXPECT_FALSE(opt.requirement.has_value());
  EXPECT_FALSE(opt.arg_var);
  EXPECT_FALSE(opt.default_value);
  EXPECT_EQ(nullptr, opt.accepted_values);
}

// Records are made and dropped in any order, more of them than one block
// of storage holds: each live record has storage of its own, and storage
// taken again holds a new record.
TEST(ModelStartState, RecordsMadeAndDroppedInAnyOrder) {
  std::vector<std::unique_ptr<argwright_option>> records;
  // The fields are checked before the name is written, so contents left over from a dropped record
  // would be noticed. The name carries the record's index in the vector, which lets the final loop
  // tell whether each record still holds its own text.
  auto make = [&records](size_t count) {
    for (size_t i = 0; i < count; ++i) {
      records.push_back(std::make_unique<argwright_option>());
      EXPECT_FALSE(records.back()->long_name);
      EXPECT_EQ(FlagState::Unset, records.back()->flag_state);
      records.back()->long_name = "r" + std::to_string(records.size() - 1);
    }
  };
  make(1200);
  // Drops the 600 records at even indexes, so that the gaps lie between live neighbours. The
  // vector keeps its null entries and its size, and the next names therefore go on at r1200.
  for (size_t i = 0; i < records.size(); i += 2) records[i].reset();
  // 700 is more than the 600 dropped, so reused storage alone cannot serve all of them.
  make(700);
  std::set<const argwright_option *> seen;
  for (size_t i = 0; i < records.size(); ++i) {
    if (!records[i]) continue;
    const argwright_option *record = records[i].get();
    // The insertion fails if two live records have the same address.
    EXPECT_TRUE(seen.insert(record).second) << i;
    EXPECT_EQ(0u, reinterpret_cast<std::uintptr_t>(record) %
                      alignof(argwright_option));
    EXPECT_EQ("r" + std::to_string(i), record->long_name.value_or(""));
  }
  // 1200 made, 600 dropped and 700 made again leave 1300 alive.
  EXPECT_EQ(1300u, seen.size());
}

// Every field is first moved away from its start value, since a field that already held it would
// pass even if the release skipped it. A new global of the model needs a line in both halves of
// this test.
TEST(ModelStartState, FreeResetsEveryGlobal) {
  auto opt = std::make_unique<argwright_option>();
  opt->long_name = "x";
  argwright_model.options.push_back(std::move(opt));
  argwright_add_group(argwright_model, "g", std::string("d"), 1);
  argwright_add_mode(argwright_model, "m", std::nullopt);
  argwright_define_package(argwright_model, "p");
  argwright_define_version(argwright_model, "1");
  argwright_define_purpose(argwright_model, "pu");
  argwright_define_description(argwright_model, "de");
  argwright_define_usage(argwright_model, "us");
  argwright_define_versiontext(argwright_model, "vt");
  argwright_set_section(argwright_model, "s", std::string("sd"));
  argwright_set_text(argwright_model, std::string("t"));
  argwright_set_args(argwright_model, std::string("--no-help"));
  argwright_model.default_to_optional = true;
  argwright_model.input_filename = "in.awr";
  argwright_count_line = 42;
  argwright_model.no_help_given = true;
  argwright_model.no_version_given = true;

  argwright_free();

  EXPECT_TRUE(argwright_model.options.empty());
  EXPECT_TRUE(argwright_model.groups.empty());
  EXPECT_TRUE(argwright_model.modes.empty());
  // The texts must be absent, not merely empty, because the two are different states of an
  // OptText.
  for (const OptText *text :
       {&argwright_model.package, &argwright_model.version,
        &argwright_model.purpose, &argwright_model.description,
        &argwright_model.usage, &argwright_model.versiontext,
        &argwright_model.current_section, &argwright_model.current_section_desc,
        &argwright_model.current_text, &argwright_model.current_args,
        &argwright_model.input_filename})
    EXPECT_FALSE(text->has_value());
  EXPECT_FALSE(argwright_model.default_to_optional);
  // Lines are counted from one, so the start value is 1 and not 0.
  EXPECT_EQ(1, argwright_count_line);
  EXPECT_FALSE(argwright_model.no_help_given);
  EXPECT_FALSE(argwright_model.no_version_given);
}

// The reader's state belongs to the model too: after a release, a new
// spec is read as if nothing had been read before.
TEST(ModelStartState, FreeStartsTheSpecReaderOver) {
  ASSERT_EQ(0, parse_spec("package \"a\"\noption \"x\" x \"d\" flag off\n")
                   .result);
  argwright_free();
  // The spec above took both the long name and the letter; after the release neither may be
  // reported as taken.
  EXPECT_EQ(RES_OK, argwright_has_option(argwright_model, "x", 'x'));

  // parse_spec releases the model itself before reading.
  ParseRun second = parse_spec("package \"b\"\ntext \"t\"\n");
  EXPECT_EQ(0, second.result);
  EXPECT_EQ("", second.errors);
  EXPECT_EQ("b", argwright_model.package.value_or(""));
  EXPECT_EQ("t", argwright_model.current_text.value_or(
                     ""));  // no option to append it to

  // The second quote is missing, so the input ends inside a string and after a line break. That
  // leaves the scanner with an open string and a moved line counter for the release to undo.
  SpecInput input("option \"open\nmore");
  scanner_reset(input.get());
  // Tokens are of no interest here; reading to the end is what brings the scanner into the
  // unfinished state.
  while (yylex() != TK_END) {
  }
  ASSERT_TRUE(scanner_in_string());
  argwright_free();
  EXPECT_FALSE(scanner_in_string());
  EXPECT_EQ(1, argwright_count_line);
  EXPECT_EQ(0, tokenpos);
  EXPECT_STREQ("", linebuf);
  EXPECT_EQ(nullptr, yytext);
  EXPECT_EQ("", scanner_word_at_token());
}

}  // namespace
