#include <gtest/gtest.h>

#include "generator/c_text.h"

TEST(CText, LiteralBodies) {
  struct Case {
    const char *in;
    const char *out;
  } cases[] = {
      {"plain", "plain"},
      {"two\nlines", "two\\nlines"},
      {"say \"hi\"", "say \\\"hi\\\""},
      {"kept \\\" escape", "kept \\\" escape"},
      {"even \\\\\" quote", "even \\\\\\\" quote"},
      {"tail \\", "tail \\\\"},
      // Quotes and backslash runs next to each other and at the ends.
      {"\"\"", "\\\"\\\""},
      {"odd \\\\\\\" run", "odd \\\\\\\" run"},
      {"a\\\\\\\\ b\"", "a\\\\\\\\ b\\\""},
      {"three \\\\\\", "three \\\\\\\\"},
      {"esc \\n stays", "esc \\n stays"},
      // The inputs are written with \? so this file holds no trigraph.
      {"what?\?!", "what?\\?!"},
      {"a?\?/", "a?\\?/"},
      {"?\?\?=", "??\\?="},
      {"?? not one", "?? not one"},
      {"??\"", "??\\\""},
      {"?) alone", "?) alone"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(c_literal_body(c.in), c.out) << c.in;
    // Appended to a text ending in "??": only what is appended is looked
    // at for trigraphs, as it is a literal body of its own.
    std::string out = "x??";
    append_c_literal_body(out, c.in);
    EXPECT_EQ(out, "x??" + std::string(c.out)) << c.in;
  }
}

TEST(CText, CommentBodies) {
  struct Case {
    const char *in;
    const char *out;
  } cases[] = {
      {"argwright -i a.awr ", "argwright -i a.awr "},
      {"x */ y */", "x * / y * /"},
      {"**/", "** /"},
      {"a /* b", "a / * b"},
      {"/*/", "/ * /"},
      {"*/*", "* / *"},
      {"// line", "// line"},
      {"a?\?/\nb", "a?\\?/\nb"},
      {"?\?= ??", "?\\?= ??"},
      {"say \"hi\"", "say \"hi\""},
  };
  for (const Case &c : cases) EXPECT_EQ(c_comment_body(c.in), c.out) << c.in;
}

TEST(CText, StrayBackslashesAreDoubled) {
  struct Case {
    const char *in;
    const char *out;
  } cases[] = {
      // Valid escapes are kept as written.
      {"\\n\\t\\a\\b\\f\\v\\r\\'\\\"\\?\\\\", "\\n\\t\\a\\b\\f\\v\\r\\'\\\"\\?\\\\"},
      {"\\0 \\101 \\1234 \\377", "\\0 \\101 \\1234 \\377"},
      {"\\x41 \\x0041 \\xfF", "\\x41 \\x0041 \\xfF"},
      {"\\u00e9 \\U0001F600 \\u0024", "\\u00e9 \\U0001F600 \\u0024"},
      // Backslashes that start none are doubled.
      {"\\q \\8 \\9 \\e", "\\\\q \\\\8 \\\\9 \\\\e"},
      {"a\\ b", "a\\\\ b"},
      {"end\\", "end\\\\"},
      {"\\x \\xg", "\\\\x \\\\xg"},
      {"\\x100 \\x41BC", "\\\\x100 \\\\x41BC"},
      {"\\400 \\777", "\\\\400 \\\\777"},
      {"\\u00 \\u0041 \\ud800 \\U00110000", "\\\\u00 \\\\u0041 \\\\ud800 \\\\U00110000"},
      // A doubled backslash is kept, so the text after it is plain.
      {"\\\\q", "\\\\q"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(double_stray_backslashes(c.in), c.out) << c.in;
    // Writing it again changes nothing.
    EXPECT_EQ(double_stray_backslashes(c.out), c.out) << c.in;
  }
}

TEST(CText, LiteralsDecodeAsTheCompilerReadsThem) {
  struct Case {
    std::string body;
    std::string bytes;
  } cases[] = {
      {"plain %d", "plain %d"},
      {"\\n\\t\\a\\b\\f\\v\\r", "\n\t\a\b\f\v\r"},
      {"\\'\\\"\\?\\\\", "'\"?\\"},
      {"\\101\\1234\\0x", std::string("AS4\0x", 5)},
      {"\\x41\\x4a\\x0042", "AJB"},
      {"\\u00e9\\U0001F600\\u20AC", "\xC3\xA9\xF0\x9F\x98\x80\xE2\x82\xAC"},
      {"what?\\?!", "what?\?!"},
      {"\\\\q \\\\x41", "\\q \\x41"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(decode_c_literal(c.body), c.bytes) << c.body;
}

TEST(CText, LiteralLimitCountsTheCompiledCharacters) {
  const std::string fits(kLongestPortableLiteral, 'x');
  struct Case {
    std::string prefix, body;
    bool exceeds;
  } cases[] = {
      {"", fits, false},
      {"", fits + "y", true},
      // Escapes count as the bytes they stand for.
      {"", fits.substr(2) + "\\n", false},
      {"", fits.substr(4) + "\\303\\251\\u00e9", false},
      {"", fits.substr(4) + "\\303\\251\\u00e9\\t", true},
      // A stray backslash is doubled: it stays one character.
      {"", fits.substr(1) + "\\", false},
      {"Usage: ", fits.substr(7), false},
      {"Usage: ", fits.substr(6), true},
  };
  for (const Case &c : cases)
    EXPECT_EQ(exceeds_literal_limit(c.prefix, c.body), c.exceeds)
        << c.prefix.size() << " + " << c.body.size();
}

TEST(CText, CharArrayInitializerHoldsTheCompiledBytes) {
  struct Case {
    const char *prefix, *body, *initializer;
  } cases[] = {
      {"", "", "0"},
      {"U: ", "a", "'U', ':', ' ', 'a', 0"},
      {"", "q\\\"'\\\\", "'q', '\"', '\\'', '\\\\', 0"},
      {"", "\\t\\n\\303\\u00e9",
       "'\\011', '\\012', '\\303', '\\303', '\\251', 0"},
      // A NUL stays, as in the literal; trigraphs cannot form.
      {"", "a\\0b?\?!", "'a', '\\000', 'b', '?', '?', '!', 0"},
      {"", "abcdefghijklm",
       "'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l',\n"
       "'m', 0"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(char_array_initializer(c.prefix, c.body), c.initializer)
        << c.body;
}
