/*
 * Runs whole specs through the parser and compares the resulting model and the exact error text.
 * Each parse_spec call starts from an empty model and returns the result, 0 or 1, with the
 * messages; the contents are then read from the global argwright_model. After a failure the model
 * still holds what was completed before the error, and several tests rely on that. Messages
 * consist of the defined lines, which defined_lines cuts out, followed by notes that have tests of
 * their own. The last tests feed random and very large input.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "model.h"
#include "registration.h"
#include "spec_test_util.h"

namespace {

// The model is global, so it is released after each test, also when an assertion ended the test
// early. Within a test a new parse replaces the model, and references from option() must not be
// used past that point.
class GrammarTest : public ::testing::Test {
 protected:
  void TearDown() override { argwright_free(); }

  // Parses a spec that must be accepted without any message.
  void parse_ok(const std::string &text) {
    // A failed ASSERT leaves only this helper, not the calling test, which goes on with whatever
    // the model holds.
    ParseRun run = parse_spec(text, "t.awr");
    ASSERT_EQ(run.result, 0) << run.errors;
    ASSERT_EQ(run.errors, "");
  }

  // at() throws on a bad index, so a test that got too few options fails instead of reading past
  // the end.
  const argwright_option &option(size_t i) {
    return *argwright_model.options.at(i);
  }
};

// The line "t.awr:<line>: " followed by n blanks and a caret.
std::string caret(int line, int n) {
  // The number of blanks is the column where the offending token ends, so the caret stands just
  // after it. In "  purpose = " the '=' is the 11th character, which gives 11. A tab advances to
  // the next multiple of 8: a tab, "option", a blank and "x" give 8 + 6 + 1 + 1 = 16.
  return "t.awr:" + std::to_string(line) + ": " + std::string(n, ' ') + "^\n";
}

TEST_F(GrammarTest, EveryStatementFillsTheModel) {
  parse_ok(R"(# a comment line
package "pkg"
version "1.0"
purpose "does things"
description "long text"
usage "pkg [OPTIONS]"
versiontext "vt"
args "--no-handle-error"
section "Main" sectiondesc="main options"
defgroup "grp" groupdesc="a group" yes
defmode "md" modedesc="a mode"
option "count" c "how many" int default="3" typestr="N" details="more"
  dependon="name" multiple(1-4) argoptional hidden optional
option "name" - "the name" values="a","b","a" default="b"
groupoption "g1" - "in group" group="grp"
modeoption "m1" m "in mode" mode="md" flag off
option "verbose" v "talk" flag on
)");
  EXPECT_EQ(argwright_model.package, "pkg");
  EXPECT_EQ(argwright_model.version, "1.0");
  EXPECT_EQ(argwright_model.purpose, "does things");
  EXPECT_EQ(argwright_model.description, "long text");
  EXPECT_EQ(argwright_model.usage, "pkg [OPTIONS]");
  EXPECT_EQ(argwright_model.versiontext, "vt");
  EXPECT_EQ(argwright_model.current_args, "--no-handle-error");
  ASSERT_EQ(argwright_model.groups.count("grp"), 1u);
  EXPECT_EQ(argwright_model.groups["grp"].desc, "a group");
  EXPECT_TRUE(argwright_model.groups["grp"].required);
  ASSERT_EQ(argwright_model.modes.count("md"), 1u);
  EXPECT_EQ(argwright_model.modes["md"].desc, "a mode");
  ASSERT_EQ(argwright_model.options.size(), 5u);

  const argwright_option &count = option(0);
  EXPECT_EQ(count.long_name, "count");
  EXPECT_EQ(count.short_name, 'c');
  EXPECT_EQ(count.description, "how many");
  EXPECT_EQ(count.arg_type, ARG_INT);
  EXPECT_EQ(count.default_value, "3");
  EXPECT_EQ(count.type_label, "N");
  EXPECT_EQ(count.details, "more");
  EXPECT_EQ(count.depends_on, "name");
  // The bounds are kept as text, so they are compared with strings and not with numbers.
  EXPECT_TRUE(count.multiple);
  EXPECT_EQ(count.multiple_min, "1");
  EXPECT_EQ(count.multiple_max, "4");
  EXPECT_TRUE(count.arg_optional);
  EXPECT_TRUE(count.hidden);
  EXPECT_FALSE(count.required());
  // "optional" stores a value, which sets this option apart from one that says nothing about being
  // required. required() alone cannot show that for an option left at the default.
  EXPECT_TRUE(count.requirement.has_value());
  EXPECT_EQ(count.section_name, "Main");
  EXPECT_EQ(count.section_desc, "main options");
  EXPECT_EQ(count.source_file, "t.awr");
  EXPECT_EQ(count.source_line, 12);

  const argwright_option &name = option(1);
  // A '-' in place of the short option letter is stored as 0.
  EXPECT_EQ(name.short_name, 0);
  ASSERT_NE(name.accepted_values, nullptr);
  // The repeated "a" is kept, and the values stay in the order written.
  EXPECT_EQ(name.accepted_values->values(),
            (std::vector<std::string>{"a", "b", "a"}));
  // No type was written for this option; with a list of values it ends up as a string.
  EXPECT_EQ(name.arg_type, ARG_STRING);

  EXPECT_EQ(option(2).group_name, "grp");
  // The description comes from the defgroup statement, since the option itself gives only the name
  // of the group.
  EXPECT_EQ(option(2).group_desc, "a group");
  EXPECT_EQ(option(3).mode_name, "md");
  EXPECT_EQ(option(3).mode_desc, "a mode");
  EXPECT_EQ(option(3).arg_type, ARG_FLAG);
  EXPECT_EQ(option(3).flag_state, FlagState::Off);
  EXPECT_EQ(option(4).flag_state, FlagState::On);
  EXPECT_EQ(option(4).source_line, 17);
}

// An option that says nothing about it is required: required() is true while requirement holds no
// value. Code that needs to know whether the spec said so must look at requirement.
TEST_F(GrammarTest, BareOptionKeepsRecordDefaults) {
  parse_ok("option \"alone\" - \"just this\"");
  ASSERT_EQ(argwright_model.options.size(), 1u);
  const argwright_option &opt = option(0);
  EXPECT_EQ(opt.long_name, "alone");
  EXPECT_EQ(opt.short_name, 0);
  EXPECT_EQ(opt.arg_type, ARG_NO);
  EXPECT_EQ(opt.flag_state, FlagState::Unset);
  EXPECT_TRUE(opt.required());
  EXPECT_FALSE(opt.requirement.has_value());
  EXPECT_FALSE(opt.multiple);
  EXPECT_FALSE(opt.default_value.has_value());
  EXPECT_EQ(opt.accepted_values, nullptr);
  EXPECT_EQ(opt.source_line, 1);
}

// Blank input, a lone comment and carriage returns are accepted, and an unset text stays without a
// value instead of becoming an empty string.
TEST_F(GrammarTest, EmptyInputsAreValid) {
  for (const char *text : {"", "\n\n", "# only a comment", " \t\r\n"}) {
    ParseRun run = parse_spec(text, "t.awr");
    EXPECT_EQ(run.result, 0) << text;
    EXPECT_EQ(run.errors, "") << text;
    EXPECT_TRUE(argwright_model.options.empty());
    EXPECT_FALSE(argwright_model.package.has_value());
  }
}

// Repeating a property is no error. The later values list replaces the earlier one instead of
// extending it, so "1" is gone, and "yes no" leaves the option not required.
TEST_F(GrammarTest, RepeatedPropertyTakesTheLastValue) {
  parse_ok(
      "option \"x\" - \"d\" int string default=\"1\" default=\"2\" "
      "values=\"1\" values=\"2\",\"3\" typestr=\"A\" typestr=\"B\" yes no");
  const argwright_option &opt = option(0);
  EXPECT_EQ(opt.arg_type, ARG_STRING);
  EXPECT_EQ(opt.default_value, "2");
  EXPECT_EQ(opt.accepted_values->values(),
            (std::vector<std::string>{"2", "3"}));
  EXPECT_EQ(opt.type_label, "B");
  EXPECT_FALSE(opt.required());
}

// A 0 stands for a bound that is not set: "(2-)" gives 2 and 0, "(-4)" gives 0 and 4, and a single
// number sets both. Leading zeros do not mean octal, so 08-010 becomes 8 and 10. A later plain
// "multiple" clears the bounds given before it.
TEST_F(GrammarTest, OccurrenceBounds) {
  struct Case {
    const char *clause;
    const char *min;
    const char *max;
  } cases[] = {
      {"multiple", "0", "0"},         {"multiple(3)", "3", "3"},
      {"multiple (2-)", "2", "0"},    {"multiple(-4)", "0", "4"},
      {"multiple(2-15)", "2", "15"},  {"multiple(1) multiple", "0", "0"},
      {"multiple(08-010)", "8", "10"}, {"multiple(00-00)", "0", "0"},
  };
  for (const Case &c : cases) {
    parse_ok(std::string("option \"x\" - \"d\" string ") + c.clause);
    ASSERT_EQ(argwright_model.options.size(), 1u) << c.clause;
    EXPECT_TRUE(option(0).multiple) << c.clause;
    EXPECT_EQ(option(0).multiple_min, c.min) << c.clause;
    EXPECT_EQ(option(0).multiple_max, c.max) << c.clause;
  }
}

// Bounds no count can meet, or too large for the int they are printed
// with, stop the parse with a message on the option's line.
TEST_F(GrammarTest, ImpossibleOccurrenceBounds) {
  // 2147483648 is one more than the largest 32-bit int. "-2147483648" is not a negative number but
  // an upper bound with the lower one left out. "0002-01" is compared by value, 2 against 1.
  const char *invalid[] = {"3-1",        "5-4",         "2147483648",
                           "-2147483648", "2147483648-", "0-99999999999999999999",
                           "0002-01"};
  for (const char *bounds : invalid) {
    ParseRun run = parse_spec(std::string("option \"a\" a \"d\"\n") +
                                  "option \"x\" - \"d\" int\n  multiple(" +
                                  bounds + ")\npackage \"p\"",
                              "t.awr");
    EXPECT_EQ(run.result, 1) << bounds;
    EXPECT_EQ(run.errors, std::string("t.awr:2: invalid bounds in multiple(") +
                              bounds + ")\n");
    // The option before the bad one stays in the model, and the bad one is not added.
    EXPECT_EQ(argwright_model.options.size(), 1u) << bounds;
  }
  // "3-0" is valid because an upper bound of 0 means no limit, so the minimum of 3 does not exceed
  // it. 2147483647 is the largest value that still fits.
  const char *valid[] = {"2-2", "0-3", "1-", "2147483647", "3-0", "-2"};
  for (const char *bounds : valid) {
    ParseRun run = parse_spec(
        std::string("option \"x\" - \"d\" int multiple(") + bounds + ")");
    EXPECT_EQ(run.result, 0) << bounds << ": " << run.errors;
  }
  // The last bounds written count.
  EXPECT_EQ(parse_spec("option \"x\" - \"d\" multiple(3-1) multiple(1-3)")
                .result,
            0);
}

// The message ends with the text of the token where parsing stopped, which is empty at the end of
// input. In "12" the 1 is taken as the short option letter, so the error names the 2. "Option"
// fails at its first letter, because keywords are matched in lower case. A comma in a values list
// requires another string, so a keyword after it is the error.
TEST_F(GrammarTest, SyntaxErrorsShowTokenLineAndCaret) {
  struct Case {
    std::string text;
    std::string errors;
  } cases[] = {
      // On the first line no copy of the line exists yet.
      {"package \"p\" \"x\"", "t.awr:1: syntax error \"\n"},
      {"purpose \"unterminated", "t.awr:1: syntax error \n"},
      {"Option \"a\" - \"d\"", "t.awr:1: syntax error O\n"},
      {"option \"a\" 12 \"d\"", "t.awr:1: syntax error 2\n"},
      {"option \"a\" - \"d\" typestr", "t.awr:1: syntax error \n"},
      {"option \"a\" - \"d\" multiple(-)", "t.awr:1: syntax error )\n"},
      {"option \"a\" - \"d\" multiple()", "t.awr:1: syntax error )\n"},
      {"option \"a\" - \"d\" multiple( 3)", "t.awr:1: syntax error  \n"},
      {"option \"a\" - \"d\" multiple(3", "t.awr:1: syntax error \n"},
      {"defgroup \"g\" groupdesc \"d\"", "t.awr:1: syntax error \"\n"},
      {"defgroup \"g\" yes groupdesc=\"d\"",
       "t.awr:1: syntax error groupdesc\n"},
      {"option \"a\" - \"d\" values=\"x\",\n",
       "t.awr:2: syntax error \n"},
      {"package \"p\"\n  purpose = \"x\"",
       "t.awr:2: syntax error =\nt.awr:2:   purpose = \"x\"\n" + caret(2, 11)},
      {"package \"p\"\n\toption x",
       "t.awr:2: syntax error x\nt.awr:2: \toption x\n" + caret(2, 16)},
      {"option \"a\" - \"d\" values=\"x\",\noption \"b\" - \"e\"",
       "t.awr:2: syntax error option\nt.awr:2: option \"b\" - \"e\"\n" +
           caret(2, 6)},
      // A bound cut by a line break is reported on the line it reached.
      {"option \"a\" - \"d\" multiple(2\n-3)",
       "t.awr:2: syntax error \nt.awr:2: -3)\n" + caret(2, 0)},
  };
  for (const Case &c : cases) {
    ParseRun run = parse_spec(c.text, "t.awr");
    EXPECT_EQ(run.result, 1) << c.text;
    // Only the defined lines are compared here; the notes that may follow them are covered by the
    // tests further down.
    EXPECT_EQ(defined_lines(run.errors), c.errors) << c.text;
  }
}

// Without a file name the messages begin with the tool's name. The repeated purpose is found while
// reading, so a copy of the line and a caret follow: 7 letters, a blank and the 3 characters of
// the string give 11. The option error comes from a check of the finished declaration and has
// neither.
TEST_F(GrammarTest, MessagesFromStandardInputNameTheTool) {
  ParseRun run = parse_spec("purpose \"a\"\npurpose \"b\"");
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(defined_lines(run.errors),
            "argwright:2: purpose redefined \"\nargwright:2: purpose \"b\"\n"
            "argwright:2: " + std::string(11, ' ') + "^\n");
  run = parse_spec("option \"a\" a \"d\"\noption \"b\" a \"e\"");
  EXPECT_EQ(defined_lines(run.errors), "argwright:2: short option redefined 'a'\n");
}

// The second definition is refused as soon as its string is read: the
// message shows the closing quote on the line where the string ends, and
// the first value stays.
TEST_F(GrammarTest, TextStatementsDefinedTwice) {
  // The table holds addresses because the texts are set only by the parse inside the loop.
  struct Case {
    const char *keyword;
    OptText *value;
  } cases[] = {
      {"package", &argwright_model.package},
      {"version", &argwright_model.version},
      {"purpose", &argwright_model.purpose},
      {"description", &argwright_model.description},
      {"usage", &argwright_model.usage},
      {"versiontext", &argwright_model.versiontext},
  };
  for (const Case &c : cases) {
    std::string kw = c.keyword;
    ParseRun run = parse_spec(
        kw + " \"first\"\n" + kw + " \"sec\nond\"\n\nflag", "t.awr");
    EXPECT_EQ(run.result, 1) << kw;
    EXPECT_EQ(run.errors, "t.awr:3: " + kw + " redefined \"\n" +
                              "t.awr:3: note: first given at line 1\n");
    EXPECT_EQ(*c.value, "first") << kw;
  }
}

// The note names the line of the keyword that gave the text first, also
// when its string runs over several lines.
TEST_F(GrammarTest, TextDefinedTwiceNamesTheFirstLine) {
  struct Case {
    const char *text;
    const char *note;
  } cases[] = {
      {"\n\nusage \"a\"\nusage \"b\"", "t.awr:4: note: first given at line 3\n"},
      {"version\n\"a\nb\"\n\nversion \"c\"",
       "t.awr:5: note: first given at line 1\n"},
      {"package \"p\" purpose \"x\"\n\n\npackage \"q\"",
       "t.awr:4: note: first given at line 1\n"},
  };
  for (const Case &c : cases) {
    ParseRun run = parse_spec(c.text, "t.awr");
    EXPECT_EQ(run.result, 1) << c.text;
    EXPECT_EQ(run.errors.substr(defined_lines(run.errors).size()), c.note)
        << c.text;
  }
}

// A definition that could go on with another clause completes only once
// the next token has been read; one that ends with its last clause
// completes at that clause.
TEST_F(GrammarTest, GroupAndModeDefinedTwice) {
  struct Case {
    std::string text;
    std::string errors;
  } cases[] = {
      {"defgroup \"g\"\ndefgroup \"g\"\n\n  option \"a\" - \"d\"",
       "t.awr:4: group redefined option\nt.awr:4:   option \"a\" - \"d\"\n" +
           caret(4, 8)},
      {"defgroup \"g\"\ndefgroup \"g\" yes\nflag",
       "t.awr:2: group redefined yes\nt.awr:2: defgroup \"g\" yes\n" +
           caret(2, 16)},
      {"defgroup \"g\"\ndefgroup \"g\" groupdesc=\"d\"",
       "t.awr:2: group redefined \nt.awr:2: defgroup \"g\" groupdesc=\"d\"\n" +
           caret(2, 26)},
      {"defmode \"m\"\ndefmode \"m\" modedesc=\"d\"\nflag",
       "t.awr:2: mode redefined \"\nt.awr:2: defmode \"m\" modedesc=\"d\"\n" +
           caret(2, 24)},
      {"defmode \"m\"\ndefmode \"m\"\nflag",
       "t.awr:3: mode redefined flag\nt.awr:3: flag\n" + caret(3, 4)},
  };
  for (const Case &c : cases) {
    ParseRun run = parse_spec(c.text, "t.awr");
    EXPECT_EQ(run.result, 1) << c.text;
    EXPECT_EQ(defined_lines(run.errors), c.errors) << c.text;
  }
}

TEST_F(GrammarTest, OptionErrorsNameTheKeywordLine) {
  ParseRun run = parse_spec(
      "\n\noption \"a\" a \"d\"\n\n\noption \"b\" a \"e\"\n\n\npackage \"p\"",
      "t.awr");
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(defined_lines(run.errors), "t.awr:6: short option redefined 'a'\n");
  ASSERT_EQ(argwright_model.options.size(), 1u);
  EXPECT_EQ(option(0).source_line, 3);
  EXPECT_FALSE(argwright_model.package.has_value());

  // Long names must differ even when the short ones do, and here too only the first option
  // remains.
  run = parse_spec("option \"a\" a \"d\"\noption \"a\" b \"e\"", "t.awr");
  EXPECT_EQ(defined_lines(run.errors), "t.awr:2: long option redefined 'a'\n");
  EXPECT_EQ(argwright_model.options.size(), 1u);
}

// The checks of a declaration run before the statement after it.
TEST_F(GrammarTest, OptionCompletesBeforeTheNextStatement) {
  // Both the bare flag and the second purpose are wrong. Comparing the whole error text shows that
  // the flag is reported first and that nothing after it is read.
  ParseRun run = parse_spec(
      "purpose \"a\"\noption \"x\" - \"d\" flag\npurpose \"b\"", "t.awr");
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(run.errors,
            "t.awr:2: you must specify the default flag status\n"
            "t.awr:2: note: write 'flag on' or 'flag off'\n");
  EXPECT_TRUE(argwright_model.options.empty());

  // The '@' ends the declaration before it is reported as an error, so the option is already in
  // the model although the parse fails.
  run = parse_spec("option \"x\" - \"d\" @", "t.awr");
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(defined_lines(run.errors), "t.awr:1: syntax error @\n");
  EXPECT_EQ(argwright_model.options.size(), 1u);

  // "yes" completes the group, so it is kept although the groupdesc after it is a syntax error.
  run = parse_spec("defgroup \"g\" yes groupdesc=\"d\"", "t.awr");
  EXPECT_EQ(argwright_model.groups.count("g"), 1u);

  // A section applies to the options after it until the next one begins. The first has no
  // description, and that has to read as unset, not as empty.
  parse_ok(
      "section \"A\"\noption \"a\" - \"d\"\nsection \"B\" sectiondesc=\"x\"\n"
      "option \"b\" - \"d\"");
  EXPECT_EQ(option(0).section_name, "A");
  EXPECT_FALSE(option(0).section_desc.has_value());
  EXPECT_EQ(option(1).section_name, "B");
  EXPECT_EQ(option(1).section_desc, "x");
}

// The declaration keyword decides whether group and mode names are allowed.
TEST_F(GrammarTest, DeclarationKindReachesTheChecks) {
  const std::string defs = "defgroup \"g\"\ndefmode \"m\"\n";
  struct Case {
    const char *decl;
    const char *errors;
  } cases[] = {
      {"groupoption \"a\" - \"d\" group=\"g\"", ""},
      {"modeoption \"a\" - \"d\" mode=\"m\"", ""},
      {"option \"a\" - \"d\" group=\"g\"",
       "t.awr:3: group specification for a non group option\n"},
      {"option \"a\" - \"d\" mode=\"m\"",
       "t.awr:3: mode specification for an option not belonging to a mode\n"},
      {"groupoption \"a\" - \"d\"", "t.awr:3: missing group specification\n"},
      {"modeoption \"a\" - \"d\"", "t.awr:3: missing mode specification\n"},
  };
  for (const Case &c : cases) {
    ParseRun run = parse_spec(defs + c.decl, "t.awr");
    EXPECT_EQ(run.errors, c.errors) << c.decl;
    // An empty expected text begins with its terminating NUL, which selects result 0.
    EXPECT_EQ(run.result, *c.errors ? 1 : 0) << c.decl;
  }
}

// Text ahead of a plain option goes before that option, as with t3. Ahead of a group or mode
// option it is appended after the last plain option, so after1 to after3 all end up at "a". With
// no plain option so far it goes before the group option, as with t1 and t2. Text at the end of
// the spec also joins the last plain option.
TEST_F(GrammarTest, TextGoesBeforeTheNextOptionOrAfterTheLastPlainOne) {
  parse_ok(
      "defmode \"m\"\n"
      "defgroup \"g\"\n"
      "text \"t1\" text \"t2\"\n"
      "groupoption \"g0\" - \"d\" group=\"g\"\n"
      "text \"t3\"\n"
      "option \"a\" - \"d\"\n"
      "text \"after1\" text \"after2\"\n"
      "groupoption \"g1\" - \"d\" group=\"g\"\n"
      "text \"after3\"\n"
      "modeoption \"m1\" - \"d\" mode=\"m\"\n"
      "text \"after4\"");
  ASSERT_EQ(argwright_model.options.size(), 4u);
  EXPECT_EQ(option(0).text_before, "t1t2");
  EXPECT_EQ(option(1).text_before, "t3");
  EXPECT_EQ(option(1).text_after, "after1after2after3after4");
  EXPECT_FALSE(option(2).text_before.has_value());
  EXPECT_FALSE(option(2).text_after.has_value());
  EXPECT_FALSE(option(3).text_after.has_value());
  // Pending text is handed over and cleared, so none is left once the parse ends.
  EXPECT_FALSE(argwright_model.current_text.has_value());
}

// The lengths are given because a string built from a plain literal would stop at the NUL. Both
// inputs are 13 bytes: 8 for "package ", then 5 for the quoted a, NUL and b, or 3 for "p" plus the
// line break and the NUL. Inside a string the NUL has its own message, and the package is not
// stored; outside it is a syntax error.
TEST_F(GrammarTest, NulBytes) {
  ParseRun in_string =
      parse_spec(std::string("package \"a\0b\"", 13), "t.awr");
  EXPECT_EQ(in_string.result, 1);
  EXPECT_EQ(in_string.errors, "t.awr:1: NUL character in string \"\n");
  EXPECT_FALSE(argwright_model.package.has_value());

  ParseRun run = parse_spec(std::string("package \"p\"\n\0", 13), "t.awr");
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(defined_lines(run.errors), "t.awr:2: syntax error \n");
}

// The fixed seed makes the generator deliver the same bytes on each run, so a failing round can be
// repeated. The messages contain pieces of the garbage, so only their beginning is compared.
TEST_F(GrammarTest, BinaryGarbageIsASyntaxError) {
  std::mt19937 random(12345);
  for (int round = 0; round < 20; ++round) {
    std::string garbage(4096, '\0');
    for (char &c : garbage) c = static_cast<char>(random());
    ParseRun run = parse_spec("package \"p\"\n" + garbage, "t.awr");
    EXPECT_EQ(run.result, 1) << round;
    EXPECT_EQ(run.errors.rfind("t.awr:", 0), 0u) << run.errors;
  }
}

// Random sequences of spec-language fragments reach the deeper states of
// the parser: a failed parse always reports something, a successful one
// never does.
TEST_F(GrammarTest, RandomFragmentSequences) {
  // The NUL fragment is built with an explicit length, since the literal "\0" would become an
  // empty string. Unclosed quotes, single punctuation marks and bare keywords are included so that
  // statements break off at many points.
  const std::string fragments[] = {
      "package ", "option ", "groupoption ", "modeoption ", "defgroup ",
      "defmode ", "section ", "sectiondesc", "groupdesc", "modedesc",
      "text ", "args ", "purpose ", "\"a\" ", "\"b\\n\" ", "\"x\ny\" ",
      "\"", "- ", "a ", "yes ", "no ", "flag ", "on ", "int ", "enum ",
      "=", ",", "(", ")", "3", "-", "\n", "\t", "#c\n", "multiple ",
      "values", "default", "group", "mode", "\\", "\r", "@",
      std::string(1, '\0'), "\xff"};
  const size_t count = sizeof fragments / sizeof fragments[0];
  std::mt19937 random(7);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    // Between 0 and 39 fragments are joined. The empty text is a valid spec, so both outcomes have
    // to be allowed for.
    for (unsigned i = random() % 40; i > 0; --i)
      text += fragments[random() % count];
    ParseRun run = parse_spec(text, "t.awr");
    ASSERT_TRUE(run.result == 0 || run.result == 1) << text;
    // Holds in both directions: success with a message fails the test, and so does failure without
    // one.
    EXPECT_EQ(run.result == 0, run.errors.empty()) << text << run.errors;
  }
}

// Both strings are 1048576 characters long and stand on one line, which must not be cut or
// refused.
TEST_F(GrammarTest, MegabyteLine) {
  std::string big(1 << 20, 'x');
  parse_ok("purpose \"" + big + "\" text \"" + big + "\"");
  EXPECT_EQ(argwright_model.purpose, big);
  // The spec has no option to take the text, so it is still pending after the parse.
  EXPECT_EQ(argwright_model.current_text, big);

  ParseRun run = parse_spec("\n" + big, "t.awr");
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(defined_lines(run.errors), "t.awr:2: syntax error x\nt.awr:2: " +
                            big.substr(0, 1023) + "\n" + caret(2, 1));
}

TEST_F(GrammarTest, FiftyThousandOptions) {
  std::string spec;
  for (int i = 0; i < 50000; ++i)
    spec += "option \"o" + std::to_string(i) + "\" - \"d\" int\n";
  parse_ok(spec);
  ASSERT_EQ(argwright_model.options.size(), 50000u);
  EXPECT_EQ(option(49999).long_name, "o49999");
  EXPECT_EQ(option(49999).source_line, 50000);
}

}  // namespace

// The notes of a syntax error name what the statement being read, or the
// one just before it, could have taken at that point.
TEST_F(GrammarTest, SyntaxErrorNotesNameWhatWasExpected) {
  // The expected list depends on how far the statement has got: after groupdesc only yes, no or a
  // new statement remain. A misspelt word such as "groupdsc" adds a second note with the keyword
  // it is close to. An unclosed string gets a note on where it was opened instead of a list.
  struct Case {
    std::string text;
    std::string notes;
  } cases[] = {
      {"@", "t.awr:1: note: expected a statement keyword\n"},
      {"defgroup \"g\" @",
       "t.awr:1: note: expected 'groupdesc', 'yes', 'no' or a statement "
       "keyword\n"},
      {"defgroup \"g\" groupdesc=\"d\" @",
       "t.awr:1: note: expected 'yes', 'no' or a statement keyword\n"},
      {"defgroup \"g\" groupdsc=\"d\"",
       "t.awr:1: note: expected 'groupdesc', 'yes', 'no' or a statement "
       "keyword\nt.awr:1: note: did you mean 'groupdesc'?\n"},
      {"defmode \"m\" modedsc=\"d\"",
       "t.awr:1: note: expected 'modedesc' or a statement keyword\n"
       "t.awr:1: note: did you mean 'modedesc'?\n"},
      {"section \"s\" @",
       "t.awr:1: note: expected 'sectiondesc' or a statement keyword\n"},
      // "sectiondsc" starts with the keyword "section": a new statement
      {"section \"s\" sectiondsc=\"d\"",
       "t.awr:1: note: expected a string in double quotes\n"
       "t.awr:1: note: did you mean 'sectiondesc'?\n"},
      // a complete statement takes nothing more
      {"package \"p\" groupdesc",
       "t.awr:1: note: expected a statement keyword\n"},
      {"option \"a\" - \"d\" typestr \"x\"", "t.awr:1: note: expected '='\n"},
      {"option \"a\" \"d\"",
       "t.awr:1: note: expected a short option letter or '-'\n"},
      {"option \"a\" - \"d\" multiple(3\n-)",
       "t.awr:2: note: expected '-' or ')'\n"},
      {"option \"a\" - \"d\" multiple(3-4",
       "t.awr:1: note: expected ')'\n"},
      {"version \"1", "t.awr:1: note: the string opened at line 1 is not "
                      "closed\n"},
      {"text \"a\"\n\n\"b\"", "t.awr:3: note: expected a statement keyword\n"},
  };
  for (const Case &c : cases) {
    ParseRun run = parse_spec(c.text, "t.awr");
    EXPECT_EQ(run.result, 1) << c.text;
    std::string defined = defined_lines(run.errors);
    // The notes follow the defined lines, so cutting off that many characters leaves the notes
    // alone.
    EXPECT_EQ(run.errors.substr(defined.size()), c.notes) << c.text;
  }
}

// A word after an option's properties that looks like a type name gets a
// note on the type meant, or the list of types; the defined lines stay.
TEST_F(GrammarTest, UnknownTypeWordsGetTheTypeMeant) {
  const std::string types =
      "the types are 'string', 'int', 'short', 'long', 'float', 'double', "
      "'longdouble', 'longlong' and 'enum', and a switch is 'flag on' or "
      "'flag off'";
  // A word is read as far as it matches a keyword, so the error can lie inside it: "floating" is
  // taken as "float" and fails 5 letters in, while "STRING" fails at once. The note still has to
  // name the whole word.
  struct Case {
    const char *word;
    size_t at;         // where in the word the syntax error is found
    std::string note;  // after "expected ..."; empty: none
  } cases[] = {
      // read as "int" and the letters "eger"
      {"integer", 3, "unknown type 'integer'; did you mean 'int'?"},
      {"floating", 5, "unknown type 'floating'; did you mean 'float'?"},
      {"STRING", 0, "unknown type 'STRING'; did you mean 'string'?"},
      {"FLOAT", 0, "unknown type 'FLOAT'; did you mean 'float'?"},
      {"bool", 0, "unknown type 'bool'; " + types},
      {"boolean", 0, "unknown type 'boolean'; " + types},
      {"Bool", 0, "unknown type 'Bool'; " + types},
      {"unsigned", 0, "unknown type 'unsigned'; " + types},
      {"str", 0, "unknown type 'str'; " + types},
      {"number", 0, "unknown type 'number'; " + types},
      // "no" is a property: the error comes at the "m"
      {"nominal", 2, ""},
      // a keyword close to the word is suggested instead
      {"Int", 0, "did you mean 'int'?"},
      {"doubles", 6, "did you mean 'double'?"},
      {"strng", 0, "did you mean 'string'?"},
      // other words get no type note
      {"foo", 0, ""},
      {"xyz", 0, ""},
  };
  for (const Case &c : cases) {
    const std::string line = std::string("option \"a\" - \"d\" ") + c.word;
    ParseRun run = parse_spec("package \"p\"\n" + line + " optional", "t.awr");
    EXPECT_EQ(run.result, 1) << c.word;
    // The index of the character where parsing stops. The text before the word is 17 characters
    // long, so for "integer" the line has 24 and the index is 24 - 7 + 3 = 20, the second "e" of
    // the line's last word counted from "int" on. The caret goes one column further, to 21.
    const size_t column = line.size() - std::strlen(c.word) + c.at;
    std::string expected = "t.awr:2: syntax error " + line.substr(column, 1) +
                           "\nt.awr:2: " + line + " optional\n" +
                           caret(2, static_cast<int>(column) + 1) +
                           "t.awr:2: note: expected an option property or a "
                           "statement keyword\n";
    // The note on the type comes after the general one, and an empty entry means that the general
    // note must be the last line.
    if (!c.note.empty()) expected += "t.awr:2: note: " + c.note + "\n";
    EXPECT_EQ(run.errors, expected) << c.word;
  }
  // Elsewhere no type is expected.
  ParseRun run = parse_spec("integer", "t.awr");
  // At the start of a spec "integer" is an unknown word like others, so the note about types must
  // not appear.
  EXPECT_EQ(run.errors.substr(defined_lines(run.errors).size()),
            "t.awr:1: note: expected a statement keyword\n");
}
