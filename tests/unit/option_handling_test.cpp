// The code written for getopt_long's results: the long_options table, the
// short-option string and the parsing cases of each option.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model_fixture.h"
#include "registration.h"
#include "skels/handle_help_gen_class.h"
#include "skels/handle_version_gen_class.h"
#include "spec_test_util.h"

namespace {

// The lines, each after n blanks, joined by newlines (an empty line is
// just the blanks, as the templates write it).
std::string indented(unsigned n, const std::vector<std::string> &lines) {
  std::string text;
  // The newline goes in front of every line but the first, so the text ends without one and each
  // expected string adds its own "\n" or "\n\n". With n = 2, {"a", ""} gives two blanks, an a, a
  // newline and two more blanks; an empty list gives an empty string.
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) text += "\n";
    text += std::string(n, ' ') + lines[i];
  }
  return text;
}

// The settings a test hands to make_creator. Fields other than struct_name keep the defaults of
// CreatorSettings, so a test such as HelpAndVersionLeftToTheCaller sets just the switches it is
// about.
struct Tool : CreatorSettings {
  Tool() { struct_name = "args_info_t"; }
};

// Tests put options into the global model first, then build a generator and render one of its
// hooks to a string. The cases come out in the order in which the options were added, so moving an
// add_option call changes the expected text.
class OptionHandling : public ModelTest {
 protected:
  // Hands back the record in the model, not a copy, so a caller can go on setting fields on the
  // result, as the item option does with its group.
  static argwright_option &add_multiple(const std::string &long_name,
                                        char short_name, ArgType type) {
    return make_multiple(add_option(long_name, short_name, type));
  }

  static std::unique_ptr<CmdlineParserCreator> creator(const Tool &tool = {}) {
    return make_creator(tool);
  }

  // Renders the cases of the options that have a letter. The generator is held in a variable here
  // because its flag has to be read after the rendering; long_only_cases needs nothing afterwards
  // and works on a temporary.
  std::string short_cases(const Tool &tool = {}, unsigned indent = 8) {
    auto gen = creator(tool);
    const std::string text = hook_output(
        *gen, &CmdlineParserCreator::generate_handle_option, indent);
    // Must come after hook_output, because the pass itself decides the flag: an option with the
    // letter '?' turns it off.
    question_mark_ = gen->handle_question_mark;
    return text;
  }

  // The temporary generator lives until the end of the whole return expression, so it is still
  // there while the hook writes its text.
  static std::string long_only_cases(const Tool &tool = {},
                                     unsigned indent = 8) {
    return hook_output(*creator(tool),
                       &CmdlineParserCreator::generate_handle_no_short_option,
                       indent);
  }

  // What the last call of short_cases left in the generator: true when the surrounding frame has
  // to write its own '?' case. It means nothing before such a call.
  bool question_mark_ = false;
};

// Ties the generator to the project's own spec: a change to the letters or arguments declared in
// src/argwright.awr, or to their order, has to be followed in the expected string below.
TEST_F(OptionHandling, ShortOptionStringOfTheToolsOwnOptions) {
  std::string spec_path = __FILE__;
  // Finds the spec from the path of this source, cutting at the last "tests/unit/" and putting the
  // new ending there: /x/tests/unit/option_handling_test.cpp becomes /x/src/argwright.awr. If the
  // compiler were given a path without that part, rfind would return npos and replace would throw
  // std::out_of_range.
  spec_path.replace(spec_path.rfind("tests/unit/"), std::string::npos,
                    "src/argwright.awr");
  std::ostringstream spec;
  // A file that can't be opened leaves the stream empty instead of throwing, which is why
  // emptiness is tested next, with the path in the message.
  spec << std::ifstream(spec_path).rdbuf();
  ASSERT_FALSE(spec.str().empty()) << spec_path;
  ParseRun parsed = parse_spec(spec.str());
  ASSERT_EQ(parsed.result, 0) << parsed.errors;
  // The automatic options that carry letters go in front.
  std::unique_ptr<argwright_option> help, version;
  // Creating a record only fills the unique_ptr passed in. It joins the model with the insert
  // calls further down, so both records can be checked before the list changes.
  ASSERT_EQ(argwright_create_option(
                argwright_model, version, std::string("version"), 'V',
                std::string("Print version and exit"), ARG_NO, FlagState::Unset,
                0, {}, {}, {}, {}, nullptr, 0, 0)
                .code,
            RES_OK);
  ASSERT_EQ(argwright_create_option(argwright_model, help, std::string("help"),
                                    'h', std::string("Print help and exit"),
                                    ARG_NO, FlagState::Unset, 0, {}, {}, {}, {},
                                    nullptr, 0, 0)
                .code,
            RES_OK);
  // Version goes in first and help is then put before it, which gives the "hV" at the start of the
  // string. Swapping the two inserts would give "Vh".
  argwright_model.options.insert(argwright_model.options.begin(),
                                 std::move(version));
  argwright_model.options.insert(argwright_model.options.begin(),
                                 std::move(help));
  // Runs after both inserts, so that the two records added by hand get their C identifiers
  // together with those read from the spec.
  canonize_vars(argwright_model);
  // In getopt's notation one colon after a letter means a required argument and two mean an
  // optional one. So i, f, a, F, c and H need an argument, u may have one, and the other letters
  // stand alone.
  EXPECT_EQ(creator()->generate_getopt_string(), "hVi:f:a:F:c:H:lu::CSGnNeg");
}

TEST_F(OptionHandling, ShortOptionStringMarksArguments) {
  add_option("none", 'a', ARG_NO);
  add_option("flag", 'b', ARG_FLAG);
  add_option("text", 'c', ARG_STRING);
  // For a type that takes an argument, arg_optional turns the single colon into two, which gives
  // "d::".
  add_option("maybe", 'd', ARG_INT).arg_optional = true;
  // The same switch on a type without an argument gives one colon, not two, hence the "e:" at the
  // end of the string.
  add_option("odd", 'e', ARG_NO).arg_optional = true;
  // Without a letter there is nothing to write for this option, so the string ends with the entry
  // of the option before it.
  add_option("long-only", 0, ARG_STRING);
  EXPECT_EQ(creator()->generate_getopt_string(), "abc:d::e:");
}

// An option with a letter returns it; each one without gets a number of
// its own from 256 on, in the order of the options, so that getopt_long
// can tell any two options apart.
TEST_F(OptionHandling, LongOptionsTable) {
  add_option("none", 'a', ARG_NO);
  add_option("flag", 0, ARG_FLAG);
  add_option("text", 't', ARG_STRING);
  // The second column is getopt_long's has_arg: 0 for no argument, 1 for a required one, 2 for an
  // optional one. This is the row that gets a 2.
  add_option("maybe", 0, ARG_DOUBLE).arg_optional = true;
  // The letter ends up inside a C character literal, so a single quote has to be written with a
  // backslash or the generated table would not compile.
  add_option("quote", '\'', ARG_NO);
  // Only options without a letter use up a number: flag takes 256 and maybe 257, and although
  // quote stands between them and this one, it gets 258. Starting at 256 keeps the numbers clear
  // of the values an 8-bit letter can have.
  add_option("more", 0, ARG_DOUBLE);
  EXPECT_EQ(hook_output(*creator(),
                        &CmdlineParserCreator::generate_long_option_struct, 8),
            "        { \"none\",\t0, NULL, 'a' },\n"
            "        { \"flag\",\t0, NULL, 256 },\n"
            "        { \"text\",\t1, NULL, 't' },\n"
            "        { \"maybe\",\t2, NULL, 257 },\n"
            "        { \"quote\",\t0, NULL, '\\'' },\n"
            "        { \"more\",\t1, NULL, 258 },\n");
}

// One option for each shape of generated case: a flag, a string with values, default and mode, an
// option without argument, a multiple option with argument and a multiple one without. Comparing
// the whole text at once also fixes the order of the cases.
TEST_F(OptionHandling, ShortCasesOfEachKind) {
  add_option("verbose", 'v', ARG_FLAG, "be verbose");
  argwright_option &level = add_option("level", 'l', ARG_STRING, "a level");
  // With values listed, the call gets the array cmdline_parser_level_values, and the default goes
  // along as "low". Options without them have a plain 0 in those two places.
  set_values(level, {"low", "high"});
  level.default_value = "low";
  // The blank becomes an underscore in the generated identifier, which makes
  // fast_mode_mode_counter. The mode's counter goes up before the argument is stored.
  level.mode_name = "fast mode";
  add_option("count", 'c', ARG_NO, "count");
  // A multiple option with an argument is collected in item_list instead of being stored at once.
  // Its group counter goes up behind a test of item_group, so giving the option three times still
  // counts as one choice within the group.
  add_multiple("item", 'i', ARG_INT).group_name = "g";
  // Without an argument there is no value to collect, so the case only raises the counter and has
  // no way to fail.
  add_multiple("tick", 't', ARG_NO);

  // The empty entries stand for lines of eight blanks, not for lines without characters. Leaving
  // one out or trimming the blanks breaks the comparison, even though the generated C would mean
  // the same.
  const std::string expected =
      indented(8, {"case 'v':\t/* be verbose.  */",
                   "",
                   "",
                   "  if (update_arg((void *)&(args_info->verbose_flag), 0, "
                   "&(args_info->verbose_given),",
                   "      &(local_args_info.verbose_given), optarg, 0, 0, "
                   "ARG_FLAG,",
                   "      check_ambiguity, override, 1, 0, \"verbose\", 'v',",
                   "      additional_error))",
                   "    goto failure;",
                   "",
                   "  break;"}) +
      "\n" +
      indented(8, {"case 'l':\t/* a level.  */",
                   "  args_info->fast_mode_mode_counter += 1;",
                   "",
                   "",
                   "  if (update_arg( (void *)&(args_info->level_arg), ",
                   "       &(args_info->level_orig), &(args_info->level_given),",
                   "      &(local_args_info.level_given), optarg, "
                   "cmdline_parser_level_values, \"low\", ARG_STRING,",
                   "      check_ambiguity, override, 0, 0,",
                   "      \"level\", 'l',",
                   "      additional_error))",
                   "    goto failure;",
                   "",
                   "  break;"}) +
      "\n" +
      indented(8, {"case 'c':\t/* count.  */",
                   "",
                   "",
                   "  if (update_arg( 0 , ",
                   "       0 , &(args_info->count_given),",
                   "      &(local_args_info.count_given), optarg, 0, 0, ARG_NO,",
                   "      check_ambiguity, override, 0, 0,",
                   "      \"count\", 'c',",
                   "      additional_error))",
                   "    goto failure;",
                   "",
                   "  break;"}) +
      "\n" +
      indented(8, {"case 'i':\t/* some option.  */",
                   "",
                   "  if (update_multiple_arg_temp(&item_list, ",
                   "      &(local_args_info.item_given), optarg, 0, 0, ARG_INT,",
                   "      \"item\", 'i',",
                   "      additional_error))",
                   "    goto failure;",
                   "  if (!args_info->item_group)",
                   "    {",
                   "      args_info->item_group = 1;",
                   "      args_info->g_group_counter += 1;",
                   "    }",
                   "",
                   "  break;"}) +
      "\n" +
      indented(8, {"case 't':\t/* some option.  */",
                   "",
                   "  local_args_info.tick_given++;",
                   "",
                   "  break;"}) +
      "\n";
  EXPECT_EQ(short_cases(), expected);
  // No option here claims '?', so the frame has to keep its own case for it.
  EXPECT_TRUE(question_mark_);
}

// getopt_long also returns '?' for an option it doesn't know. The generated case therefore tests
// optopt before anything is stored, so that an unknown option isn't counted as --query.
TEST_F(OptionHandling, QuestionMarkOptionKeepsUnknownOptionsFailing) {
  add_option("query", '?', ARG_NO, "ask");
  const std::string expected =
      indented(2, {"case '?':\t/* ask.  */",
                   "",
                   "  if (optopt) /* '?' represents an unrecognized option */",
                   "    goto failure;",
                   "",
                   "",
                   "  if (update_arg( 0 , ",
                   "       0 , &(args_info->query_given),",
                   "      &(local_args_info.query_given), optarg, 0, 0, ARG_NO,",
                   "      check_ambiguity, override, 0, 0,",
                   "      \"query\", '?',",
                   "      additional_error))",
                   "    goto failure;",
                   "",
                   "  break;"}) +
      "\n";
  EXPECT_EQ(short_cases({}, 2), expected);
  // The frame must leave out its own '?' case now, since a switch with two equal labels does not
  // compile.
  EXPECT_FALSE(question_mark_);
  // The long-only pass must not turn the frame's own case back on.
  auto gen = creator();
  std::ostringstream out;
  // Both passes run on one generator, because the flag is a member of it: this pass turns it off,
  // and the next one has to leave it alone.
  gen->generate_handle_option(out, 8);
  gen->generate_handle_no_short_option(out, 10);
  EXPECT_FALSE(gen->handle_question_mark);
}

// The options without a letter get case labels of their own, numbered
// like their entries of the long options table.
TEST_F(OptionHandling, LongOnlyOptionsAreNumberedCases) {
  argwright_option &first = add_option("alpha", 0, ARG_INT, "first");
  // The blank in the group name turns into an underscore wherever the name becomes part of an
  // identifier, as in my_grp_group_counter and reset_group_my_grp.
  first.group_name = "my grp";
  add_option("gamma", 'g', ARG_NO);  // neither a case here nor a number
  argwright_option &second = add_option("beta", 0, ARG_NO, "second");
  second.group_name = "my grp";

  // The opening that both cases share, with just the label differing. Since alpha and beta are in
  // one group, each case resets that group when one of its options was seen before and override is
  // on, and only then counts itself.
  auto group_test = [](const std::string &label) {
    return std::vector<std::string>{
        label,
        "",
        "  if (args_info->my_grp_group_counter && override)",
        "    reset_group_my_grp (args_info);",
        "  args_info->my_grp_group_counter += 1;",
        ""};
  };
  std::vector<std::string> alpha = group_test("case 256:\t/* first.  */");
  // The last name in the call is '-', which stands where a letter would be; the number from the
  // label is not used there.
  for (const char *line :
       {"  if (update_arg( (void *)&(args_info->alpha_arg), ",
        "       &(args_info->alpha_orig), &(args_info->alpha_given),",
        "      &(local_args_info.alpha_given), optarg, 0, 0, ARG_INT,",
        "      check_ambiguity, override, 0, 0,", "      \"alpha\", '-',",
        "      additional_error))", "    goto failure;", "", "  break;"})
    alpha.push_back(line);
  // Beta gets 257 although gamma is declared between it and alpha, because an option with a letter
  // doesn't take a number.
  std::vector<std::string> beta = group_test("case 257:\t/* second.  */");
  for (const char *line :
       {"  if (update_arg( 0 , ", "       0 , &(args_info->beta_given),",
        "      &(local_args_info.beta_given), optarg, 0, 0, ARG_NO,",
        "      check_ambiguity, override, 0, 0,", "      \"beta\", '-',",
        "      additional_error))", "    goto failure;", "", "  break;"})
    beta.push_back(line);
  EXPECT_EQ(long_only_cases(),
            indented(8, alpha) + "\n" + indented(8, beta) + "\n");
  // The table is rendered from the same options as the cases, to show that both count alike. If
  // they drifted apart, getopt_long would return 257 for --beta and the switch would run another
  // option's case or none.
  EXPECT_EQ(hook_output(*creator(),
                        &CmdlineParserCreator::generate_long_option_struct, 0),
            "{ \"alpha\",\t1, NULL, 256 },\n"
            "{ \"gamma\",\t0, NULL, 'g' },\n"
            "{ \"beta\",\t0, NULL, 257 },\n");
}

// The result has to be really empty, without even blanks or a newline left over from the
// indentation.
TEST_F(OptionHandling, NoLongOnlyOptionsWriteNothing) {
  add_option("gamma", 'g', ARG_NO);
  EXPECT_EQ(long_only_cases(), "");
}

TEST_F(OptionHandling, HelpAndVersionHandledAutomatically) {
  add_option("help", 'h', ARG_NO, "Print help and exit");
  // The description given here does not show up in the output: the case comment of a help option
  // is a fixed text. Being the first without a letter, this option gets 256, and full-help gets
  // 257.
  add_option("detailed-help", 0, ARG_NO, "details");
  add_option("full-help", 0, ARG_NO, "full");
  add_option("version", 'V', ARG_NO, "Print version and exit");
  // Only the options with letters appear in this pass. These cases have no break, since each ends
  // by calling exit, and they are followed by two newlines where ordinary cases have one.
  EXPECT_EQ(short_cases(),
            indented(8, {"case 'h':\t/* Print help and exit.  */",
                         "  cmdline_parser_print_help ();",
                         "  cmdline_parser_free (&local_args_info);",
                         "  exit (exit_status_after_print (argv[0]));"}) +
                "\n\n" +
                indented(8, {"case 'V':\t/* Print version and exit.  */",
                             "  cmdline_parser_print_version ();",
                             "  cmdline_parser_free (&local_args_info);",
                             "  exit (exit_status_after_print (argv[0]));"}) +
                "\n\n");
  // The long-only ones get numbered labels; every case exits.
  EXPECT_EQ(long_only_cases(),
            indented(8, {"case 256:\t/* Print help, including all details "
                         "and hidden options, and exit.  */",
                         "  cmdline_parser_print_detailed_help ();",
                         "  cmdline_parser_free (&local_args_info);",
                         "  exit (exit_status_after_print (argv[0]));"}) +
                "\n\n" +
                indented(8, {"case 257:\t/* Print help, including hidden "
                             "options, and exit.  */",
                             "  cmdline_parser_print_full_help ();",
                             "  cmdline_parser_free (&local_args_info);",
                             "  exit (exit_status_after_print (argv[0]));"}) +
                "\n\n");
}

// Spec-file full-help and detailed-help options in the place of the
// automatic ones may bring letters of their own; getopt_long returns those
// letters, so each needs its case.
TEST_F(OptionHandling, OwnLettersOfFullAndDetailedHelpAreCaseLabels) {
  // With a letter of its own the option moves to the short pass and is labelled 'F' instead of
  // 256. The body stays that of the automatic one.
  add_option("full-help", 'F', ARG_NO, "all of it");
  add_option("detailed-help", 'D', ARG_NO, "every detail");
  EXPECT_EQ(short_cases(),
            indented(8, {"case 'F':\t/* Print help, including hidden "
                         "options, and exit.  */",
                         "  cmdline_parser_print_full_help ();",
                         "  cmdline_parser_free (&local_args_info);",
                         "  exit (exit_status_after_print (argv[0]));"}) +
                "\n\n" +
                indented(8, {"case 'D':\t/* Print help, including all "
                             "details and hidden options, and exit.  */",
                             "  cmdline_parser_print_detailed_help ();",
                             "  cmdline_parser_free (&local_args_info);",
                             "  exit (exit_status_after_print (argv[0]));"}) +
                "\n\n");
}

TEST_F(OptionHandling, HelpAndVersionLeftToTheCaller) {
  add_option("help", 'h', ARG_NO, "ignored");
  add_option("version", 'V', ARG_NO, "ignored");
  // Two multiple options are there so that the early return has lists to release. The string list
  // is freed with 1 and the int list with 0, which is the difference to look for in the expected
  // text.
  add_multiple("name", 'n', ARG_STRING);
  add_multiple("size", 's', ARG_INT);
  Tool tool;
  // With this switch the help option is stored through update_arg like any option without an
  // argument, and the parser then returns 0 to its caller instead of printing and exiting.
  tool.no_handle_help = true;
  tool.no_handle_version = true;
  const std::string text = short_cases(tool);
  // The parse returns at once, after releasing the lists collected so far.
  const std::string help_case =
      indented(8, {"case 'h':\t/* Print help and exit.  */",
                   "",
                   "",
                   "  if (update_arg( 0 , ",
                   "       0 , &(args_info->help_given),",
                   "      &(local_args_info.help_given), optarg, 0, 0, ARG_NO,",
                   "      check_ambiguity, override, 0, 0,",
                   "      \"help\", 'h',",
                   "      additional_error))",
                   "    goto failure;",
                   "  free_list (name_list, 1 );",
                   "  free_list (size_list, 0 );",
                   "  cmdline_parser_free (&local_args_info);",
                   "  return 0;",
                   "",
                   "  break;"}) +
      "\n";
  // Help was added first, so its case is the start of the text. Only that much is compared
  // exactly; the version case is merely looked for by its label and its names, so a change in its
  // body would not show here.
  EXPECT_EQ(text.substr(0, help_case.size()), help_case);
  EXPECT_NE(text.find("case 'V':\t/* Print version and exit.  */"),
            std::string::npos);
  EXPECT_NE(text.find("      \"version\", 'V',\n"), std::string::npos);
}

// Drives the two template classes directly, without a model or a generator, so every member the
// template reads is set by hand.
TEST(HelpAndVersionFragments, EachForm) {
  struct Case {
    bool detailed, full;
    // Written into the case line as it stands, so a letter has to bring its own quotes while a
    // number goes without.
    const char *label;
    std::string expected;
  } cases[] = {
      {false, false, "'h'",
       "case 'h':\t/* Print help and exit.  */\n"
       "    p_print_help ();\n    p_free (&local_args_info);\n"
       "    exit (exit_status_after_print (argv[0]));"},
      // An own full-help or detailed-help option with a short letter is
      // labelled with it, so the letter reaches it.
      {false, true, "'h'",
       "case 'h':\t/* Print help, including hidden options, and exit.  */\n"
       "    p_print_full_help ();\n    p_free (&local_args_info);\n"
       "    exit (exit_status_after_print (argv[0]));"},
      {true, false, "'h'",
       "case 'h':\t/* Print help, including all details and hidden "
       "options, and exit.  */\n"
       "    p_print_detailed_help ();\n    p_free (&local_args_info);\n"
       "    exit (exit_status_after_print (argv[0]));"},
      {false, false, "256",
       "case 256:\t/* Print help and exit.  */\n"
       "    p_print_help ();\n    p_free (&local_args_info);\n"
       "    exit (exit_status_after_print (argv[0]));"},
      {false, true, "257",
       "case 257:\t/* Print help, including hidden options, and exit.  */\n"
       "    p_print_full_help ();\n    p_free (&local_args_info);\n"
       "    exit (exit_status_after_print (argv[0]));"},
  };
  // With both switches off the plain help function is called; the row's detailed or full switch
  // selects another function and another comment. The label has no influence on that choice, as
  // the rows with 'h' and with numbers show.
  for (const Case &c : cases) {
    handle_help_gen_class help;
    help.parser_name = "p";
    help.detailed_help = c.detailed;
    help.full_help = c.full;
    help.case_label = c.label;
    std::ostringstream out;
    // The indent of 2 reaches the lines after the first, which come out with four blanks: two from
    // here and two from the template. The case line gets none, and no newline follows the last
    // line.
    help.generate_handle_help(out, 2);
    EXPECT_EQ(out.str(), c.expected);
  }
  for (const char *label : {"'V'", "258"}) {
    // A new object for each label, so nothing can carry over from the round before. Unlike help,
    // version has a single form, and only the label varies.
    handle_version_gen_class version;
    version.parser_name = "p";
    version.case_label = label;
    std::ostringstream out;
    version.generate_handle_version(out, 2);
    EXPECT_EQ(out.str(), std::string("case ") + label +
                             ":\t/* Print version and exit.  */\n"
                             "    p_print_version ();\n"
                             "    p_free (&local_args_info);\n"
                             "    exit (exit_status_after_print (argv[0]));");
  }
}

}  // namespace
