// Help, usage and program texts of generated parsers, and the help arrays
// written into the generated source.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "generator/help_text.h"
#include "model_fixture.h"

namespace {

// Expected texts spell out their padding with this helper. The recurring 34 is description column
// 32 plus the two extra blanks of a continuation line.
std::string blanks(size_t n) { return std::string(n, ' '); }

// wrap_cstr appends to its first argument, so this starts from an empty string. Text begins at
// column `from`, and lines after a break are indented by from + indent blanks: 32 and 2 give 34.
std::string wrap(unsigned from, unsigned indent, const std::string &input) {
  std::string out;
  wrap_cstr(out, from, indent, input);
  return out;
}

// ---------------------------------------------------------------- wrapping

struct WrapCase {
  // Printed when a check fails. All cases run in one loop, so this is the only thing that tells
  // which one broke.
  const char *name;
  // Column at which the first line starts. It counts against the limit of 79 but no blanks are
  // written for it.
  unsigned from;
  unsigned indent;
  std::string input;
  // Line breaks appear here as the two characters backslash and n, because the result is the body
  // of a C string literal, not the text it prints.
  std::string expected;
};

// A word stays on its line while it ends at column 79 or before. From column 32, 40 letters, a
// blank and 6 letters end at 79 and stay. With 7 letters the end would be 80, so the blank is
// replaced by a break and 34 blanks of indent.
TEST(WrapCstr, CutsWordsAtColumn79AndWritesLineBreaksAsEscapes) {
  const std::string a40(40, 'a');
  std::string accents;  // 40 two-byte characters, 40 columns
  // Each round adds two bytes but one column. Counted in bytes, the text would take 80 columns
  // after column 32, and the case expecting the same result as a40 would fail.
  for (int i = 0; i < 40; ++i) accents += "\xc3\xa9";
  // Longer than a whole line. Such a word is never split: it moves to a line of its own, even when
  // that leaves an empty line before it, and then runs past column 79.
  const std::string x100(100, 'x');
  // Blanks are the only place to cut. In the tab case x, a blank, 76 letters, the tab and b make
  // 80 columns, so the cut falls at the blank and the tab stays inside the moved word. A backslash
  // that starts no valid escape, as in \q, comes out doubled.
  const std::vector<WrapCase> cases = {
      {"empty input", 32, 2, "", ""},
      {"short text unchanged", 0, 0, "plain words here", "plain words here"},
      {"47 columns after 32 end at 79", 32, 2, a40 + " bbbbbb",
       a40 + " bbbbbb"},
      {"one more moves the last word", 32, 2, a40 + " bbbbbbb",
       a40 + "\\n" + blanks(34) + "bbbbbbb"},
      {"multi-byte characters count once", 32, 2, accents + " bbbbbb",
       accents + " bbbbbb"},
      {"blank runs inside a line kept", 0, 0, "a  b", "a  b"},
      {"leading newlines then indent", 2, 0, "\n\nabc", "\\n\\n  abc"},
      {"carriage return is a line break", 0, 3, "a\rb", "a\\n   b"},
      {"newline continues at the indent", 20, 2, "one\ntwo",
       "one\\n" + blanks(22) + "two"},
      {"trailing newline gets no indent", 5, 5, "abc\n", "abc\\n"},
      {"only newlines", 4, 4, "\n\n", "\\n\\n"},
      {"overlong first word goes whole to the next line", 0, 0, x100,
       "\\n" + x100},
      {"overlong word after a line break goes to the next line", 0, 2,
       "a\n" + x100, "a\\n  \\n  " + x100},
      {"a tab belongs to its word", 0, 0, "x " + std::string(76, 'a') + "\tb",
       "x\\n" + std::string(76, 'a') + "\tb"},
      {"only blanks are removed before a moved word", 0, 0,
       std::string(78, 'a') + " \tb", std::string(78, 'a') + "\\n\tb"},
      {"overlong word moves to its own line", 10, 0, "ab " + x100,
       "ab\\n" + blanks(10) + x100},
      {"no escaping of quotes", 0, 0, "say \\\"hi\\\"", "say \\\"hi\\\""},
      // A stray backslash is doubled but measured as the one it prints.
      {"stray backslash at a cut stays apart from the break", 0, 0,
       std::string(78, 'a') + "\\ b", std::string(78, 'a') + "\\\\\\nb"},
      {"stray backslash before a line break", 0, 0, "a\\\nb",
       "a\\\\\\nb"},
      {"valid escapes kept", 0, 0, "\\t\\x41 \\q", "\\t\\x41 \\\\q"},
  };
  // EXPECT rather than ASSERT lets the remaining cases run after one fails.
  for (const WrapCase &c : cases)
    EXPECT_EQ(wrap(c.from, c.indent, c.input), c.expected) << c.name;
}

// Input here may hold raw quotes and trigraphs, which wrap_cstr would leave alone. Escaping must
// not disturb the measuring: 77 letters, a blank and a quote end at column 79 and stay, although
// the escaped line is 80 characters long. With 78 letters the quote would end at 80 and moves.
TEST(WrapCLiteral, WritesEachLineAsALiteralBody) {
  // The lengths sit on the limit. 45 letters from column 32 reach 77, as do 77 letters from column
  // 0, so a blank and one more column just fit. 78 letters leave room for one column only.
  const std::string a45(45, 'a'), a77(77, 'a'), a78(78, 'a');
  // The input "?\?!" is written with an escape so that this source holds no trigraph itself. The
  // function gets two plain question marks and must put a backslash between them.
  const std::vector<WrapCase> cases = {
      {"quotes escaped", 0, 0, "say \"hi\"", "say \\\"hi\\\""},
      {"escaped quote kept", 0, 0, "a \\\" b", "a \\\" b"},
      {"trigraph broken up", 0, 0, "what?\?!", "what?\\?!"},
      {"raw line break", 2, 0, "a\nb", "a\\n  b"},
      // A quote is measured as the one column it prints.
      {"quote in the last column", 0, 0, a77 + " \"", a77 + " \\\""},
      {"quote one column further moves", 0, 0, a78 + " \"",
       a78 + "\\n\\\""},
      {"fits from column 32 with a quote", 32, 2, a45 + " \"",
       a45 + " \\\""},
      {"stray backslash at a cut stays apart from the break", 0, 0,
       a78 + "\\ b", a78 + "\\\\\\nb"},
  };
  for (const WrapCase &c : cases) {
    // A new string for each case, so that the comparison sees the output of this call alone.
    std::string out;
    wrap_c_literal(out, c.from, c.indent, c.input);
    EXPECT_EQ(out, c.expected) << c.name;
  }
}

// keep() hands out string_views, so a kept text must not move or be freed when later texts are
// added. The test keeps everything first and compares afterwards, which would show a view that a
// later keep() made stale.
TEST(HelpTextStore, KeptTextsStayReadableAcrossBlocks) {
  std::vector<std::string> texts;
  // Lengths run from 40 to 89 and letters from a to z. The two cycles differ, 50 against 26, so a
  // combination returns only after 650 texts and neighbouring texts are never equal. A view onto
  // the wrong place is therefore noticed.
  for (int i = 0; i < 3000; ++i)
    texts.push_back(std::string(40 + i % 50, static_cast<char>('a' + i % 26)));
  texts.push_back(std::string(100000, 'z'));  // larger than a block
  // An empty text and a short one follow the oversized one, to show that the store still works
  // after it.
  texts.push_back("");
  texts.push_back("last");
  // Declared before the views that refer to it, so it is destroyed after them.
  HelpTextStore store;
  std::vector<std::string_view> kept;
  for (const std::string &text : texts) kept.push_back(store.keep(text));
  for (size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(kept[i], texts[i]) << "text " << i;
}

// The start column 7 is the length of "Usage: ", which is already in the string. The function does
// not look at the existing text, so the caller passes the column itself.
TEST(WrapCstr, AppendsToExistingOutput) {
  std::string out = "Usage: ";
  wrap_cstr(out, 7, 2, "prog");
  EXPECT_EQ(out, "Usage: prog");
}

// Checks the limit as a property on many breaks instead of against one fixed text. It splits the
// result at each written break and measures the pieces.
TEST(WrapCstr, LongTextNeverPassesColumn79) {
  std::string text;
  // Words have five or six letters, so lines fill up differently. None contains a backslash, so
  // every "\\n" found below is a break made by the wrapping.
  for (int i = 0; i < 60; ++i) text += "word" + std::to_string(i) + " ";
  std::string out = wrap(32, 2, text);
  size_t start = 0;
  // The first line holds no blanks for its start column, so 32 is added by hand when it is
  // measured.
  unsigned first_column = 32;
  while (start <= out.size()) {
    size_t end = out.find("\\n", start);
    // On the last line `end` is npos. The length is then larger than what is left, and substr cuts
    // it to the rest of the string.
    std::string line = out.substr(start, end - start);
    EXPECT_LE(first_column + line.size(), 79u) << line;
    if (end == std::string::npos) break;
    // Steps over both characters of the written break, the backslash and the n.
    start = end + 2;
    first_column = 0;  // continuation lines carry their indent themselves
    // Column 32 plus indent 2. compare() shortens its range at the end of the string, so a line
    // with fewer than 34 characters fails here too.
    EXPECT_EQ(out.compare(start, 34, blanks(34)), 0);
  }
}

// Only breaks at the very start count, so "a\n" gives 0. Each character counts by itself: in
// "\n\r\nx" the carriage return is one of three.
TEST(NotNewlines, CountsLeadingLineBreaks) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"", 0}, {"abc", 0}, {"a\n", 0}, {"\nabc", 1},
      {"\n\r\nx", 3}, {"\n\n", 2}};
  for (const auto &c : cases) {
    // No valid count is negative, so a function that left the argument unset for a text without
    // breaks would be caught.
    int count = -1;
    EXPECT_EQ(not_newlines(c.first, count), c.second) << c.first;
    EXPECT_EQ(count, c.second) << c.first;
  }
}

// ----------------------------------------------------- description additions

struct DescCase {
  const char *name;
  // nullopt means no default part at all. The text is printed as it comes, so the caller supplies
  // the `...' quoting, and a flag can pass a bare on.
  std::optional<std::string> default_text;
  // Already escaped by the caller: each value comes with backslash-quote around it and is not
  // escaped again.
  std::string values;
  std::string mark;
  std::string expected;
};

// Additions follow in a fixed order: two blanks, one pair of brackets with values and default,
// then a blank and the mark. With both values and default, "b" ends at column 68. A blank and the
// 12 columns of default=`a') would reach 81, so the default moves to the next line.
TEST(HelpDescPrint, AppendsValuesDefaultAndMark) {
  const std::vector<DescCase> cases = {
      {"bare", std::nullopt, "", "", "the thing"},
      {"default", std::string("`x'"), "", "", "the thing  (default=`x')"},
      {"values", std::nullopt, "\\\"a\\\", \\\"b\\\"", "",
       "the thing  (possible values=\\\"a\\\", \\\"b\\\")"},
      {"values and default", std::string("`a'"), "\\\"a\\\", \\\"b\\\"", "",
       "the thing  (possible values=\\\"a\\\", \\\"b\\\"\\n" + blanks(34) +
           "default=`a')"},
      {"mark", std::nullopt, "", "(mandatory)", "the thing (mandatory)"},
      {"default and mark", std::string("on"), "", "(req)",
       "the thing  (default=on) (req)"},
  };
  for (const DescCase &c : cases) {
    std::ostringstream out;
    // 32 is the column where the description starts. The left part of the option line is not
    // written by this function.
    generate_help_desc_print(out, 32, "the thing", c.default_text, c.values,
                             c.mark);
    EXPECT_EQ(out.str(), c.expected) << c.name;
  }
}

TEST(HelpDescPrint, WrapsFromDescriptionColumnWithTwoMoreBlanks) {
  std::ostringstream out;
  const std::string words(55, 'w');  // 20 + 55 = 75
  // The word reaches column 75 and " more" needs five columns, which makes 80. It moves to column
  // 22, the start column 20 plus two.
  generate_help_desc_print(out, 20, words + " more", std::nullopt, "", "");
  EXPECT_EQ(out.str(), words + "\\n" + blanks(22) + "more");
}

// ------------------------------------------------------------ model fixture

struct Settings : CreatorSettings {
  // The name becomes the prefix of the arrays in the generated source, so the expected texts below
  // speak of args_help, args_full_help and args_detailed_help.
  Settings() { struct_name = "args"; }
};

// Tests fill the global argwright_model through add(), change the returned option, and then read
// the help lists of a creator built from that model. Options are held by pointer, so a returned
// reference stays good when more options are added.
class HelpModel : public ModelTest {
 protected:
  // Puts the argument type last with a default, since most tests want an option without argument.
  // A short name of 0 means the option has none.
  static argwright_option &add(const std::string &long_name, char short_name,
                               const std::string &description,
                               ArgType type = ARG_NO) {
    return add_option(long_name, short_name, type, description);
  }

  // An option whose left part and gap are 32 columns wide, so that
  // descriptions start at the maximal column.
  static argwright_option &add_wide_anchor() {
    // Six columns for the short name part, two dashes, 17 letters, "=" and "path" make 30, and the
    // gap of two gives 32. Tests add this option first, so its line is entry 0 of the list and the
    // option under test is entry 1.
    argwright_option &opt =
        add("header-output-dir", 0, "header output directory", ARG_STRING);
    // Without a label the type name STRING would be shown. That is two columns wider and would
    // push the left part to 32 and the description beyond the maximal column.
    opt.type_label = "path";
    return opt;
  }

  // Call this after the options are added, because no_options is taken from the model at this
  // moment. The creator belongs to the caller.
  static std::unique_ptr<CmdlineParserCreator> creator(
      const Settings &s = Settings()) {
    // The argument is const, often a default temporary, so the derived setting goes into a copy.
    Settings settings = s;
    settings.no_options = argwright_model.options.empty();
    return make_creator(settings);
  }

  // Builds a new creator on every call, so a test may change the model between two calls and see
  // the effect in the second.
  static std::vector<std::string> help(bool hidden, bool details,
                                       const Settings &s = Settings()) {
    return creator(s)->generate_help_option_list(hidden, details);
  }
};

// --------------------------------------------------------------- option lines

TEST_F(HelpModel, DescriptionColumnFollowsWidestLeftPartUpTo32) {
  add("abcdefghij", 0, "ten letters");  // left part of 18 columns
  // The description column is 18 + 2 = 20. The 57 letters end at column 77, and " tail" would end
  // at 82, so it moves to column 22.
  add("x", 'x', std::string(57, 'd') + " tail");
  std::vector<std::string> list = help(false, false);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], "      --abcdefghij  ten letters");
  EXPECT_EQ(list[1], "  -x, --x" + blanks(11) + std::string(57, 'd') +
                         "\\n" + blanks(22) + "tail");

  // A 30-letter name caps the column at 32 and puts its own description
  // on the next line.
  add(std::string(30, 'n'), 0, "long one");
  // The new option also changes the lines of the others. Its left part is 38 columns wide, so the
  // column goes from 20 to its cap of 32, and the gap after --abcdefghij grows from 2 to 14
  // blanks.
  list = help(false, false);
  EXPECT_EQ(list[0], "      --abcdefghij" + blanks(14) + "ten letters");
  // The description that was pushed down starts at column 32 itself, not at the 34 used for
  // continuation lines.
  EXPECT_EQ(list[2], "      --" + std::string(30, 'n') + "\\n" + blanks(32) +
                         "long one");
}

// The hidden option does not appear in the plain list but still decides its column. That keeps
// option lines identical in all three lists, which the help arrays depend on when they copy
// entries from each other.
TEST_F(HelpModel, ColumnCountsTypeLabelsOptionalBracketsAndHiddenOptions) {
  argwright_option &hidden = add("ab", 0, "x", ARG_STRING);  // "=STRING"
  hidden.arg_optional = true;                                 // "[" "]"
  hidden.hidden = true;
  add("c", 'c', "see");
  // 8 + 2 + 2 + 6 + 1 + 2 = 21
  EXPECT_EQ(help(false, false).back(), "  -c, --c" + blanks(12) + "see");
}

TEST_F(HelpModel, ColumnsCountMultiByteCharactersOnce) {
  // The hex escapes end before v and t because these are not hex digits. Letters such as a or e in
  // that place would be taken into the escape.
  argwright_option &opt = add("na\xc3\xafve", 0, "desc", ARG_STRING);
  opt.type_label = "\xc3\xa9t\xc3\xa9";  // 3 columns
  // left part: 6 + 2 + 5 + 1 + 3 = 17 columns, description at 19
  EXPECT_EQ(help(false, false)[0],
            "      --na\xc3\xafve=\xc3\xa9t\xc3\xa9  desc");
}

struct LineCase {
  const char *name;
  // A plain function pointer, so the lambdas in the table must not capture anything. It runs after
  // the option has been added with its type and short name.
  void (*setup)(argwright_option &);
  ArgType type;
  char short_name;
  std::string expected;
};

// The wide anchor fixes the description column at 32, so the cases differ only in the left part
// and the additions. An argument default is printed in `...', a flag state as bare on or off. A
// default on an option without argument and a requirement without marker text print nothing.
TEST_F(HelpModel, OptionLineForEachKindOfOption) {
  const std::string d = "the thing";
  const std::vector<LineCase> cases = {
      {"no argument", [](argwright_option &) {}, ARG_NO, 'v',
       "  -v, --opt                     the thing"},
      {"no short name", [](argwright_option &) {}, ARG_NO, 0,
       "      --opt                     the thing"},
      {"string with label", [](argwright_option &o) { o.type_label = "file"; },
       ARG_STRING, 'o', "  -o, --opt=file                the thing"},
      {"int with default", [](argwright_option &o) { o.default_value = "3"; },
       ARG_INT, 'o',
       "  -o, --opt=INT                 the thing  (default=`3')"},
      {"short", [](argwright_option &) {}, ARG_SHORT, 0,
       "      --opt=SHORT               the thing"},
      {"long", [](argwright_option &) {}, ARG_LONG, 0,
       "      --opt=LONG                the thing"},
      {"float", [](argwright_option &) {}, ARG_FLOAT, 0,
       "      --opt=FLOAT               the thing"},
      {"double", [](argwright_option &) {}, ARG_DOUBLE, 0,
       "      --opt=DOUBLE              the thing"},
      {"long double", [](argwright_option &) {}, ARG_LONGDOUBLE, 0,
       "      --opt=LONGDOUBLE          the thing"},
      {"long long", [](argwright_option &) {}, ARG_LONGLONG, 0,
       "      --opt=LONGLONG            the thing"},
      {"optional argument",
       [](argwright_option &o) {
         // Puts the brackets around "=STRING", with the equals sign inside them.
         o.arg_optional = true;
         o.default_value = "FILES";
       },
       ARG_STRING, 'u',
       "  -u, --opt[=STRING]            the thing  (default=`FILES')"},
      {"flag on", [](argwright_option &o) { o.flag_state = FlagState::On; },
       ARG_FLAG, 'g',
       "  -g, --opt                     the thing  (default=on)"},
      {"flag off", [](argwright_option &o) { o.flag_state = FlagState::Off; },
       ARG_FLAG, 'g',
       "  -g, --opt                     the thing  (default=off)"},
      {"enum with values and default",
       [](argwright_option &o) {
         // The two values and the default together are too wide for one line, so this case also
         // shows the break between them within a full option line.
         set_values(o, {"a", "b"});
         o.default_value = "a";
       },
       ARG_ENUM, 'e',
       "  -e, --opt=ENUM                the thing  (possible "
       "values=\\\"a\\\", \\\"b\\\"\\n" +
           blanks(34) + "default=`a')"},
      {"values without default",
       [](argwright_option &o) { set_values(o, {"x"}); }, ARG_STRING, 0,
       "      --opt=STRING              the thing  (possible "
       "values=\\\"x\\\")"},
      {"required without marker text",
       [](argwright_option &o) { o.requirement = true; }, ARG_NO, 0,
       "      --opt                     the thing"},
      {"default ignored without argument",
       [](argwright_option &o) { o.default_value = "7"; }, ARG_NO, 0,
       "      --opt                     the thing"},
  };
  for (const LineCase &c : cases) {
    // All cases share one test body, so the model must be emptied by hand. Otherwise options pile
    // up and entry 1 would still be the option of the first case.
    argwright_free();
    add_wide_anchor();
    argwright_option &opt = add("opt", c.short_name, d, c.type);
    c.setup(opt);
    std::vector<std::string> list = help(false, false);
    // ASSERT, because list[1] below would be read out of bounds if the list were shorter.
    ASSERT_EQ(list.size(), 2u) << c.name;
    EXPECT_EQ(list[1], c.expected) << c.name;
  }
}

// The left part of input is 6 + 2 + 5 + 1 + 8 = 22 columns, so ten blanks follow it. The widest
// option keeps only the minimal gap of two.
TEST_F(HelpModel, WidestLeftPartOf30PutsDescriptionAtColumn32) {
  add_wide_anchor();
  argwright_option &input =
      add("input", 'i', "input file (default std input)", ARG_STRING);
  input.type_label = "filename";
  EXPECT_EQ(help(false, false)[0],
            "      --header-output-dir=path  header output directory");
  EXPECT_EQ(help(false, false)[1],
            "  -i, --input=filename          input file (default std input)");
}

TEST_F(HelpModel, RequiredMarkerFollowsRequiredOptionsOnly) {
  add_wide_anchor();
  add("must", 'm', "needed").requirement = true;
  add("may", 0, "optional");
  Settings s;
  // The marker is printed only when this text is set. The flag on the option alone changes nothing
  // in its help line.
  s.show_required = "(mandatory)";
  std::vector<std::string> list = help(false, false, s);
  EXPECT_EQ(list[1], "  -m, --must                    needed (mandatory)");
  EXPECT_EQ(list[2], "      --may                     optional");
}

// Name, label, description and default all end up inside a C string literal, so quotes and line
// breaks in any of them must come out escaped. The label x"y counts as three columns although its
// escaped form has four characters: 6 + 2 + 3 + 1 + 3 = 15, and 17 blanks lead to column 32.
TEST_F(HelpModel, QuotesAndNewlinesInTextsStayInsideTheLiteral) {
  add_wide_anchor();
  argwright_option &opt = add("sep", 0, "say \"hi\"", ARG_STRING);
  // A line break in a default value continues at column 34, like one in the description.
  opt.default_value = "a\nb\"";
  opt.type_label = "x\"y";
  EXPECT_EQ(help(false, false)[1],
            "      --sep=x\\\"y" + blanks(17) + "say \\\"hi\\\"  (default=`a\\n" +
                blanks(34) + "b\\\"')");
}

// The empty line itself gets no blanks. Both breaks stand next to each other, and the indent is
// written only before the text that follows.
TEST_F(HelpModel, DescriptionWithBlankLineKeepsIndentedEmptyLine) {
  add_wide_anchor();
  add("two", 0, "first\n\nsecond");
  EXPECT_EQ(help(false, false)[1], "      --two" + blanks(21) + "first\\n\\n" +
                                       blanks(34) + "second");
}

// ------------------------------------------------------ headings and texts

TEST_F(HelpModel, SectionHeadingsAndDescriptions) {
  // A heading is written when the section name changes, so beta, which repeats the name, adds
  // none. The heading starts with a line break except when it is the first entry of the list. The
  // section description is an entry of its own, indented by two.
  argwright_option &a = add("alpha", 0, "a");
  a.section_name = "First";
  a.section_desc = "about the first";
  add("beta", 0, "b").section_name = "First";
  add("gamma", 0, "g").section_name = "Second";
  const std::vector<std::string> expected = {
      "First:",
      "  about the first",
      "      --alpha  a",
      "      --beta   b",
      "\\nSecond:",
      "      --gamma  g"};
  EXPECT_EQ(help(false, false), expected);
}

TEST_F(HelpModel, SectionLineBreakCountsTwoColumnsOfTheHeading) {
  add("alpha", 0, "a");
  // The length is chosen so that the two columns decide. Without them the heading would be 70 + 9
  // = 79 columns wide and would still fit on one line.
  const std::string first(70, 'f');
  add("beta", 0, "b").section_name = first + " seventh";
  // "\\n" and the first word take 72 columns, so " seventh:" would end
  // at column 81.
  EXPECT_EQ(help(false, false)[1], "\\n" + first + "\\nseventh:");
}

// Group and mode headings differ from section headings in two ways. They start with a line break
// even as the first entry, and their description is part of the same entry instead of a separate
// one. As with sections, an unchanged name writes no second heading.
TEST_F(HelpModel, GroupAndModeHeadings) {
  argwright_option &a = add("alpha", 0, "a");
  a.group_name = "grp";
  a.group_desc = "pick one";
  add("beta", 0, "b").group_name = "grp";
  argwright_option &c = add("gamma", 0, "g");
  c.mode_name = "fast";
  c.mode_desc = "";  // an empty description adds nothing
  argwright_option &d = add("delta", 0, "d");
  d.mode_name = "slow";
  d.mode_desc = "slowly";
  const std::vector<std::string> expected = {
      "\\n Group: grp\\n  pick one",
      "      --alpha  a",
      "      --beta   b",
      "\\n Mode: fast",
      "      --gamma  g",
      "\\n Mode: slow\\n  slowly",
      "      --delta  d"};
  EXPECT_EQ(help(false, false), expected);
}

// An empty text before an option is different from none: it gives an entry of its own, which
// prints as an empty line. A line break at the start of a text is kept in its escaped form.
TEST_F(HelpModel, TextsBeforeAndAfterAndEmptyText) {
  add("alpha", 0, "a").text_before = "";
  add("beta", 0, "b").text_after = "\nthe end";
  const std::vector<std::string> expected = {
      "", "      --alpha  a", "      --beta   b", "\\nthe end"};
  EXPECT_EQ(help(false, false), expected);
}

// A model with a visible option, a hidden option that carries a group, a
// text before and after and details, and a visible option with details.
class HiddenModel : public HelpModel {
 protected:
  // Options go in after the base set-up, in the order shown, secret, more. Tests below rely on
  // these positions 0, 1 and 2, both in the model and when they count array entries.
  void SetUp() override {
    HelpModel::SetUp();
    add("shown", 's', "visible");
    argwright_option &h = add("secret", 0, "hidden one");
    // Hides the option's own line. The group heading and the texts before and after are not tied
    // to this flag, and they show up in the plain list as well.
    h.hidden = true;
    h.group_name = "grp";
    h.text_before = "before";
    h.text_after = "after";
    h.details = "hidden details";
    add("more", 'm', "with details").details = "some details";
  }

  // The column in these three lines is 16, set by the hidden option: 6 + 2 + 6 columns plus the
  // gap. A longer option in the set-up would change all of them.
  const std::string shown = "  -s, --shown   visible";
  const std::string secret = "      --secret  hidden one";
  const std::string more = "  -m, --more    with details";
};

// The heading and both texts stand next to each other with no option between them. Someone who
// drops them along with the hidden line changes the plain help of existing models.
TEST_F(HiddenModel, PlainListKeepsTextsOfHiddenOptionsButNotTheirLines) {
  const std::vector<std::string> expected = {
      shown, "\\n Group: grp", "before", "after", more};
  EXPECT_EQ(help(false, false), expected);
}

// Details come directly after the line of their option and before its text_after, each as one
// entry indented by two.
TEST_F(HiddenModel, FullAndDetailedLists) {
  const std::vector<std::string> full = {
      shown, "\\n Group: grp", "before", secret, "after", more};
  EXPECT_EQ(help(true, false), full);
  const std::vector<std::string> detailed = {
      shown,  "\\n Group: grp",     "before",        secret,
      "  hidden details", "after", more, "  some details"};
  EXPECT_EQ(help(true, true), detailed);
  // details imply the hidden options
  EXPECT_EQ(help(false, true), detailed);
}

// Strict hiding overrides the request for hidden options, so the full list equals the plain one.
// The detailed list loses the details of the hidden option too, but its group heading and texts
// remain.
TEST_F(HiddenModel, StrictHidingRemovesHiddenOptionsEverywhere) {
  Settings s;
  s.strict_hidden = true;
  const std::vector<std::string> plain = {
      shown, "\\n Group: grp", "before", "after", more};
  EXPECT_EQ(help(true, false, s), plain);
  std::vector<std::string> detailed = plain;
  detailed.push_back("  some details");
  EXPECT_EQ(help(true, true, s), detailed);
}

// The plain list must not lose the heading just because the option that would carry it is skipped.
// It is written at the next shown option of the section, and in the full list it is not repeated
// there.
TEST_F(HelpModel, SectionOfHiddenOptionWaitsForAShownOne) {
  argwright_option &h = add("secret", 0, "s");
  h.hidden = true;
  h.section_name = "Main";
  add("open", 0, "o").section_name = "Main";
  const std::vector<std::string> plain = {"Main:", "      --open    o"};
  EXPECT_EQ(help(false, false), plain);
  const std::vector<std::string> full = {"Main:", "      --secret  s",
                                         "      --open    o"};
  EXPECT_EQ(help(true, false), full);
}

// ------------------------------------------------------------------ usage

TEST_F(HelpModel, UsageWithoutLongHelp) {
  // The model supplies the program name in this usage line. The short form does not list options,
  // so it stays the same however many there are.
  argwright_model.package = "prog";
  add("alpha", 'a', "a");
  EXPECT_EQ(creator()->generate_usage_string(), "prog [OPTIONS]...");
  Settings s;
  s.unamed = "FILES";
  EXPECT_EQ(creator(s)->generate_usage_string(),
            "prog [OPTIONS]... [FILES]...");
  // Without a package the source writes the package macro and a blank
  // before this text.
  argwright_model.package.reset();
  EXPECT_EQ(creator()->generate_usage_string(), "[OPTIONS]...");
  s.long_help = true;
  // Moves alpha out of the main line. Options without a mode stay on the first line together with
  // the unnamed arguments, and each mode gets its own "or :" line. With no package, neither line
  // has a program name.
  argwright_model.options.back()->mode_name = "m";
  add("beta", 'b', "b");
  EXPECT_EQ(creator(s)->generate_usage_string(),
            "[-b|--beta] [FILES]...\\n  or : [-a|--alpha]");
}

// Required options come first and without brackets, and the rest follow in model order. Hidden
// options are left out. The same holds inside a mode: yes stands before xray although it was added
// later. The line of amode comes before that of zmode, although zap was added first.
TEST_F(HelpModel, LongUsageListsRequiredOptionsFirstAndModesApart) {
  argwright_model.package = "prog";
  add("verbose", 'v', "v");
  add("int-opt", 'i', "i", ARG_INT).requirement = true;
  add("secret", 0, "s").hidden = true;
  argwright_option &name = add("name", 0, "n", ARG_STRING);
  name.type_label = "N";
  // Has no effect here: the usage shows [--name=N], whose brackets only say that the option itself
  // may be left out.
  name.arg_optional = true;
  argwright_option &z = add("zap", 'z', "z");
  z.mode_name = "zmode";
  argwright_option &x = add("xray", 0, "x", ARG_LONG);
  x.mode_name = "amode";
  argwright_option &y = add("yes", 'y', "y");
  y.mode_name = "amode";
  y.requirement = true;
  Settings s;
  s.long_help = true;
  s.unamed = "FILES";
  EXPECT_EQ(creator(s)->generate_usage_string(),
            "prog -iINT|--int-opt=INT [-v|--verbose] [--name=N] [FILES]..."
            "\\n  or : prog -y|--yes [--xray=LONG]"
            "\\n  or : prog [-z|--zap]");
}

TEST_F(HelpModel, LongUsageWrapsAfterSevenColumns) {
  argwright_model.package = "prog";
  for (int i = 0; i < 7; ++i)
    add("option-number-" + std::to_string(i), 0, "d");
  Settings s;
  s.long_help = true;
  std::string expected =
      "prog [--option-number-0] [--option-number-1] [--option-number-2]"
      "\\n         [--option-number-3] [--option-number-4] "
      "[--option-number-5]\\n         [--option-number-6]";
  EXPECT_EQ(creator(s)->generate_usage_string(), expected);
}

// Each call appends one fragment that begins with its own blank, so fragments can be written one
// after another without a separator.
TEST_F(HelpModel, UsageFragmentsOfSingleOptions) {
  argwright_option &flag = add("flag", 'f', "d", ARG_FLAG);
  argwright_option &req = add("in", 0, "d", ARG_STRING);
  req.requirement = true;
  req.type_label = "FILE";
  std::ostringstream out;
  generate_option_usage_string(flag, out);
  generate_option_usage_string(req, out);
  EXPECT_EQ(out.str(), " [-f|--flag] --in=FILE");
}

// These texts start at column 0 without indent. The description has 70 + 1 + 20 columns, so its
// second word moves to a new line. A usage given in the model replaces the generated one, and an
// unset version text gives an empty string.
TEST_F(HelpModel, ProgramTextsAreWrappedAndEscaped) {
  add("alpha", 0, "a");
  argwright_model.purpose = "purpose with \"quotes\"\nand a second line";
  argwright_model.description =
      std::string(70, 'd') + " " + std::string(20, 'e');
  argwright_model.usage = "prog FILE";
  auto c = creator();
  EXPECT_EQ(c->generate_purpose(),
            "purpose with \\\"quotes\\\"\\nand a second line");
  EXPECT_EQ(c->generate_description(),
            std::string(70, 'd') + "\\n" + std::string(20, 'e'));
  EXPECT_EQ(c->generate_versiontext(), "");
  EXPECT_EQ(c->generate_usage_string(), "prog FILE");
  argwright_model.versiontext = "v\"";
  // The version text was set after the first creator was made, so a new one is built to read it.
  EXPECT_EQ(creator()->generate_versiontext(), "v\\\"");
}

// ------------------------------------------------------------ help arrays

std::string hook_text(CmdlineParserCreator &c, CreatorHook hook) {
  // Runs one of the creator's output hooks with an indent of 2. This is where the two blanks at
  // the start of later lines in the expected texts come from.
  return hook_output(c, hook, 2);
}

// With details in the model, the detailed array is the one written out as string literals, and the
// others refer to it. Each entry ends with a comma, also the last, followed by a new line and its
// indent.
TEST_F(HiddenModel, DetailedArrayIsLiteral) {
  auto c = creator();
  EXPECT_EQ(hook_text(*c, &CmdlineParserCreator::generate_detailed_help_option_print),
            "\"" + shown + "\",\n  \"\\n Group: grp\",\n  \"before\",\n  \"" +
                secret + "\",\n  \"  hidden details\",\n  \"after\",\n  \"" +
                more + "\",\n  \"  some details\",\n  ");
}

// The shorter arrays reuse the strings of the detailed one by index. Entry 4 there is the details
// text of the hidden option, so "after" is entry 4 of the full array but comes from detailed entry
// 5. The last assignment writes the 0 that ends the array.
TEST_F(HiddenModel, FullAndPlainArraysCopyFromDetailedOne) {
  auto c = creator();
  EXPECT_EQ(hook_text(*c, &CmdlineParserCreator::generate_full_help_option_print),
            "args_full_help[0] = args_detailed_help[0];\n"
            "  args_full_help[1] = args_detailed_help[1];\n"
            "  args_full_help[2] = args_detailed_help[2];\n"
            "  args_full_help[3] = args_detailed_help[3];\n"
            "  args_full_help[4] = args_detailed_help[5];\n"
            "  args_full_help[5] = args_detailed_help[6];\n"
            "  args_full_help[6] = 0; \n  ");
  // Counts the closing 0 as well: six entries and the end make 7. The next hook call overwrites
  // the number, so it must be read before the plain array is generated.
  EXPECT_EQ(c->help_string_num, "7");
  EXPECT_EQ(hook_text(*c, &CmdlineParserCreator::generate_help_option_print),
            "args_help[0] = args_detailed_help[0];\n"
            "  args_help[1] = args_detailed_help[1];\n"
            "  args_help[2] = args_detailed_help[2];\n"
            "  args_help[3] = args_detailed_help[5];\n"
            "  args_help[4] = args_detailed_help[6];\n"
            "  args_help[5] = 0; \n  ");
  EXPECT_EQ(c->help_string_num, "6");
}

// When no option has details, the full array takes the role of the literal one. The plain array
// then copies entry 0 from it and ends at once, because secret is not shown.
TEST_F(HelpModel, WithoutDetailsPlainArrayCopiesFromFullOne) {
  add("open", 0, "o");
  add("secret", 0, "s").hidden = true;
  auto c = creator();
  EXPECT_EQ(hook_text(*c, &CmdlineParserCreator::generate_full_help_option_print),
            "\"      --open    o\",\n  \"      --secret  s\",\n  ");
  EXPECT_EQ(hook_text(*c, &CmdlineParserCreator::generate_help_option_print),
            "args_help[0] = args_full_help[0];\n  args_help[1] = 0; \n  ");
  EXPECT_EQ(c->help_string_num, "2");
}

// With nothing hidden and no details there is no larger list to copy from, so the plain array
// holds the literals itself.
TEST_F(HelpModel, PlainArrayIsLiteralWithoutHiddenOrDetails) {
  add("open", 'o', "o");
  auto c = creator();
  EXPECT_EQ(hook_text(*c, &CmdlineParserCreator::generate_help_option_print),
            "\"  -o, --open  o\",\n  ");
}

TEST_F(HelpModel, HeadingAfterOnlyHiddenLinesStaysAlignedAndLiteral) {
  // Only hidden lines precede the section: the full list gives the heading
  // its leading line break, the plain list does not.
  add("secret", 0, "s").hidden = true;
  add("open", 0, "o").section_name = "Main";
  add("last", 0, "l").section_name = "Main";
  auto c = creator();
  EXPECT_EQ(c->generate_help_option_list(true, false)[1], "\\nMain:");
  EXPECT_EQ(c->generate_help_option_list(false, false)[0], "Main:");
  // The larger list holds secret, the heading, open and last at 0 to 3. The two headings differ in
  // their leading break, so this entry cannot be copied and is assigned as a literal. Copying then
  // goes on at 2, which works only if the heading counts as passed in both lists.
  EXPECT_EQ(hook_text(*c, &CmdlineParserCreator::generate_help_option_print),
            "args_help[0] = \"Main:\";\n"
            "  args_help[1] = args_full_help[2];\n"
            "  args_help[2] = args_full_help[3];\n"
            "  args_help[3] = 0; \n  ");
  EXPECT_EQ(c->help_string_num, "4");
}

TEST_F(HelpModel, EntryMissingFromLargerListIsAssignedAsLiteral) {
  // The heading is written at the hidden option, which has no section
  // description; the plain list writes it at the next one, which has.
  argwright_option &h = add("secret", 0, "s");
  h.hidden = true;
  h.section_name = "S";
  argwright_option &open = add("open", 0, "o");
  open.section_name = "S";
  open.section_desc = "d";
  auto c = creator();
  // The full list is the heading, secret and open, with no description anywhere. Entry 1 of the
  // plain list therefore has no source and is written as a literal, and the search must still find
  // open at index 2 afterwards.
  EXPECT_EQ(hook_text(*c, &CmdlineParserCreator::generate_help_option_print),
            "args_help[0] = args_full_help[0];\n"
            "  args_help[1] = \"  d\";\n"
            "  args_help[2] = args_full_help[2];\n"
            "  args_help[3] = 0; \n  ");
  EXPECT_EQ(c->help_string_num, "4");
}

// ------------------------------------------------------ help line indexes

// help_line_indexes() gives one index per option, in model order; keyed by
// option here so the cases can name the options.
std::map<const argwright_option *, int> line_indexes(
    const CmdlineParserCreator &c) {
  // Tests read the returned map with [], which adds a 0 for an option that is not there, so a
  // missing option looks like index 0.
  const std::vector<int> indexes = c.help_line_indexes();
  // EXPECT does not stop the function, so the loop below checks both sizes before it reads.
  EXPECT_EQ(indexes.size(), argwright_model.options.size());
  std::map<const argwright_option *, int> by_option;
  for (size_t i = 0; i < indexes.size() && i < argwright_model.options.size();
       ++i)
    by_option[argwright_model.options[i].get()] = indexes[i];
  return by_option;
}

// Entries are the section heading 0, its description 1, the group heading 2, alpha 3, beta 4,
// gamma 5, the details of gamma 6 and delta 7. Every extra entry shifts the options after it, so
// the index is not the position in the model.
TEST_F(HelpModel, HelpLineIndexesCountHeadingsTextsAndDetails) {
  argwright_option &a = add("alpha", 0, "a");
  a.section_name = "S";
  a.section_desc = "described";
  a.group_name = "g";
  argwright_option &b = add("beta", 0, "b");
  b.section_name = "S";
  b.group_name = "g";
  argwright_option &c = add("gamma", 0, "c");
  c.section_name = "S";
  c.details = "more";
  argwright_option &d = add("delta", 0, "d");
  d.section_name = "S";
  auto indexes = line_indexes(*creator());
  EXPECT_EQ(indexes[&a], 3);
  EXPECT_EQ(indexes[&b], 4);
  EXPECT_EQ(indexes[&c], 5);
  EXPECT_EQ(indexes[&d], 7);
}

// The indexes refer to the detailed array, as this model has details. An option that strict hiding
// removes gets -1, so callers must check for that before they use the value as an index.
TEST_F(HiddenModel, HelpLineIndexesPointAtOwnLines) {
  const argwright_option *secret_opt = argwright_model.options[1].get();
  const argwright_option *more_opt = argwright_model.options[2].get();
  auto indexes = line_indexes(*creator());
  EXPECT_EQ(indexes[secret_opt], 3);
  EXPECT_EQ(indexes[more_opt], 6);

  Settings s;
  s.strict_hidden = true;
  auto c = creator(s);
  indexes = line_indexes(*c);
  EXPECT_EQ(indexes[secret_opt], -1);
  // detailed array without the hidden option: shown, group, before, after,
  // more, details
  EXPECT_EQ(indexes[more_opt], 4);
  // Ties the computed index to the real list, so the two ways of counting entries cannot drift
  // apart unnoticed.
  EXPECT_EQ(c->generate_help_option_list(true, true)[4], more);
}

// Without details the indexes refer to the full array: open 0, the text t 1, secret 2, last 3.
// Strict hiding removes the line of secret but keeps its text, so last moves up by one only, to 2.
TEST_F(HelpModel, HelpLineIndexesUseFullArrayWithoutDetails) {
  add("open", 0, "o");
  argwright_option &h = add("secret", 0, "s");
  h.hidden = true;
  h.text_before = "t";
  argwright_option &last = add("last", 0, "l");
  auto indexes = line_indexes(*creator());
  EXPECT_EQ(indexes[&h], 2);
  EXPECT_EQ(indexes[&last], 3);
  Settings s;
  s.strict_hidden = true;
  indexes = line_indexes(*creator(s));
  EXPECT_EQ(indexes[&h], -1);
  EXPECT_EQ(indexes[&last], 2);
}

// ------------------------------------------------- the tool's own help

struct ToolOption {
  // One row per option. nullptr in label, default_value or details leaves that field of the option
  // unset, which is not the same as an empty text.
  const char *long_name;
  char short_name;
  const char *description;
  ArgType type;
  // Replaces the type name in the option line. A row without a label shows the type itself, as
  // --unamed-opts does with [=STRING].
  const char *label;
  const char *default_value;
  bool optional_arg;
  const char *details;
};

// The break at the start gives a first line of two blanks, as details are indented by two. The
// break at the end gets no indent after it. Wording must match kToolHelp letter for letter, so
// change both together.
const char *const kOutputDirDetails =
    "\nif this option is not specified, the files are generated in the "
    "current\ndirectory.\n";
// The empty line in the middle comes out without blanks, unlike the one at the start.
const char *const kLongHelpDetails =
    "\nThe usage line will print all the options, e.g.,\n\n"
    "sample1 -iINT|--int-opt=INT [-h|--help]\n";
const char *const kNoHandleHelpDetails =
    "\nIf --no-handle-help is specified, the command line option --help|-h "
    "will not\nbe handled automatically, so the programmer will be able to "
    "print some other\ninformation; then the function for printing the "
    "standard help output can be\nused; this function is called "
    "<parser-name>_print_help.\n\nNotice that, although the programmer can "
    "handle --help|-h manually, the\nparser will return after finding such "
    "option: the other command line options,\nif any, will be ignored.  In "
    "case you want to have full control on --help|-h,\nyou should use "
    "--ho-help.\n";
// The first line is 77 columns long, so with the indent of two it ends exactly at column 79. One
// letter more would move its last word to a line of its own.
const char *const kNoHelpDetails =
    "\nWith this option you can disable the automatic addition of options "
    "--help|-h.\nThe programmer will then be able to add this option in the "
    "input file and\nhandle it as he sees fit.  Notice that --no-help will "
    "also disable the\nautomatic options --detailed-help and --full-help.\n\n"
    "The programmer can still define options with short character h as he "
    "wants,\nbut he cannot define options help, unless he specifies "
    "--no-help (otherwise\nan error will be printed).\n";
const char *const kNoVersionDetails =
    "\nSee above the details about --no-handle-help and --no-help, "
    "respectively.\n";
const char *const kNoHandleErrorDetails =
    "\nWith this option, if the generated parser encounters an error (e.g., "
    "an\nunknown option) it does not make the main program exit; instead, "
    "the parser\nfunction returns a value different 0, and the main program "
    "can print a help\nmessage.\n";

// The tool's own options, automatic ones first, as its spec file declares
// them (no option is required).
const std::vector<ToolOption> kToolOptions = {
    {"help", 'h', "Print help and exit", ARG_NO, nullptr, nullptr, false,
     nullptr},
    {"detailed-help", 0,
     "Print help, including all details and hidden options, and exit",
     ARG_NO, nullptr, nullptr, false, nullptr},
    {"version", 'V', "Print version and exit", ARG_NO, nullptr, nullptr,
     false, nullptr},
    {"input", 'i', "input file (default std input)", ARG_STRING, "filename",
     nullptr, false, nullptr},
    {"func-name", 'f', "name of generated function", ARG_STRING, "name",
     "cmdline_parser", false, nullptr},
    {"arg-struct-name", 'a', "name of generated args info struct", ARG_STRING,
     "name", "argwright_args_info", false, nullptr},
    {"file-name", 'F', "name of generated file", ARG_STRING, "name",
     "cmdline", false, nullptr},
    {"output-dir", 0, "output directory", ARG_STRING, "path", nullptr, false,
     kOutputDirDetails},
    {"header-output-dir", 0, "header output directory", ARG_STRING, "path",
     nullptr, false, nullptr},
    {"src-output-dir", 0, "source output directory", ARG_STRING, "path",
     nullptr, false, nullptr},
    {"c-extension", 'c', "extension of c file", ARG_STRING, "ext", "c", false,
     nullptr},
    {"header-extension", 'H', "extension of header file", ARG_STRING, "ext",
     "h", false, nullptr},
    {"long-help", 'l', "long usage line in help", ARG_NO, nullptr, nullptr,
     false, kLongHelpDetails},
    {"default-optional", 0,
     "by default, an option is considered optional if not specified "
     "otherwise",
     ARG_NO, nullptr, nullptr, false, nullptr},
    {"unamed-opts", 'u', "accept options without names (e.g., file names)",
     ARG_STRING, nullptr, "FILES", true, nullptr},
    {"conf-parser", 'C', "generate a config file parser", ARG_NO, nullptr,
     nullptr, false, nullptr},
    {"string-parser", 'S',
     "generate a string parser (the string contains the command line)",
     ARG_NO, nullptr, nullptr, false, nullptr},
    {"include-getopt", 'G',
     "adds the code for getopt_long in the generated C file", ARG_NO, nullptr,
     nullptr, false, nullptr},
    {"no-handle-help", 'n', "do not handle --help|-h automatically", ARG_NO,
     nullptr, nullptr, false, kNoHandleHelpDetails},
    {"no-help", 0, "do not add --help|-h automatically", ARG_NO, nullptr,
     nullptr, false, kNoHelpDetails},
    {"no-handle-version", 'N', "do not handle --version|-V automatically",
     ARG_NO, nullptr, nullptr, false, nullptr},
    {"no-version", 0, "do not add --version|-V automatically", ARG_NO,
     nullptr, nullptr, false, kNoVersionDetails},
    {"no-handle-error", 'e', "do not exit on errors", ARG_NO, nullptr, nullptr,
     false, kNoHandleErrorDetails},
    {"show-required", 0,
     "in the output of help will specify which options are mandatory, by "
     "using the optional passed string",
     ARG_STRING, nullptr, "(mandatory)", true, nullptr},
    {"strict-hidden", 0, "completely hide hidden options", ARG_NO, nullptr,
     nullptr, false, nullptr},
    {"gen-version", 'g', "put argwright version in the generated file",
     ARG_FLAG, nullptr, nullptr, false, nullptr},
    {"set-package", 0,
     "set the package name (override package defined in the .awr file)",
     ARG_STRING, "STRING", nullptr, false, nullptr},
    {"set-version", 0,
     "set the version number (override version defined in the .awr file)",
     ARG_STRING, "STRING", nullptr, false, nullptr},
    {"show-help", 0, "show the output of --help instead of generating code",
     ARG_NO, nullptr, nullptr, false, nullptr},
    {"show-full-help", 0,
     "show the output of --full-help (i.e., including hidden options) "
     "instead of generating code",
     ARG_NO, nullptr, nullptr, false, nullptr},
    {"show-detailed-help", 0,
     "show the output of --detailed-help (i.e., including details and hidden "
     "options) instead of generating code",
     ARG_NO, nullptr, nullptr, false, nullptr},
    {"show-version", 0, "show the output of --version instead of generating "
     "code", ARG_NO, nullptr, nullptr, false, nullptr},
};

// Turns the table into options in the global model, in table order, and adds by name what the
// table has no column for: sections and the texts before and after options.
void build_tool_model() {
  // Kept across rounds, so a section goes on until the next one starts. Options before input
  // belong to none.
  std::string section;
  for (const ToolOption &t : kToolOptions) {
    argwright_option &opt =
        add_option(t.long_name, t.short_name, t.type, t.description);
    if (t.label) opt.type_label = t.label;
    if (t.default_value) opt.default_value = t.default_value;
    opt.arg_optional = t.optional_arg;
    if (t.details) opt.details = t.details;
    // The table has no column for flag states, so every flag starts as on. This is the source of
    // default=on in the expected entry of --gen-version.
    if (t.type == ARG_FLAG) opt.flag_state = FlagState::On;
    const std::string name = t.long_name;
    // The section has to change before it is assigned below, otherwise input would still be
    // without one and the heading would appear one option late.
    if (name == "input") section = "Main options";
    if (name == "include-getopt") section = "Additional options";
    // Leaves the name unset for the first options, so no empty heading is written for them.
    if (!section.empty()) opt.section_name = section;
    // Produces the empty entry between the heading "Main options:" and the line of --input.
    if (name == "input") opt.text_before = "";
    if (name == "conf-parser")
      opt.text_before =
          "\nThe parser generated is thought to be used to parse the command "
          "line arguments.\nHowever, you can also generate parsers for "
          "configuration files, or strings that\ncontain the arguments to "
          "parse, by using the following two options.\n";
    // Belongs to the last option in the table, so this text closes the whole help. An option added
    // after it would be listed below the text.
    if (name == "show-version")
      opt.text_after =
          "\nPlease refer to the info manual for further explanations.";
  }
}

struct ToolEntry {
  // True for entries that only the detailed list has. One table thus describes both lists, and the
  // plain one is found by leaving these entries out.
  bool details_only;
  std::string text;
};

// Entries stand in the order of the detailed list. A default moves to the next line when it does
// not fit: for --func-name it would end at 32 + 26 + 2 + 26 = 86, and the two blanks before it
// vanish. For --file-name it ends at 75 and stays. The description of --unamed-opts ends exactly
// at 79.
const std::vector<ToolEntry> kToolHelp = {
      {false, "  -h, --help                    Print help and exit"},
      {false, "      --detailed-help           Print help, including all details and hidden\\n"
       "                                  options, and exit"},
      {false, "  -V, --version                 Print version and exit"},
      {false, "\\n"
       "Main options:"},
      {false, ""},
      {false, "  -i, --input=filename          input file (default std input)"},
      {false, "  -f, --func-name=name          name of generated function\\n"
       "                                  (default=`cmdline_parser')"},
      {false, "  -a, --arg-struct-name=name    name of generated args info struct\\n"
       "                                  (default=`argwright_args_info')"},
      {false, "  -F, --file-name=name          name of generated file  (default=`cmdline')"},
      {false, "      --output-dir=path         output directory"},
      {true, "  \\n"
       "  if this option is not specified, the files are generated in the current\\n"
       "  directory.\\n"},
      {false, "      --header-output-dir=path  header output directory"},
      {false, "      --src-output-dir=path     source output directory"},
      {false, "  -c, --c-extension=ext         extension of c file  (default=`c')"},
      {false, "  -H, --header-extension=ext    extension of header file  (default=`h')"},
      {false, "  -l, --long-help               long usage line in help"},
      {true, "  \\n"
       "  The usage line will print all the options, e.g.,\\n"
       "\\n"
       "  sample1 -iINT|--int-opt=INT [-h|--help]\\n"},
      {false, "      --default-optional        by default, an option is considered optional if\\n"
       "                                  not specified otherwise"},
      {false, "  -u, --unamed-opts[=STRING]    accept options without names (e.g., file names)\\n"
       "                                  (default=`FILES')"},
      {false, "\\n"
       "The parser generated is thought to be used to parse the command line arguments.\\n"
       "However, you can also generate parsers for configuration files, or strings that\\n"
       "contain the arguments to parse, by using the following two options.\\n"},
      {false, "  -C, --conf-parser             generate a config file parser"},
      {false, "  -S, --string-parser           generate a string parser (the string contains\\n"
       "                                  the command line)"},
      {false, "\\n"
       "Additional options:"},
      {false, "  -G, --include-getopt          adds the code for getopt_long in the generated\\n"
       "                                  C file"},
      {false, "  -n, --no-handle-help          do not handle --help|-h automatically"},
      {true, "  \\n"
       "  If --no-handle-help is specified, the command line option --help|-h will not\\n"
       "  be handled automatically, so the programmer will be able to print some other\\n"
       "  information; then the function for printing the standard help output can be\\n"
       "  used; this function is called <parser-name>_print_help.\\n"
       "\\n"
       "  Notice that, although the programmer can handle --help|-h manually, the\\n"
       "  parser will return after finding such option: the other command line options,\\n"
       "  if any, will be ignored.  In case you want to have full control on --help|-h,\\n"
       "  you should use --ho-help.\\n"},
      {false, "      --no-help                 do not add --help|-h automatically"},
      {true, "  \\n"
       "  With this option you can disable the automatic addition of options --help|-h.\\n"
       "  The programmer will then be able to add this option in the input file and\\n"
       "  handle it as he sees fit.  Notice that --no-help will also disable the\\n"
       "  automatic options --detailed-help and --full-help.\\n"
       "\\n"
       "  The programmer can still define options with short character h as he wants,\\n"
       "  but he cannot define options help, unless he specifies --no-help (otherwise\\n"
       "  an error will be printed).\\n"},
      {false, "  -N, --no-handle-version       do not handle --version|-V automatically"},
      {false, "      --no-version              do not add --version|-V automatically"},
      {true, "  \\n"
       "  See above the details about --no-handle-help and --no-help, respectively.\\n"},
      {false, "  -e, --no-handle-error         do not exit on errors"},
      {true, "  \\n"
       "  With this option, if the generated parser encounters an error (e.g., an\\n"
       "  unknown option) it does not make the main program exit; instead, the parser\\n"
       "  function returns a value different 0, and the main program can print a help\\n"
       "  message.\\n"},
      {false, "      --show-required[=STRING]  in the output of help will specify which\\n"
       "                                  options are mandatory, by using the optional\\n"
       "                                  passed string  (default=`(mandatory)')"},
      {false, "      --strict-hidden           completely hide hidden options"},
      {false, "  -g, --gen-version             put argwright version in the generated file\\n"
       "                                  (default=on)"},
      {false, "      --set-package=STRING      set the package name (override package defined\\n"
       "                                  in the .awr file)"},
      {false, "      --set-version=STRING      set the version number (override version\\n"
       "                                  defined in the .awr file)"},
      {false, "      --show-help               show the output of --help instead of generating\\n"
       "                                  code"},
      {false, "      --show-full-help          show the output of --full-help (i.e., including\\n"
       "                                  hidden options) instead of generating code"},
      {false, "      --show-detailed-help      show the output of --detailed-help (i.e.,\\n"
       "                                  including details and hidden options) instead\\n"
       "                                  of generating code"},
      {false, "      --show-version            show the output of --version instead of\\n"
       "                                  generating code"},
      {false, "\\n"
       "Please refer to the info manual for further explanations."},

};

// Runs a complete, realistic model through wrapping, columns, sections, texts and details at once.
// No option in the table is hidden, so the detailed and the plain list differ only in the details
// entries.
TEST_F(HelpModel, ToolsOwnHelpEntries) {
  build_tool_model();
  auto c = creator();
  std::vector<std::string> detailed, plain;
  for (const ToolEntry &e : kToolHelp) {
    detailed.push_back(e.text);
    if (!e.details_only) plain.push_back(e.text);
  }
  const std::vector<std::string> got_detailed =
      c->generate_help_option_list(true, true);
  // Stops here on a different count, since the loop below indexes both lists and every later entry
  // would be reported as wrong.
  ASSERT_EQ(got_detailed.size(), detailed.size());
  // Compares one by one to name the entry that differs. A comparison of the whole lists would
  // print all of them.
  for (size_t i = 0; i < detailed.size(); ++i)
    EXPECT_EQ(got_detailed[i], detailed[i]) << "entry " << i;
  EXPECT_EQ(c->generate_help_option_list(false, false), plain);
}

}  // namespace
