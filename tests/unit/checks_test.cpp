// Counter fields, group resets and the group, mode, required and dependency
// checks that the generator writes.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "model_fixture.h"

namespace {

// The groups, modes and options of a test live in the shared argwright_model, and the expected
// strings pin the generated C down to its blanks. The two helpers only write a name into the
// option. The group or mode behind that name has to be entered in argwright_model by the test
// itself.
class ChecksTest : public ModelTest {
 protected:
  // The short name is 0, so generated messages show the long name alone. The returned reference
  // lets a caller go on setting fields, as in add_to_group("x", "g").multiple = true.
  static argwright_option &add_to_group(const std::string &long_name,
                                        const std::string &group,
                                        ArgType type = ARG_NO) {
    argwright_option &opt = add_option(long_name, 0, type);
    opt.group_name = group;
    return opt;
  }

  // The mode tests compare the given fields and the option names, not argument values, so the
  // default type of add_option will do.
  static argwright_option &add_to_mode(const std::string &long_name,
                                       const std::string &mode) {
    argwright_option &opt = add_option(long_name);
    opt.mode_name = mode;
    return opt;
  }
};

// How every group check ends after the name of the group's counter.
const std::string group_check_tail =
    "_group_counter, (additional_error ? additional_error : \"\"));\n"
    "      error_occurred = 1;\n"
    "    }\n"
    "  \n";

// The names go in unsorted to show that the output follows name order: "a-b" is entered second but
// written first. In C identifiers the blank, '-' and '.' become '_'. So "my group" gives
// my_group_group_counter, where the second "group" belongs to the fixed ending.
TEST_F(ChecksTest, CountersFollowNameOrderWithCanonizedNames) {
  argwright_model.groups["my group"] = Group{"", false};
  argwright_model.groups["a-b"] = Group{"", true};
  argwright_model.modes["z.mode"] = Mode{""};
  argwright_model.modes["m"] = Mode{""};

  EXPECT_EQ(run(&CmdlineParserCreator::generate_group_counters, 2),
            "  int a_b_group_counter; /**< @brief Counter for group a_b */\n"
            "  int my_group_group_counter; /**< @brief Counter for group "
            "my_group */\n");
  EXPECT_EQ(run(&CmdlineParserCreator::generate_mode_counters, 2),
            "  int m_mode_counter; /**< @brief Counter for mode m */\n"
            "  int z_mode_mode_counter; /**< @brief Counter for mode z_mode "
            "*/\n");

  // The flag picks the counters to clear, true for groups and false for modes. The number is the
  // indentation, 2 blanks in the first text and 4 in the second.
  auto gen = make_creator();
  std::ostringstream groups, modes;
  gen->generate_counter_init(groups, 2, true);
  gen->generate_counter_init(modes, 4, false);
  EXPECT_EQ(groups.str(),
            "  args_info->a_b_group_counter = 0 ;\n"
            "  args_info->my_group_group_counter = 0 ;\n");
  EXPECT_EQ(modes.str(),
            "    args_info->m_mode_counter = 0 ;\n"
            "    args_info->z_mode_mode_counter = 0 ;\n");
}

// The model holds one option that is neither required nor multiple and has no group, mode or
// dependency, so each hook has to return an empty text, without stray blanks or line breaks.
TEST_F(ChecksTest, NoGroupsOrModesWriteNothing) {
  add_option("plain", 'p');
  auto gen = make_creator();
  const CreatorHook hooks[] = {
      &CmdlineParserCreator::generate_group_counters,
      &CmdlineParserCreator::generate_mode_counters,
      &CmdlineParserCreator::generate_reset_groups,
      &CmdlineParserCreator::generate_handle_group,
      &CmdlineParserCreator::generate_check_modes,
      &CmdlineParserCreator::generate_handle_required,
      &CmdlineParserCreator::generate_handle_dependencies};
  for (CreatorHook hook : hooks) EXPECT_EQ(run(hook, 2), "");
  std::ostringstream init;
  // Both calls append to the same stream, so one comparison shows that neither wrote a character.
  gen->generate_counter_init(init, 2, true);
  gen->generate_counter_init(init, 2, false);
  EXPECT_EQ(init.str(), "");
}

// This check catches too many options: with two options of a-b given, the counter is 2 and the
// test for more than 1 reports it. A required group gets the same condition and differs only in
// the wording. That none was given is caught by generate_handle_required instead.
TEST_F(ChecksTest, GroupChecksAfterParsingNameTheGroupAsDeclared) {
  argwright_model.groups["req grp"] = Group{"", true};
  argwright_model.groups["a-b"] = Group{"", false};

  // Each literal stops in the middle of the counter's name, at "args_info->a_b", and
  // group_check_tail goes on with "_group_counter". The identifier is canonized while the message
  // keeps "a-b" as declared. The program name comes from argv[0] here, but from prog_name in the
  // required checks.
  EXPECT_EQ(run(&CmdlineParserCreator::generate_handle_group, 2),
            "  if (args_info->a_b_group_counter > 1)\n"
            "    {\n"
            "      fprintf (stderr, \"%s: %d options of group a-b were given. "
            "At most one is required%s.\\n\", argv[0], args_info->a_b" +
                group_check_tail +
            "  if (args_info->req_grp_group_counter > 1)\n"
            "    {\n"
            "      fprintf (stderr, \"%s: %d options of group req grp were "
            "given. One is required%s.\\n\", argv[0], args_info->req_grp" +
            group_check_tail);
}

// The checks follow the order in which the options were added, not their names: name, item,
// verbose. For an option that is both required and multiple, the required check comes before the
// bounds check.
TEST_F(ChecksTest, RequiredAndBoundsChecksInOptionOrder) {
  argwright_model.modes["run mode"] = Mode{""};
  argwright_option &name = add_option("name", 'n', ARG_STRING);
  name.requirement = true;
  // A required option of a mode is demanded only when that mode is in use, hence the extra
  // run_mode_mode_counter condition, which item, having no mode, does not get.
  name.mode_name = "run mode";
  argwright_option &item = add_option("item", 0, ARG_INT);
  item.multiple = true;
  item.requirement = true;
  add_option("quiet", 'q');  // neither required nor multiple: no check
  argwright_option &verbose = add_option("verbose", 'v');
  verbose.multiple = true;  // counted only, bounds still checked

  // The whitespace is part of the contract: the first "if" has no indentation although 2 is
  // passed, later ones have it, and the text ends in two blanks after the last line break.
  EXPECT_EQ(
      run(&CmdlineParserCreator::generate_handle_required, 2),
      "if (args_info->run_mode_mode_counter && ! args_info->name_given)\n"
      "    {\n"
      "      fprintf (stderr, \"%s: '--name' ('-n') option required%s\\n\", "
      "prog_name, (additional_error ? additional_error : \"\"));\n"
      "      error_occurred = 1;\n"
      "    }\n"
      "  \n"
      "  if (! args_info->item_given)\n"
      "    {\n"
      "      fprintf (stderr, \"%s: '--item' option required%s\\n\", "
      "prog_name, (additional_error ? additional_error : \"\"));\n"
      "      error_occurred = 1;\n"
      "    }\n"
      "  \n"
      "  if (check_multiple_option_occurrences(prog_name, "
      "args_info->item_given, args_info->item_min, args_info->item_max, "
      "\"'--item'\"))\n"
      "     error_occurred = 1;\n"
      "  \n"
      "  if (check_multiple_option_occurrences(prog_name, "
      "args_info->verbose_given, args_info->verbose_min, "
      "args_info->verbose_max, \"'--verbose' ('-v')\"))\n"
      "     error_occurred = 1;\n"
      "  \n"
      "  ");
}

// A required group is demanded with a counter of exactly 0, which complements the check for more
// than 1 made after parsing. The group named "optional" may stay unused, so nothing is written for
// it. The other two come in name order, although "b grp" was entered first.
TEST_F(ChecksTest, RequiredGroupsAreDemandedAfterTheOptionChecks) {
  argwright_model.groups["b grp"] = Group{"", true};
  argwright_model.groups["a-grp"] = Group{"", true};
  argwright_model.groups["optional"] = Group{"", false};

  EXPECT_EQ(run(&CmdlineParserCreator::generate_handle_required, 2),
            "if (args_info->a_grp_group_counter == 0)\n"
            "    {\n"
            "      fprintf (stderr, \"%s: %d options of group a-grp were "
            "given. One is required%s.\\n\", prog_name, args_info->a_grp" +
                group_check_tail +
                "if (args_info->b_grp_group_counter == 0)\n"
                "    {\n"
                "      fprintf (stderr, \"%s: %d options of group b grp were "
                "given. One is required%s.\\n\", prog_name, args_info->b_grp" +
                group_check_tail);
}

// A dependency is stored as the long name without dashes. The generated condition needs its
// canonized form, out_file_given, while the message quotes 'out-file' as written. The option
// depended on gets no check of its own.
TEST_F(ChecksTest, DependencyChecks) {
  add_option("out-file", 'o', ARG_STRING);
  add_option("append", 'a').depends_on = "out-file";
  add_option("force", 0).depends_on = "out-file";

  EXPECT_EQ(
      run(&CmdlineParserCreator::generate_handle_dependencies, 2),
      "  if (args_info->append_given && ! args_info->out_file_given)\n"
      "    {\n"
      "      fprintf (stderr, \"%s: '--append' ('-a') option depends on "
      "option 'out-file'%s\\n\", prog_name, (additional_error ? "
      "additional_error : \"\"));\n"
      "      error_occurred = 1;\n"
      "    }\n"
      "  if (args_info->force_given && ! args_info->out_file_given)\n"
      "    {\n"
      "      fprintf (stderr, \"%s: '--force' option depends on option "
      "'out-file'%s\\n\", prog_name, (additional_error ? additional_error : "
      "\"\"));\n"
      "      error_occurred = 1;\n"
      "    }\n");
}

// Modes without options have no key in the map, so "empty" is missing rather than mapped to an
// empty list. Options outside modes are left out, and the entries of a mode keep the order in
// which the options were added.
TEST_F(ChecksTest, ModeMapsListOptionsOfModesThatHaveThem) {
  argwright_model.modes["empty"] = Mode{""};
  argwright_model.modes["m"] = Mode{""};
  add_to_mode("first-opt", "m");
  add_option("other", 'o');
  add_to_mode("second", "m");

  auto gen = make_creator();
  const auto &map = gen->getModeOptionMap();
  ASSERT_EQ(map.size(), 1u);
  ASSERT_EQ(map.count("m"), 1u);
  const auto &entries = map.at("m");
  ASSERT_EQ(entries.size(), 2u);
  // Both halves of an entry are C source text: first an expression that reads the given field,
  // then a string literal with its quotes. Dashes stay in the literal but become '_' in the field
  // name.
  EXPECT_EQ(entries[0].first, "args_info->first_opt_given");
  EXPECT_EQ(entries[0].second, "\"--first-opt\"");
  EXPECT_EQ(entries[1].first, "args_info->second_given");
  EXPECT_EQ(entries[1].second, "\"--second\"");
}

// Three modes have options, so there are three pairs: a with b-mode, a with c, and b-mode with c.
// Each pair is checked once and not again in reverse. "unused" has no options and takes no part.
TEST_F(ChecksTest, ModeConflictsCheckEveryPairInNameOrder) {
  for (const char *mode : {"c", "b-mode", "a", "unused"})
    argwright_model.modes[mode] = Mode{""};
  add_to_mode("a1", "a");
  add_to_mode("b1", "b-mode");
  add_to_mode("a2", "a");
  add_to_mode("c1", "c");

  // The lists end in -1 and a null pointer, as no length is passed to check_modes. a2 was added
  // after b1 but still lands in the list of its own mode.
  const std::string a =
      "  int a_given[] = {(int) args_info->a1_given, (int) "
      "args_info->a2_given,  -1};\n"
      "    const char *a_desc[] = {\"--a1\", \"--a2\",  0};\n";
  const std::string b =
      "  int b_mode_given[] = {(int) args_info->b1_given,  -1};\n"
      "    const char *b_mode_desc[] = {\"--b1\",  0};\n";
  const std::string c =
      "  int c_given[] = {(int) args_info->c1_given,  -1};\n"
      "    const char *c_desc[] = {\"--c1\",  0};\n";
  // Builds the expected block for one pair, entered at run time when both mode counters are
  // nonzero. The arrays are declared inside the block, so a_given can appear in the blocks of two
  // pairs without a redefinition in C.
  auto pair = [](const std::string &m1, const std::string &l1,
                 const std::string &m2, const std::string &l2) {
    return "if (args_info->" + m1 + "_mode_counter && args_info->" + m2 +
           "_mode_counter) {\n  " + l1 + "  " + l2 +
           "    error_occurred += check_modes(" + m1 + "_given, " + m1 +
           "_desc, " + m2 + "_given, " + m2 + "_desc);\n  }\n  ";
  };
  // The line break and two blanks at the start come once, before the first pair, and not with each
  // pair.
  EXPECT_EQ(run(&CmdlineParserCreator::generate_check_modes, 2),
            "\n  " + pair("a", a, "b_mode", b) + pair("a", a, "c", c) +
                pair("b_mode", b, "c", c));
}

// A conflict needs two modes, so with one mode there is no pair to write.
TEST_F(ChecksTest, SingleModeHasNoConflictCheck) {
  argwright_model.modes["only"] = Mode{""};
  add_to_mode("x", "only");
  EXPECT_EQ(run(&CmdlineParserCreator::generate_check_modes, 2), "");
}

// The release code comes before the counter is cleared: the arrays of a
// multiple option are freed for as many elements as it counts.
TEST_F(ChecksTest, ResetFunctionsReleaseThenClearTheGroupsOptions) {
  // Of the two groups only "out put" has options, so "empty" gets no function. "unrelated" belongs
  // to no group and must not be released by the reset.
  argwright_model.groups["out put"] = Group{"", false};
  argwright_model.groups["empty"] = Group{"", false};
  add_to_group("to-file", "out put", ARG_STRING);
  add_option("unrelated", 'u', ARG_STRING);
  // For a multiple option the given count is also the number of elements to release. The pointer
  // is set to 0 afterwards, so that a second reset does not work on released memory.
  add_to_group("count", "out put", ARG_INT).multiple = true;

  // The function returns early when the group counter is 0, and clears that counter last. Being
  // static, it needs a caller in the generated source.
  EXPECT_EQ(run(&CmdlineParserCreator::generate_reset_groups, 0),
            "static void\n"
            "reset_group_out_put(struct args_struct *args_info)\n"
            "{\n"
            "  if (! args_info->out_put_group_counter)\n"
            "    return;\n"
            "  \n"
            "  free_string_field (&(args_info->to_file_arg));\n"
            "  free_string_field (&(args_info->to_file_orig));\n"
            "  args_info->to_file_given = 0 ;\n"
            "  free_multiple_field (args_info->count_given, (void "
            "*)(args_info->count_arg), &(args_info->count_orig));\n"
            "  args_info->count_arg = 0;\n"
            "  args_info->count_given = 0 ; args_info->count_group = 0 ;\n"
            "  args_info->out_put_group_counter = 0;\n"
            "}\n"
            "\n");
}

// Only single-occurrence options call a reset function: a group made of
// multiple options alone gets none (it would be an unused static function).
TEST_F(ChecksTest, GroupOfMultipleOptionsOnlyHasNoResetFunction) {
  // One option takes no argument and the other a float, which shows that being multiple decides,
  // not the type. In the test above, count is reset only because to-file gives its group a
  // function.
  argwright_model.groups["g"] = Group{"", false};
  add_to_group("x", "g").multiple = true;
  add_to_group("y", "g", ARG_FLOAT).multiple = true;
  EXPECT_EQ(run(&CmdlineParserCreator::generate_reset_groups, 0), "");
}

}  // namespace
