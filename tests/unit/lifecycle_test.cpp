// The per-option code that initialises, clears, releases and dumps the
// args-info structure of a generated parser.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model_fixture.h"

namespace {

// Checks the C text that single creator hooks emit for small option models, comparing it character
// for character, trailing newline and indent included. The options, groups and modes live in the
// global argwright_model, which add and the tests fill directly. Each call of run builds a new
// creator over whatever the model holds at that moment, so a test finishes its changes before
// calling run, and may then extend the model and run again. check_cases drives the table tests,
// emptying the model before each row.
class LifecycleTest : public ModelTest {
 protected:
  // Passes 0 as the short letter, so these options have a long name only. The returned reference
  // is to the option in the model, so callers set further fields through it before run.
  static argwright_option &add(const std::string &long_name, ArgType type) {
    return add_option(long_name, 0, type);
  }

  static void set_default(argwright_option &opt, const std::string &value) {
    opt.default_value = value;
  }

  static std::string run(CreatorHook hook, bool strict_hidden = false) {
    CreatorSettings settings;
    // The dash matters: the name has to come out as a C identifier, as in my_parser_x_values,
    // which the file save cases expect.
    settings.function_name = "my-parser";
    // Becomes the prefix of the help arrays, such as my_args_help and my_args_detailed_help.
    settings.struct_name = "my_args";
    settings.strict_hidden = strict_hidden;
    return hook_output(*make_creator(settings), hook, 2);
  }

  // A one-option model per case: the hook's text for option "x".
  struct Case {
    const char *what;
    ArgType type;
    bool multiple;
    // Null means no default. An empty string is still a default that gets set: for a double it
    // yields 0, where an int with null gets no assignment at all.
    const char *default_value;
    // The hook's whole output for the row; an empty string means the hook must write nothing.
    std::string expected;
  };
  static void check_cases(CreatorHook hook, const std::vector<Case> &cases) {
    for (const Case &c : cases) {
      SCOPED_TRACE(c.what);
      // Without this the "x" of the preceding row would still be in the model, and its text would
      // appear in this row's output too.
      argwright_free();
      argwright_option &opt = add("x", c.type);
      opt.multiple = c.multiple;
      if (c.type == ARG_FLAG)
        opt.flag_state = c.default_value ? FlagState::On : FlagState::Off;
      // The second value starts with a dash so that a default of "-v" shows the conversion to an
      // identifier, x_arg_MINUS_v.
      if (c.type == ARG_ENUM) set_values(opt, {"a", "-v"});
      // The null test must come first, because set_default takes a std::string, which can't be
      // built from a null pointer. A flag's text only selects its state above and is never stored
      // as a default.
      if (c.default_value && c.type != ARG_FLAG)
        set_default(opt, c.default_value);
      EXPECT_EQ(run(hook), c.expected);
    }
  }
};

TEST_F(LifecycleTest, GivenInitClearsCountersGroupFlagsAndGroupCounters) {
  add("help", ARG_NO);
  argwright_option &tags = add("tags", ARG_STRING);
  tags.multiple = true;
  tags.group_name = "b-g";
  add("one", ARG_INT).group_name = "b-g";
  // Both options name the group "b-g", but the model has no such group yet, so no group counter is
  // expected. Only tags, which is multiple as well as grouped, gets a _group field to clear; one
  // is grouped but not multiple.
  EXPECT_EQ(run(&CmdlineParserCreator::generate_given_init),
            "args_info->help_given = 0 ;\n  "
            "args_info->tags_given = 0 ; args_info->tags_group = 0 ;\n  "
            "args_info->one_given = 0 ;\n  ");

  // With the groups and the mode entered, their counters follow the options' lines. "a" is added
  // after "b-g" yet comes out first, and "b-g" is written as b_g.
  argwright_model.groups["b-g"] = Group{"", false};
  argwright_model.groups["a"] = Group{"", true};
  argwright_model.modes["m"] = Mode{""};
  EXPECT_EQ(run(&CmdlineParserCreator::generate_given_init),
            "args_info->help_given = 0 ;\n  "
            "args_info->tags_given = 0 ; args_info->tags_group = 0 ;\n  "
            "args_info->one_given = 0 ;\n  "
            "args_info->a_group_counter = 0 ;\n  "
            "args_info->b_g_group_counter = 0 ;\n  "
            "args_info->m_mode_counter = 0 ;\n  ");
}

TEST_F(LifecycleTest, ClearArgGivesEachValueFieldItsInitialValue) {
  // The ending shared by the rows whose option takes an argument. Multiple options start with
  // x_arg as NULL even when they have a default: the 3 of the multiple int row appears nowhere in
  // its text.
  const std::string orig = "args_info->x_orig = NULL;\n  ";
  // For flags, a non-null default stands for "on".
  check_cases(
      &CmdlineParserCreator::generate_clear_arg,
      {
          {"no argument", ARG_NO, false, nullptr, ""},
          {"string with default", ARG_STRING, false, "a \"q\"",
           "args_info->x_arg = argwright_strdup (\"a \\\"q\\\"\");\n  " + orig},
          {"string without default", ARG_STRING, false, nullptr,
           "args_info->x_arg = NULL;\n  " + orig},
          {"flag on", ARG_FLAG, false, "on", "args_info->x_flag = 1;\n  "},
          {"flag off", ARG_FLAG, false, nullptr, "args_info->x_flag = 0;\n  "},
          {"enum with default", ARG_ENUM, false, "-v",
           "args_info->x_arg = x_arg_MINUS_v;\n  " + orig},
          {"enum without default", ARG_ENUM, false, nullptr,
           "args_info->x_arg = x__NULL;\n  " + orig},
          {"int with default", ARG_INT, false, "0x10",
           "args_info->x_arg = 0x10;\n  " + orig},
          {"double with empty default", ARG_DOUBLE, false, "",
           "args_info->x_arg = 0;\n  " + orig},
          {"int without default keeps its value", ARG_INT, false, nullptr,
           orig},
          {"multiple int with default", ARG_INT, true, "3",
           "args_info->x_arg = NULL;\n  " + orig},
          {"multiple string", ARG_STRING, true, nullptr,
           "args_info->x_arg = NULL;\n  " + orig},
      });
}

// A section with a description, two options of one group, then an option
// outside any group with details: indices 3, 4 and 5, the next one 7.
TEST_F(LifecycleTest, HelpPointersFollowTheHelpArrayLayout) {
  // Three entries, 0 to 2, precede option a: the section, its description and the group take them
  // once, not once per option.
  argwright_model.groups["g"] = Group{"group desc", false};
  for (const char *name : {"a", "b", "c", "d"}) {
    argwright_option &opt = add(name, ARG_NO);
    opt.section_name = "Sect";
    opt.section_desc = "about the section";
  }
  argwright_model.options[0]->group_name = "g";
  argwright_model.options[1]->group_name = "g";
  // The details take entry 6, right after c at 5, which moves d to 7. They also make the pointers
  // refer to my_args_detailed_help.
  argwright_model.options[2]->details = "more text";
  argwright_option &d = *argwright_model.options[3];
  // Only a multiple option gets _min and _max lines, so a, b and c have none. The limits are
  // strings in the model and appear as bare numbers, 0 included.
  d.multiple = true;
  d.multiple_min = "2";
  d.multiple_max = "0";
  EXPECT_EQ(run(&CmdlineParserCreator::generate_init_args_info),
            "args_info->a_help = my_args_detailed_help[3] ;\n  "
            "args_info->b_help = my_args_detailed_help[4] ;\n  "
            "args_info->c_help = my_args_detailed_help[5] ;\n  "
            "args_info->d_help = my_args_detailed_help[7] ;\n  "
            "args_info->d_min = 2;\n  "
            "args_info->d_max = 0;\n  ");
}

TEST_F(LifecycleTest, HelpPointersUseTheMostCompleteArray) {
  add("help", ARG_NO);
  add("run", ARG_NO);
  EXPECT_EQ(run(&CmdlineParserCreator::generate_init_args_info),
            "args_info->help_help = my_args_help[0] ;\n  "
            "args_info->run_help = my_args_help[1] ;\n  ");

  // One hidden option moves every pointer to the full help array, where secret holds entry 2 and
  // last entry 3. The same model then serves the strict run, where last drops to 2 in
  // my_args_help.
  add("secret", ARG_NO).hidden = true;
  add("last", ARG_NO);
  EXPECT_EQ(run(&CmdlineParserCreator::generate_init_args_info),
            "args_info->help_help = my_args_full_help[0] ;\n  "
            "args_info->run_help = my_args_full_help[1] ;\n  "
            "args_info->secret_help = my_args_full_help[2] ;\n  "
            "args_info->last_help = my_args_full_help[3] ;\n  ");

  // Strictly hidden options have no line anywhere; the options after them
  // still point at their own lines.
  EXPECT_EQ(run(&CmdlineParserCreator::generate_init_args_info, true),
            "args_info->help_help = my_args_help[0] ;\n  "
            "args_info->run_help = my_args_help[1] ;\n  "
            "args_info->secret_help = \"\" ;\n  "
            "args_info->last_help = my_args_help[2] ;\n  ");
}

TEST_F(LifecycleTest, FreeReleasesStringsAndArrays) {
  // A single option frees x_orig whenever it takes a value, and x_arg only if that is a string.
  // For multiple options x_given supplies the count. The string helper gets the address of x_arg;
  // the general one gets the pointer itself, so a separate line resets x_arg to 0.
  check_cases(
      &CmdlineParserCreator::generate_free,
      {
          {"no argument", ARG_NO, false, nullptr, ""},
          {"multiple without argument", ARG_NO, true, nullptr, ""},
          {"flag", ARG_FLAG, false, "on", ""},
          {"string", ARG_STRING, false, "d",
           "free_string_field (&(args_info->x_arg));\n  "
           "free_string_field (&(args_info->x_orig));\n  "},
          {"int", ARG_INT, false, nullptr,
           "free_string_field (&(args_info->x_orig));\n  "},
          {"enum", ARG_ENUM, false, nullptr,
           "free_string_field (&(args_info->x_orig));\n  "},
          {"multiple string", ARG_STRING, true, nullptr,
           "free_multiple_string_field (args_info->x_given, "
           "&(args_info->x_arg), &(args_info->x_orig));\n  "},
          {"multiple double", ARG_DOUBLE, true, nullptr,
           "free_multiple_field (args_info->x_given, (void "
           "*)(args_info->x_arg), &(args_info->x_orig));\n  "
           "args_info->x_arg = 0;\n  "},
      });
}

TEST_F(LifecycleTest, FileSaveWritesGivenOptionsByLongName) {
  // Each call adds the number of lines that would not read back.
  const std::string if_given = "if (args_info->x_given)\n    ";
  check_cases(
      &CmdlineParserCreator::generate_file_save_loop,
      {
          {"no argument", ARG_NO, false, nullptr,
           if_given + "unreadable += write_into_file(outfile, \"x\", 0, 0 );\n  "},
          {"flag", ARG_FLAG, false, nullptr,
           if_given + "unreadable += write_into_file(outfile, \"x\", 0, 0 );\n  "},
          {"int", ARG_INT, false, nullptr,
           if_given + "unreadable += write_into_file(outfile, \"x\", args_info->x_orig, "
                      "0);\n  "},
          {"enum with its values", ARG_ENUM, false, nullptr,
           if_given + "unreadable += write_into_file(outfile, \"x\", args_info->x_orig, "
                      "my_parser_x_values);\n  "},
          {"multiple enum", ARG_ENUM, true, nullptr,
           "unreadable += write_multiple_into_file(outfile, args_info->x_given, \"x\", "
           "args_info->x_orig, my_parser_x_values);\n  "},
          {"multiple string", ARG_STRING, true, nullptr,
           "unreadable += write_multiple_into_file(outfile, args_info->x_given, \"x\", "
           "args_info->x_orig, 0);\n  "},
          {"multiple without argument", ARG_NO, true, nullptr,
           "unreadable += write_multiple_into_file(outfile, args_info->x_given, \"x\", 0, "
           "0);\n  "},
      });
}

}  // namespace
