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
      {"esc \\n stays", "esc \\n stays"},
      // The inputs are written with \? so this file holds no trigraph.
      {"what?\?!", "what?\\?!"},
      {"a?\?/", "a?\\?/"},
      {"?\?\?=", "??\\?="},
      {"?? not one", "?? not one"},
      {"??\"", "??\\\""},
  };
  for (const Case &c : cases) EXPECT_EQ(c_literal_body(c.in), c.out) << c.in;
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
