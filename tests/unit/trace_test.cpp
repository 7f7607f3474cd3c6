/*
 * Checks how origin comments are woven into generated C++ text as it passes through a stream
 * buffer. A helper feeds in text one line at a time with a new origin for each, and the results
 * are compared exactly. The last test goes through the session and macro instead, with an
 * environment variable as the switch.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "skels/trace.h"

namespace {

using skels::trace::Tracer;

// Writes each line of text through a Tracer, with the origin t.tmpl:N set
// before line N.
std::string traced(const std::string &text) {
  std::ostringstream out;
  Tracer tracer(out.rdbuf());
  std::ostream stream(&tracer);
  unsigned line = 1;
  size_t begin = 0;
  while (begin < text.size()) {
    size_t end = text.find('\n', begin);
    // Keeps the newline in the piece; a last line without one runs to the end, so "a;\nb" is sent
    // as "a;\n", then "b".
    end = end == std::string::npos ? text.size() : end + 1;
    tracer.origin("t.tmpl", line++);
    stream << text.substr(begin, end - begin);
    begin = end;
  }
  stream.flush();
  return out.str();
}

TEST(Tracer, CommentsOnlyWhereCodeBeginsALine) {
  struct Case {
    const char *text;
    const char *expected;
  } cases[] = {
      {"a;\n  b;\n", "/* t.tmpl:1 */ a;\n  /* t.tmpl:2 */ b;\n"},
      {"a;\n\n   \nb;", "/* t.tmpl:1 */ a;\n\n   \n/* t.tmpl:4 */ b;"},
      {"/* one\n two */ x;\ny;",
       "/* t.tmpl:1 */ /* one\n two */ x;\n/* t.tmpl:3 */ y;"},
      {"/*/ still\n*/\nz;", "/* t.tmpl:1 */ /*/ still\n*/\n/* t.tmpl:3 */ z;"},
      {"// a \\\nb\nc;", "/* t.tmpl:1 */ // a \\\nb\n/* t.tmpl:3 */ c;"},
      {"s = \"a\\\nb\";\nt;", "/* t.tmpl:1 */ s = \"a\\\nb\";\n/* t.tmpl:3 */ t;"},
      {"s = \"\\\\\";\nt;", "/* t.tmpl:1 */ s = \"\\\\\";\n/* t.tmpl:2 */ t;"},
      {"c = '\"';\nd;", "/* t.tmpl:1 */ c = '\"';\n/* t.tmpl:2 */ d;"},
      {"#define X \\\n  1\n", "/* t.tmpl:1 */ #define X \\\n  /* t.tmpl:2 */ 1\n"},
  };
  for (const Case &c : cases) EXPECT_EQ(traced(c.text), c.expected) << c.text;
}

TEST(Tracer, OneCommentPerOriginAndNoneForUnknown) {
  std::ostringstream out;
  Tracer tracer(out.rdbuf());
  std::ostream stream(&tracer);
  tracer.origin("src/x.cpp", 7);
  stream << "a;\nb;\n";
  tracer.origin(nullptr, 0);
  stream << "c;\n";
  stream.flush();
  EXPECT_EQ(out.str(), "/* src/x.cpp:7 */ a;\nb;\nc;\n");
}

TEST(Tracer, OffWithoutTheVariable) {
  std::ostringstream out;
  {
    // Drops any value inherited from the environment, which could turn tracing on here.
    unsetenv("ARGWRIGHT_TRACE");
    skels::trace::Session session(out);
    EXPECT_EQ(skels::trace::tracer_of(out), nullptr);
    ARGWRIGHT_TRACE_HERE(out);
    out << "a;\n";
  }
  EXPECT_EQ(out.str(), "a;\n");
  {
    setenv("ARGWRIGHT_TRACE", "1", 1);
    skels::trace::Session session(out);
    ARGWRIGHT_TRACE_HERE(out);
    out << "b;\n";
    unsetenv("ARGWRIGHT_TRACE");
  }
  EXPECT_EQ(out.str().substr(0, 3), "a;\n");
  // Matches the path without its line number, which shifts as this source is edited.
  EXPECT_NE(out.str().find("tests/unit/trace_test.cpp:"), std::string::npos)
      << out.str();
}

}  // namespace
