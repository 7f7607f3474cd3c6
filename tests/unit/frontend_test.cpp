#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "frontend.h"

namespace {

std::string formatted(const std::string &text) {
  std::ostringstream out;
  output_formatted_string(text, out);
  return out.str();
}

TEST(OutputFormattedString, TurnsEscapesIntoCharacters) {
  struct Case {
    const char *input;
    const char *expected;
  } cases[] = {
      {"", "\n"},
      {"plain", "plain\n"},
      {"a\\nb", "a\nb\n"},
      {"\\n\\n", "\n\n\n"},
      {"say \\\"hi\\\"", "say \"hi\"\n"},
      // Other escapes stay as written, and a lone final backslash too.
      {"tab\\there", "tab\\there\n"},
      {"end\\", "end\\\n"},
      // The character after a kept backslash is read normally.
      {"\\\\n", "\\\n\n"},
      {"\\x\\n", "\\x\n\n"},
      // The escaped question mark that keeps trigraphs out of the C text.
      {"what?\\?!", "what?\?!\n"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(formatted(c.input), c.expected) << "input: " << c.input;
}

TEST(CommandLineText, EveryArgumentThenTheArgsString) {
  const char *argv[] = {"argwright", "--input", "a b.awr", "-l"};
  EXPECT_EQ(command_line_text(4, argv, std::nullopt),
            "argwright --input a b.awr -l ");
  EXPECT_EQ(command_line_text(4, argv, std::string("--no-help -S")),
            "argwright --input a b.awr -l --no-help -S");
  EXPECT_EQ(command_line_text(1, argv, std::string("")), "argwright ");
}

// printf's "%s" stops at the first NUL the literal decodes to.
TEST(CompiledText, DecodesAndStopsAtTheFirstNul) {
  EXPECT_EQ(compiled_text("a\\tb \\x41"), "a\tb A");
  EXPECT_EQ(compiled_text("shown\\0hidden"), "shown");
  EXPECT_EQ(compiled_text("\\000"), "");
  EXPECT_EQ(compiled_text("\\\\0 kept"), "\\0 kept");
}

TEST(VersionLine, EachTextDecodedOnItsOwn) {
  struct Case {
    const char *package, *version, *line;
  } cases[] = {
      {"pkg", "1.0", "pkg 1.0"},
      {"p\\tk", "1\\t2", "p\tk 1\t2"},
      {"say \\\"hi\\\"", "\\x41\\102", "say \"hi\" AB"},
      // A NUL ends the package alone; a stray backslash stays.
      {"cut\\0off", "\\q", "cut \\q"},
      {"what?\?!", "", "what?\?! "},
  };
  for (const Case &c : cases)
    EXPECT_EQ(version_line(c.package, c.version), c.line) << c.package;
}

TEST(Notices, LegalNoticeHasSixLinesWithTheYears) {
  std::ostringstream out;
  print_copyright(out);
  const std::string text = out.str();
  EXPECT_EQ(text.rfind("Copyright (C) 2024-2025 ", 0), 0u);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6);
  EXPECT_EQ(text.back(), '\n');
}

TEST(Notices, MaintainerNoticeFollowsAnEmptyLine) {
  std::ostringstream out;
  print_reportbugs(out);
  const std::string text = out.str();
  EXPECT_EQ(text.substr(0, 1), "\n");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

}  // namespace
