// The table of first values by text behind the option index and the
// identifier checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text_table.h"

namespace {

// Texts kept by the test, stored in the table by their positions.
struct Texts {
  std::vector<std::string> list;
  const std::string &operator()(size_t i) const { return list.at(i); }
};

// Enough texts to grow the table through several rehashes.
Texts many_texts(size_t count) {
  Texts texts;
  for (size_t i = 0; i < count; ++i)
    texts.list.push_back("option-" + std::to_string(i));
  return texts;
}

TEST(TextTableTest, FirstValueStaysUnlessAssigned) {
  const Texts texts{{"a", "a", "b"}};
  TextTable table;
  EXPECT_EQ(TextTable::npos, table.find("a", texts));
  EXPECT_EQ(TextTable::npos, table.insert(texts(0), 0, texts));
  EXPECT_EQ(0u, table.insert(texts(1), 1, texts));
  EXPECT_EQ(0u, table.find("a", texts));
  table.assign("a", 1, texts);
  EXPECT_EQ(1u, table.find("a", texts));
  table.assign("b", 2, texts);
  EXPECT_EQ(2u, table.find("b", texts));
  EXPECT_EQ(2u, table.size());
}

// Texts that are prefixes of each other, empty or holding a NUL are all
// different texts.
TEST(TextTableTest, WholeTextsAreCompared) {
  const Texts texts{{"", "a", "ab", "abc", std::string("a\0b", 3),
                     std::string("a\0", 2), "A", "b", "abcdefgh",
                     "abcdefghi", "abcdefgi"}};
  TextTable table;
  for (size_t i = 0; i < texts.list.size(); ++i)
    EXPECT_EQ(TextTable::npos, table.insert(texts(i), i, texts)) << i;
  for (size_t i = 0; i < texts.list.size(); ++i)
    EXPECT_EQ(i, table.find(texts(i), texts));
  EXPECT_EQ(TextTable::npos, table.find("abcd", texts));
  EXPECT_EQ(TextTable::npos, table.find("abcdefghj", texts));
}

TEST(TextTableTest, KeepsEveryTextThroughGrowth) {
  const Texts texts = many_texts(5000);
  TextTable grown;
  TextTable reserved;
  reserved.reserve(texts.list.size());
  for (size_t i = 0; i < texts.list.size(); ++i) {
    ASSERT_EQ(TextTable::npos, grown.insert(texts(i), i, texts));
    ASSERT_EQ(TextTable::npos, reserved.insert(texts(i), i, texts));
  }
  for (size_t i = 0; i < texts.list.size(); ++i) {
    ASSERT_EQ(i, grown.find(texts(i), texts));
    ASSERT_EQ(i, reserved.find(texts(i), texts));
  }
  EXPECT_EQ(TextTable::npos, grown.find("option-5000", texts));
}

// After the last entry is removed every other one is still found, and the
// removed text can be stored again.
TEST(TextTableTest, RemoveLastLeavesTheOthersReachable) {
  for (size_t count : {1u, 2u, 9u, 700u}) {
    SCOPED_TRACE(count);
    const Texts texts = many_texts(count);
    TextTable table;
    for (size_t i = 0; i < count; ++i) table.insert(texts(i), i, texts);
    table.remove_last();
    EXPECT_EQ(count - 1, table.size());
    EXPECT_EQ(TextTable::npos, table.find(texts(count - 1), texts));
    for (size_t i = 0; i + 1 < count; ++i)
      ASSERT_EQ(i, table.find(texts(i), texts)) << texts(i);
    EXPECT_EQ(TextTable::npos, table.insert(texts(count - 1), count - 1, texts));
    EXPECT_EQ(count - 1, table.find(texts(count - 1), texts));
  }
}

// Positions move back when texts are put in front of the caller's list.
TEST(TextTableTest, ShiftValuesMovesEveryValue) {
  Texts texts{{"a", "b"}};
  TextTable table;
  table.insert("a", 0, texts);
  table.insert("b", 1, texts);
  texts.list.insert(texts.list.begin(), "c");
  table.shift_values(1);
  EXPECT_EQ(TextTable::npos, table.insert("c", 0, texts));
  EXPECT_EQ(0u, table.find("c", texts));
  EXPECT_EQ(1u, table.find("a", texts));
  EXPECT_EQ(2u, table.find("b", texts));
}

}  // namespace
