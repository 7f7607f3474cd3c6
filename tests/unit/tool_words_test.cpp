// The words of an args string and the spelling of --unnamed-opts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tool_words.h"

namespace {

using Words = std::vector<std::string>;

TEST(ToolWords, ArgsWordsSplitAtBlanksAndTabs) {
  EXPECT_EQ(args_words("argwright", ""), Words{"argwright"});
  // The tabs here are real characters, unlike the \t of the raw strings in the next test. A run of
  // blanks and tabs splits once, and those at either end make no empty word.
  EXPECT_EQ(args_words("argwright", " \t--a  b\t\t--c=d "),
            (Words{"argwright", "--a", "b", "--c=d"}));
}

// The text is a spec string as written: a double quote is \" in it.
TEST(ToolWords, ArgsWordsHonourQuotes) {
  // Quotes may open and close inside a word and are dropped: a\"b c\"d is the single word "ab cd".
  // Each kind hides the other, so \" between single quotes stays as written. Escapes are read in
  // pairs from the left: in \\\"a b\" the first two backslashes stay in the word, and the \" after
  // them opens the quote.
  struct Case {
    const char *text;
    Words words;  // after the program name
  } cases[] = {
      {R"(--set-package=\"a b\")", {"--set-package=a b"}},
      {R"(--set-package='a b' -l)", {"--set-package=a b", "-l"}},
      {R"('--show-required=(it is)')", {"--show-required=(it is)"}},
      {R"(\"it's\" 'say \"hi\"')", {"it's", R"(say \"hi\")"}},
      {R"(a\"b c\"d)", {"ab cd"}},
      {R"('' x)", {"", "x"}},
      // other C escapes stay in the word, \' is no quote
      {R"(--set-package=it\'s\\ \t)", {R"(--set-package=it\'s\\)", R"(\t)"}},
      {R"(\\\"a b\")", {R"(\\a b)"}},
  };
  for (const Case &c : cases) {
    Words expected = c.words;
    expected.insert(expected.begin(), "argwright");
    EXPECT_EQ(args_words("argwright", c.text), expected) << c.text;
  }
}

TEST(ToolWords, ArgsWordsRefuseAnOpenQuote) {
  // In the third text \' does not close the quote. In the fourth the first ' is hidden by the
  // double quotes, and the last one opens a quote that never ends.
  for (const char *text : {"'a b", R"(\"a b)", R"(--x='a\' b)", R"(\"a'\" ')",
                           R"(x\")"})
    EXPECT_EQ(args_words("argwright", text), std::nullopt) << text;
}

TEST(ToolWords, OptionsComeFromTheHelpEntries) {
  const char *entries[] = {
      "  -h, --help          Print help and exit",
      "\nMain options:",
      "  -i, --input=filename  input file",
      "      --output-dir=path  output directory",
      "  \n  if this option is not specified ...\n",
      "  -u, --unamed-opts[=STRING]  accept options without names",
      "some free text --not-an-option",
      nullptr};
  const std::vector<HelpOption> options = options_in_help(entries);
  // The loop below indexes expected, which has four elements, by the size of options, so a
  // different count has to stop the test here.
  ASSERT_EQ(4u, options.size());
  struct Expected {
    char short_name;
    const char *long_name;
    // The help text decides this: "=" right after the name means REQUIRED, "[=" OPTIONAL, neither
    // NONE. A missing letter is stored as 0.
    HelpOption::Argument argument;
  } expected[] = {{'h', "help", HelpOption::NONE},
                  {'i', "input", HelpOption::REQUIRED},
                  {0, "output-dir", HelpOption::REQUIRED},
                  {'u', "unamed-opts", HelpOption::OPTIONAL}};
  for (size_t i = 0; i < options.size(); ++i) {
    EXPECT_EQ(expected[i].short_name, options[i].short_name) << i;
    EXPECT_EQ(expected[i].long_name, options[i].long_name) << i;
    EXPECT_EQ(expected[i].argument, options[i].argument) << i;
  }
}

TEST(ToolWords, DictionarySpellingBecomesTheOptionsOwn) {
  // These kinds decide whether the next word is an argument and must be left alone. Only a
  // REQUIRED option without a value in its own word takes it: in "-li", l takes nothing and i
  // claims the next word, while in "-ifile" the rest of the word is the value. OPTIONAL never
  // reaches for the next word.
  const std::vector<HelpOption> options = {
      {'i', "input", HelpOption::REQUIRED},
      {0, "set-package", HelpOption::REQUIRED},
      {'l', "long-help", HelpOption::NONE},
      {'u', "unamed-opts", HelpOption::OPTIONAL},
  };
  struct Case {
    Words given;  // after the program name
    // "--unn" is the shortest form that is rewritten, because "--un" still begins both spellings.
    // Text from '=' on is carried over unchanged.
    Words parsed;
  } cases[] = {
      {{"--unnamed-opts"}, {"--unamed-opts"}},
      {{"--unnamed-opts=FILE", "-l"}, {"--unamed-opts=FILE", "-l"}},
      {{"--unn"}, {"--unamed-opts"}},
      {{"--unnamed-o=X"}, {"--unamed-opts=X"}},
      // already the option's spelling, or an abbreviation of both
      {{"--unamed-opts=X", "--un", "--u"}, {"--unamed-opts=X", "--un", "--u"}},
      // no abbreviation of the dictionary spelling
      {{"--unnamed-optsx", "--unnx"}, {"--unnamed-optsx", "--unnx"}},
      // the argument of the option before
      {{"--set-package", "--unnamed-opts"}, {"--set-package", "--unnamed-opts"}},
      {{"--set-p", "--unnamed-opts"}, {"--set-p", "--unnamed-opts"}},
      {{"-i", "--unnamed-opts"}, {"-i", "--unnamed-opts"}},
      {{"-li", "--unnamed-opts"}, {"-li", "--unnamed-opts"}},
      // an argument in the same word takes nothing after it
      {{"--set-package=p", "--unnamed-opts"}, {"--set-package=p", "--unamed-opts"}},
      {{"-ifile", "--unnamed-opts"}, {"-ifile", "--unamed-opts"}},
      {{"-u", "--unnamed-opts"}, {"-u", "--unamed-opts"}},
      {{"spec.awr", "--unnamed-opts"}, {"spec.awr", "--unamed-opts"}},
      // after "--" nothing is an option
      {{"--", "--unnamed-opts"}, {"--", "--unnamed-opts"}},
  };
  for (const Case &c : cases) {
    Words given = c.given, parsed = c.parsed;
    given.insert(given.begin(), "argwright");
    parsed.insert(parsed.begin(), "argwright");
    EXPECT_EQ(with_unamed_opts_spelling(given, options), parsed)
        << testing::PrintToString(c.given);
  }
}

TEST(ToolWords, ArgvPointsIntoTheWords) {
  Words words = {"argwright", "--input", "x"};
  std::vector<char *> argv = argv_of(words);
  ASSERT_EQ(4u, argv.size());
  EXPECT_STREQ("--input", argv[1]);
  // This compares addresses, not texts: argv borrows the strings' own storage, so words must
  // outlive it and stay unmodified while it is in use.
  EXPECT_EQ(words[2].data(), argv[2]);
  // The closing null pointer is why three words give four entries.
  EXPECT_EQ(nullptr, argv[3]);
}

}  // namespace
