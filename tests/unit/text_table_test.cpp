// The table of first values by text behind the option index and the
// identifier checks.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "text_table.h"

namespace {

using Table = TextTable<std::string>;

// Enough texts to grow the table through several rehashes.
std::vector<std::string> many_texts(size_t count) {
  std::vector<std::string> texts;
  for (size_t i = 0; i < count; ++i)
    texts.push_back("option-" + std::to_string(i));
  return texts;
}

TEST(TextTableTest, FirstValueStaysUnlessAssigned) {
  Table table;
  EXPECT_EQ(Table::npos, table.find("a"));
  EXPECT_EQ(Table::npos, table.insert("a", 1));
  EXPECT_EQ(1u, table.insert("a", 2));
  EXPECT_EQ(1u, table.find("a"));
  table.assign("a", 3);
  EXPECT_EQ(3u, table.find("a"));
  table.assign("b", 4);
  EXPECT_EQ(4u, table.find("b"));
  EXPECT_EQ(2u, table.size());
}

// Texts that are prefixes of each other, empty or holding a NUL are all
// different texts.
TEST(TextTableTest, WholeTextsAreCompared) {
  const std::vector<std::string> texts = {
      "", "a", "ab", "abc", std::string("a\0b", 3), std::string("a\0", 2),
      "A", "b"};
  Table table;
  for (size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(Table::npos, table.insert(texts[i], i)) << i;
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(i, table.find(texts[i]));
  EXPECT_EQ(Table::npos, table.find("abcd"));
}

TEST(TextTableTest, KeepsEveryTextThroughGrowth) {
  const std::vector<std::string> texts = many_texts(5000);
  Table grown;
  Table reserved;
  reserved.reserve(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    ASSERT_EQ(Table::npos, grown.insert(texts[i], i));
    ASSERT_EQ(Table::npos, reserved.insert(texts[i], i));
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    ASSERT_EQ(i, grown.find(texts[i]));
    ASSERT_EQ(i, reserved.find(texts[i]));
  }
  EXPECT_EQ(Table::npos, grown.find("option-5000"));
}

// The table holds copies: the caller's texts may change afterwards.
TEST(TextTableTest, StringTableKeepsItsOwnCopies) {
  std::string text = "first";
  Table table;
  table.insert(text, 7);
  text = "other";
  EXPECT_EQ(7u, table.find("first"));
  EXPECT_EQ(Table::npos, table.find("other"));
}

TEST(TextTableTest, ViewTableLooksUpTheCallersTexts) {
  const std::vector<std::string> texts = many_texts(100);
  TextTable<std::string_view> table;
  for (size_t i = 0; i < texts.size(); ++i) table.insert(texts[i], i);
  EXPECT_EQ(42u, table.find("option-42"));
  EXPECT_EQ(3u, table.insert(texts[3], 99));
}

// After the last text is removed every other one is still found, and the
// removed one can be stored again.
TEST(TextTableTest, RemoveLastLeavesTheOthersReachable) {
  for (size_t count : {1u, 2u, 9u, 700u}) {
    SCOPED_TRACE(count);
    const std::vector<std::string> texts = many_texts(count);
    Table table;
    for (size_t i = 0; i < texts.size(); ++i) table.insert(texts[i], i);
    table.remove_last();
    EXPECT_EQ(count - 1, table.size());
    EXPECT_EQ(Table::npos, table.find(texts.back()));
    for (size_t i = 0; i + 1 < texts.size(); ++i)
      ASSERT_EQ(i, table.find(texts[i])) << texts[i];
    EXPECT_EQ(Table::npos, table.insert(texts.back(), 5));
    EXPECT_EQ(5u, table.find(texts.back()));
  }
}

TEST(TextTableTest, ShiftValuesMovesEveryValue) {
  Table table;
  table.insert("a", 0);
  table.insert("b", 4);
  table.shift_values(3);
  EXPECT_EQ(3u, table.find("a"));
  EXPECT_EQ(7u, table.find("b"));
  EXPECT_EQ(Table::npos, table.find("c"));
}

}  // namespace
