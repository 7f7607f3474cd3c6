#include "spec/scanner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "model.h"
#include "spec/words.h"
#include "spec_test_util.h"

namespace {

// A keyword token by its word; a token that several words give (yes and
// required) by the first of them in capitals.
std::string token_name(int code) {
  if (code == TK_INVALID) return "INVALID";
  std::vector<std::string> words;
  for (const SpecWord &word : kSpecWords)
    if (word.token == code) words.push_back(word.text);
  if (words.size() == 1) return words.front();
  if (words.size() > 1) {
    std::string name = words.front();
    for (char &c : name) c = static_cast<char>(std::toupper(c));
    return name;
  }
  if (code > 0 && code < 256) return std::string("'") + char(code) + "'";
  return "?" + std::to_string(code);
}

// One token as text: keywords by name, valued tokens with their value.
std::string render(int code) {
  switch (code) {
    case TK_ARGTYPE:
      return "ARGTYPE(" + std::to_string(static_cast<int>(yylval.argtype)) +
             ")";
    case TK_CHAR: return std::string("CHAR(") + yylval.chr + ")";
    case TK_STRING: return "STRING(" + yylval.text + ")";
    case TK_NUMBER: return "NUMBER(" + yylval.text + ")";
  }
  return token_name(code);
}

class ScannerTest : public ::testing::Test {
 protected:
  // Runs before the fixture's members are destroyed, so the scanner is reset while input_ still
  // exists.
  void TearDown() override { scanner_reset(nullptr); }

  void start(const std::string &text) {
    // Replacing input_ destroys the previous SpecInput, so the reset must follow before anything
    // is scanned.
    input_ = std::make_unique<SpecInput>(text);
    scanner_reset(input_->get());
  }

  // All tokens up to the end of input, joined by blanks.
  std::string scan_all(const std::string &text) {
    start(text);
    std::string out;
    // TK_END is consumed here and not rendered; input without tokens gives an empty string.
    for (int code = yylex(); code != TK_END; code = yylex()) {
      if (!out.empty()) out += ' ';
      out += render(code);
    }
    return out;
  }

  std::unique_ptr<SpecInput> input_;
};

// Some words share a code: "yes" and "required" both give YES, "no" and "optional" both give NO.
TEST_F(ScannerTest, EveryKeywordAndTypeWord) {
  struct Case {
    const char *text;
    const char *tokens;
  } cases[] = {
      {"string int short long float double longdouble longlong enum",
       "ARGTYPE(2) ARGTYPE(3) ARGTYPE(4) ARGTYPE(5) ARGTYPE(6) ARGTYPE(7) "
       "ARGTYPE(8) ARGTYPE(9) ARGTYPE(10)"},
      {"package version groupoption modeoption option",
       "package version groupoption modeoption option"},
      {"yes required no optional", "YES YES NO NO"},
      {"flag on off purpose description usage default typestr",
       "flag on off purpose description usage default typestr"},
      {"group groupdesc defgroup mode modedesc defmode multiple",
       "group groupdesc defgroup mode modedesc defmode multiple"},
      {"argoptional sectiondesc section values hidden dependon details",
       "argoptional sectiondesc section values hidden dependon details"},
      {"text versiontext args", "text versiontext args"},
  };
  for (const Case &c : cases) EXPECT_EQ(scan_all(c.text), c.tokens) << c.text;
}

// Longest match without word boundaries, case sensitivity, and the single
// characters of main mode.
TEST_F(ScannerTest, MainModeMatching) {
  // The longest keyword wins and the rest is scanned afresh: "optionally" matches "optional" (NO)
  // rather than "option", leaving l and y. "longd" falls back to "long" because "longdouble" is
  // incomplete. In the case with "@ ; \"" the quote opens a string that never closes, so it adds
  // no token.
  struct Case {
    const char *text;
    const char *tokens;
  } cases[] = {
      {"longlong", "ARGTYPE(9)"},
      {"long long", "ARGTYPE(5) ARGTYPE(5)"},
      {"longdoublex", "ARGTYPE(8) CHAR(x)"},
      {"longd", "ARGTYPE(5) CHAR(d)"},
      {"stringx", "ARGTYPE(2) CHAR(x)"},
      {"optionx", "option CHAR(x)"},
      {"optionally", "NO CHAR(l) CHAR(y)"},
      // No keyword starts at the capital, but "on" is found at its end.
      {"Option", "CHAR(O) CHAR(p) CHAR(t) CHAR(i) on"},
      {"Yes", "CHAR(Y) CHAR(e) CHAR(s)"},
      {"versiontext version", "versiontext version"},
      {"groupdescgroup", "groupdesc group"},
      {"modeoptions", "modeoption CHAR(s)"},
      {"sectiondes", "section CHAR(d) CHAR(e) CHAR(s)"},
      {"nooff", "NO off"},
      {"-", "CHAR(-)"},
      {"12", "CHAR(1) CHAR(2)"},
      {"? Z", "CHAR(?) CHAR(Z)"},
      {"= , ==", "'=' ',' '=' '='"},
      {"a_b", "CHAR(a) INVALID CHAR(b)"},
      {"@ ; \"", "INVALID INVALID"},
      {"flag # option yes\non", "flag on"},
      {"on\r\noff\r", "on off"},
      {"\t on \t\t off", "on off"},
      {"\xff\x80", "INVALID INVALID"},
  };
  // Keywords are compared one way when at least 16 characters have been
  // read and another way near the end of the input: each case is scanned
  // at the end and again followed by a comment line.
  const std::string tail = "\n# " + std::string(20, 'c');
  // The tail adds no tokens of its own: its line break ends a comment opened by the case, and the
  // rest is a comment itself.
  for (const Case &c : cases) {
    EXPECT_EQ(scan_all(c.text), c.tokens) << c.text;
    EXPECT_EQ(scan_all(c.text + tail), c.tokens) << c.text << " + tail";
  }
  // The explicit length of 6 keeps the zero byte in the text; a plain C string would end after
  // "on".
  EXPECT_EQ(scan_all(std::string("on\0off", 6)), "on INVALID off");
}

// After '(' digits join into a NUMBER, '-' is a token of its own, and blanks, letters or a second
// '(' are INVALID. The ')' returns to main mode, so in "(007)007" the last three digits come out
// as separate CHARs. A comment still runs to the end of the line and can swallow the ')'. A
// parenthesis inside a string does not switch modes.
TEST_F(ScannerTest, BoundsMode) {
  struct Case {
    const char *text;
    const char *tokens;
  } cases[] = {
      {"multiple (2-15)", "multiple '(' NUMBER(2) '-' NUMBER(15) ')'"},
      {"(-4)", "'(' '-' NUMBER(4) ')'"},
      {"( 3)", "'(' INVALID NUMBER(3) ')'"},
      {"(\t3)", "'(' INVALID NUMBER(3) ')'"},
      {"(3 \r#note )", "'(' NUMBER(3) INVALID"},
      {"(a,=\"?)", "'(' INVALID INVALID INVALID INVALID INVALID ')'"},
      {"(007)007", "'(' NUMBER(007) ')' CHAR(0) CHAR(0) CHAR(7)"},
      {"((1)", "'(' INVALID NUMBER(1) ')'"},
      {"(3", "'(' NUMBER(3)"},
      {"\"(\" (", "STRING(() '('"},
  };
  for (const Case &c : cases) EXPECT_EQ(scan_all(c.text), c.tokens) << c.text;
}

// Inside bounds a line break is a bad token, counted like any line break.
TEST_F(ScannerTest, LineBreakInsideBounds) {
  // Capturing starts before the scan so that the last check can prove nothing was echoed; by
  // default a flex scanner copies unmatched text to stdout.
  testing::internal::CaptureStdout();
  start("(2\n-3)");
  EXPECT_EQ(yylex(), '(');
  EXPECT_EQ(yylex(), TK_NUMBER);
  EXPECT_EQ(yylex(), TK_INVALID);
  EXPECT_STREQ(yytext, "");
  // The count, the line copy and the column have already moved to the second line when the bad
  // token is returned.
  EXPECT_EQ(argwright_count_line, 2);
  EXPECT_STREQ(linebuf, "-3)");
  EXPECT_EQ(tokenpos, 0);
  EXPECT_EQ(yylex(), '-');
  EXPECT_EQ(tokenpos, 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// Backslash-n becomes a line break and a backslash before a real line break removes both. Other
// escapes keep their backslash, and a quote directly after a backslash stays in the text. The
// fields are std::string, with explicit lengths in the last case, so that a zero byte survives.
TEST_F(ScannerTest, StringContents) {
  struct Case {
    std::string text;
    std::string contents;
  } cases[] = {
      {R"("plain text")", "plain text"},
      {R"("a\nb")", "a\nb"},
      {R"("\\n")", R"(\\n)"},
      {"\"join\\\nlines\"", "joinlines"},
      {R"("say \"hi\"")", R"(say \"hi\")"},
      {R"("a\\"b")", R"(a\\"b)"},
      {R"("tab\t and \x")", R"(tab\t and \x)"},
      {"\"two\n\nbreaks\"", "two\n\nbreaks"},
      {"\"cr\r\"", "cr\r"},
      {"\"( # option yes)\"", "( # option yes)"},
      {"\"\"", ""},
      {std::string("\"a\0b\"", 5), std::string("a\0b", 3)},
  };
  for (const Case &c : cases) {
    start(c.text);
    ASSERT_EQ(yylex(), TK_STRING) << c.text;
    EXPECT_EQ(yylval.text, c.contents) << c.text;
    // yytext holds just the closing quote, the last piece matched; the contents are in
    // yylval.text.
    EXPECT_STREQ(yytext, "\"") << c.text;
    EXPECT_EQ(yylex(), TK_END) << c.text;
  }
}

// The empty string between two others would show text carried over from the one before it.
TEST_F(ScannerTest, StringsFollowEachOtherWithoutLeftovers) {
  EXPECT_EQ(scan_all(R"("one" "" "two"x)"), "STRING(one) STRING() STRING(two) CHAR(x)");
}

// tokenpos is the column just after the latest token. A tab counts eight here, so "\toption" gives
// 8 + 6 = 14. Carriage returns, comments and INVALID characters count nothing: "@@ on" gives 0 + 0
// + 1 + 2 = 3. In a string, backslash-n counts one, but an escaped quote counts two. A line break
// starts again from zero.
TEST_F(ScannerTest, ColumnsOnTheCurrentLine) {
  struct Case {
    std::string text;
    int tokens;  // how many tokens to read
    int tokenpos;
  } cases[] = {
      {"\toption", 1, 14},
      {"\t\toption", 1, 22},
      {"   on", 1, 5},
      {"on\r # c", 2, 3},
      {"on\r off", 2, 6},
      {"=,(", 3, 3},
      {"(12-3)", 5, 6},
      {"x \"ab\"", 2, 6},
      {R"("\n")", 1, 3},
      {R"("\\n")", 1, 4},
      {R"("\"")", 1, 4},
      {"@@ on", 3, 3},
      {"on\n  off", 2, 5},
  };
  for (const Case &c : cases) {
    start(c.text);
    for (int i = 0; i < c.tokens; ++i) yylex();
    EXPECT_EQ(tokenpos, c.tokenpos) << c.text;
  }
}

TEST_F(ScannerTest, LineCountAndLineCopy) {
  start("flag\n  on # c\noff");
  EXPECT_EQ(yylex(), TK_FLAG);
  EXPECT_EQ(argwright_count_line, 1);
  // linebuf is filled when a line break is read, with the line that follows, so it is still empty
  // on the first line.
  EXPECT_STREQ(linebuf, "");
  EXPECT_EQ(yylex(), TK_ON);
  EXPECT_EQ(argwright_count_line, 2);
  EXPECT_STREQ(linebuf, "  on # c");
  EXPECT_EQ(yylex(), TK_OFF);
  EXPECT_EQ(argwright_count_line, 3);
  EXPECT_STREQ(linebuf, "off");
  EXPECT_EQ(yylex(), TK_END);
  EXPECT_STREQ(yytext, "");
}

TEST_F(ScannerTest, StringOverSeveralLines) {
  start("on\n\"first\nsecond\\\nthird\" off");
  yylex();
  ASSERT_EQ(yylex(), TK_STRING);
  EXPECT_EQ(yylval.text, "first\nsecondthird");
  // Three line breaks were passed, two of them inside the string, and the escaped one counts too.
  // The copy is empty after such breaks, while the column restarts: "third" and its quote make 6,
  // and " off" brings it to 10.
  EXPECT_EQ(argwright_count_line, 4);
  EXPECT_STREQ(linebuf, "");
  EXPECT_EQ(tokenpos, 6);
  EXPECT_EQ(yylex(), TK_OFF);
  EXPECT_EQ(tokenpos, 10);
}

TEST_F(ScannerTest, LineCopyIsTruncated) {
  std::string long_line(3000, 'x');
  start("on\n" + long_line);
  yylex();
  yylex();
  // The copy stops at 1023 characters, however long the line is.
  EXPECT_EQ(std::string(linebuf), long_line.substr(0, 1023));
}

TEST_F(ScannerTest, OptionKeywordsRecordTheirLine) {
  start("\n\noption\n groupoption on\nmodeoption");
  // Cleared first, so that the 3 below must come from scanning the option keyword after two line
  // breaks.
  yylloc.first_line = 0;
  EXPECT_EQ(yylex(), TK_OPTION);
  EXPECT_EQ(yylloc.first_line, 3);
  EXPECT_EQ(yylex(), TK_GROUPOPTION);
  EXPECT_EQ(yylloc.first_line, 4);
  EXPECT_EQ(yylex(), TK_ON);
  EXPECT_EQ(yylloc.first_line, 4);
  EXPECT_EQ(yylex(), TK_MODEOPTION);
  EXPECT_EQ(yylloc.first_line, 5);
}

// The texts end in main mode, inside a string, inside bounds and right after a backslash in a
// string. Once TK_END has been returned, a further call must return it again.
TEST_F(ScannerTest, EndOfInputInEveryMode) {
  for (const char *text : {"", "\"unterminated", "multiple (1", "\"a\\"}) {
    start(text);
    int code = yylex();
    while (code != TK_END) code = yylex();
    EXPECT_EQ(yylex(), TK_END) << text;
    EXPECT_STREQ(yytext, "") << text;
  }
}

// Tokens that straddle the boundary between two read blocks.
TEST_F(ScannerTest, TokensAcrossReadBlocks) {
  // "groupoption" has 11 characters, so after 8185 blanks it covers offsets 8185 to 8195 and
  // crosses 8192; after 16380 blanks it crosses 16384. Stopping at the boundary could yield the
  // shorter keyword "group". The 20000 character string spans several blocks.
  for (size_t blanks : {8185u, 8186u, 8190u, 8191u, 16380u}) {
    std::string text(blanks, ' ');
    text += "groupoption \"" + std::string(20000, 's') + "\" longlong";
    EXPECT_EQ(scan_all(text),
              "groupoption STRING(" + std::string(20000, 's') +
                  ") ARGTYPE(9)")
        << blanks;
  }
}

TEST_F(ScannerTest, ResetStartsOver) {
  // This scan hits the end inside an open string, after a line break. The next start must
  // therefore undo the mode, the line count and the column, and the final string must not contain
  // "open".
  start("\"open\n(");
  yylex();
  start("on");
  EXPECT_EQ(yylex(), TK_ON);
  EXPECT_EQ(argwright_count_line, 1);
  EXPECT_EQ(tokenpos, 2);
  start("\"x\"");
  ASSERT_EQ(yylex(), TK_STRING);
  EXPECT_EQ(yylval.text, "x");
}

TEST(ScannerDeathTest, ReadErrorEndsTheRun) {
  // The stream is open for writing only, so the first read fails. The anchored pattern requires
  // the message to be the whole of stderr.
  EXPECT_EXIT(
      {
        FILE *out = std::fopen("/dev/null", "w");
        scanner_reset(out);
        yylex();
      },
      testing::ExitedWithCode(2), "^input in flex scanner failed\n$");
}

}  // namespace

namespace {

// From a terminal each line is scanned as soon as it has arrived; a block
// read would wait for more input and the alarm would end the child.
TEST(ScannerTerminalTest, ScansALineWithoutWaitingForMore) {
  // Exit code 3 means the terminal could not be set up and 1 means a wrong token. If the alarm
  // fires, the child dies from a signal, which does not count as exit code 0. The master side
  // stays open, so the scanner sees no end of input after "on".
  EXPECT_EXIT(
      {
        alarm(5);
        int master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
          std::exit(3);
        FILE *terminal = std::fopen(ptsname(master), "r");
        if (terminal == nullptr || write(master, "on\n", 3) != 3)
          std::exit(3);
        scanner_reset(terminal);
        std::exit(yylex() == TK_ON ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
