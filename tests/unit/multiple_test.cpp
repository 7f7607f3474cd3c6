// The parse-function code of options given more than once: list
// definitions, the transfer into the arrays, the counting and the release
// of the lists at the failure exit.
#include <string>

#include <gtest/gtest.h>

#include "model_fixture.h"

namespace {

// Checks the C text that the generator's hooks write for options that may be given more than once.
// A test registers options through add, runs one hook with a fresh generator at an indentation of
// two and compares the complete output, blanks and line breaks included. Options with a type get a
// list that is defined, moved into the arrays and released; options without a type are only
// counted. The hooks read the global model, which the base class empties around every test.
class MultipleTest : public ModelTest {
 protected:
  // The default is stored as the text a spec would give. No default and an empty default are
  // different inputs: the first passes 0 to the generated call, the second passes a default of
  // zero.
  static argwright_option &add(const std::string &var, ArgType type,
                               bool multiple,
                               const OptText &default_value = std::nullopt) {
    argwright_option &opt = add_option(var, 0, type);
    if (multiple) make_multiple(opt);
    opt.default_value = default_value;
    return opt;
  }
};

// The call that moves one option's list into its arrays.
std::string fill_call(const std::string &v, const std::string &type_constant,
                      bool with_default) {
  // The first line carries no indentation because the expected texts put it in front, or put a
  // default assignment between it and the call. For an option without a default the fourth
  // argument line ends in 0 instead of the address of multiple_default_value.
  return "update_multiple_arg((void *)&(args_info->" + v + "_arg),\n" +
         "    &(args_info->" + v + "_orig), args_info->" + v + "_given,\n" +
         "    local_args_info." + v + "_given, " +
         (with_default ? "&multiple_default_value" : "0") + ",\n" + "    " +
         type_constant + ", " + v + "_list);\n";
}

// A type and a default are not enough to get any of this code: the output must be entirely empty,
// without even the indentation.
TEST_F(MultipleTest, NoMultipleOptionsWriteNothing) {
  add("single", ARG_STRING, false, "x");
  add("flagged", ARG_NO, false);
  for (CreatorHook hook :
       {static_cast<CreatorHook>(&CmdlineParserCreator::generate_list_def),
        &CmdlineParserCreator::generate_multiple_fill_array,
        &CmdlineParserCreator::generate_update_multiple_given,
        &CmdlineParserCreator::generate_list_free})
    EXPECT_EQ(run(hook, 2), "");
}

// The second argument of free_list is 1 for the string list and 0 for the list of longs. This hook
// writes its indentation after each line, not before it, so the first call starts at once and two
// blanks remain at the end.
TEST_F(MultipleTest, OnlyTypedMultipleOptionsHaveLists) {
  add("names", ARG_STRING, true);
  add("verbose", ARG_NO, true);
  add("single", ARG_INT, false);
  add("sizes", ARG_LONG, true);

  EXPECT_EQ(run(&CmdlineParserCreator::generate_list_def, 2),
            "  struct generic_list * names_list = NULL;\n"
            "  struct generic_list * sizes_list = NULL;\n");
  EXPECT_EQ(run(&CmdlineParserCreator::generate_list_free, 2),
            "free_list (names_list, 1 );\n"
            "  free_list (sizes_list, 0 );\n"
            "  ");
}

// The line break in a string default must come out as an escape, or the generated literal would be
// split over two lines. The smallest long long is written as a subtraction because C reads a minus
// sign and a constant separately, and 9223372036854775808 alone does not fit in a long long.
TEST_F(MultipleTest, FillingStoresTheDefaultInTheMemberOfItsType) {
  struct Case {
    ArgType type;
    OptText default_value;
    std::string expected_prefix;  // the default assignment, if any
    std::string type_constant;
  } cases[] = {
      {ARG_STRING, std::string("a b"),
       "multiple_default_value.default_string_arg = \"a b\";\n  ",
       "ARG_STRING"},
      {ARG_STRING, std::string("two\nlines"),
       "multiple_default_value.default_string_arg = \"two\\nlines\";\n  ",
       "ARG_STRING"},
      {ARG_INT, std::string("-3"), "multiple_default_value.int_arg = -3;\n  ",
       "ARG_INT"},
      // long double and long long constants carry their suffix
      {ARG_LONGDOUBLE, std::string("1.5"),
       "multiple_default_value.longdouble_arg = 1.5L;\n  ", "ARG_LONGDOUBLE"},
      {ARG_LONGLONG, std::string("12"),
       "multiple_default_value.longlong_arg = 12LL;\n  ", "ARG_LONGLONG"},
      {ARG_LONGLONG, std::string("-9223372036854775808"),
       "multiple_default_value.longlong_arg = (-9223372036854775807LL - 1);"
       "\n  ",
       "ARG_LONGLONG"},
      // A default of zero is still a default, and an empty one means zero.
      {ARG_INT, std::string("0"), "multiple_default_value.int_arg = 0;\n  ",
       "ARG_INT"},
      {ARG_FLOAT, std::string(""),
       "multiple_default_value.float_arg = 0;\n  ", "ARG_FLOAT"},
      {ARG_SHORT, std::nullopt, "", "ARG_SHORT"},
      {ARG_DOUBLE, std::nullopt, "", "ARG_DOUBLE"},
  };
  for (const Case &c : cases) {
    // The hook writes a call for each typed multiple option in the model, so options of earlier
    // cases would appear in the output too.
    argwright_free();
    add("v", c.type, true, c.default_value);
    // The prefix ends with its own line break and indentation, so it fits between the leading
    // blanks and the call, and an empty prefix leaves just the call.
    EXPECT_EQ(run(&CmdlineParserCreator::generate_multiple_fill_array, 2),
              "  " + c.expected_prefix +
                  fill_call("v", c.type_constant, c.default_value.has_value()))
        << c.type_constant;
  }
}

// The constant is the option's identifier, then _arg_, then the value with each dash spelled out:
// very-low becomes level_arg_veryMINUS_low. Enum defaults go into int_arg, the member that int
// uses.
TEST_F(MultipleTest, EnumDefaultIsItsEnumerationConstant) {
  argwright_option &level = add("level", ARG_ENUM, true, "very-low");
  set_values(level, {"very-low", "high"});

  EXPECT_EQ(run(&CmdlineParserCreator::generate_multiple_fill_array, 2),
            "  multiple_default_value.int_arg = level_arg_veryMINUS_low;\n  " +
                fill_call("level", "ARG_ENUM", true));
}

// The skipped options stand between the typed ones, so the two calls must follow each other with
// nothing in between, and the default of the single option must not leave an assignment behind.
TEST_F(MultipleTest, FillingSkipsUntypedAndSingleOptions) {
  add("first", ARG_FLOAT, true);
  add("counted", ARG_NO, true);
  add("single", ARG_INT, false, "4");
  add("second", ARG_STRING, true);

  EXPECT_EQ(run(&CmdlineParserCreator::generate_multiple_fill_array, 2),
            "  " + fill_call("first", "ARG_FLOAT", false) + "  " +
                fill_call("second", "ARG_STRING", false));
}

// Unlike the lists, the count also covers options without a type. The local count is set to zero
// once it has been added, so that adding it again changes nothing.
TEST_F(MultipleTest, CountingCoversEveryMultipleOption) {
  add("names", ARG_STRING, true);
  add("single", ARG_INT, false);
  add("verbose", ARG_NO, true);

  EXPECT_EQ(run(&CmdlineParserCreator::generate_update_multiple_given, 2),
            "\n"
            "  args_info->names_given += local_args_info.names_given;\n"
            "  local_args_info.names_given = 0;\n"
            "  args_info->verbose_given += local_args_info.verbose_given;\n"
            "  local_args_info.verbose_given = 0;\n"
            "  ");
}

// With only an untyped option in the model, being multiple must not be enough to start any list
// code.
TEST_F(MultipleTest, UntypedMultipleOptionsHaveNoListToRelease) {
  add("verbose", ARG_NO, true);
  EXPECT_EQ(run(&CmdlineParserCreator::generate_list_def, 2), "");
  EXPECT_EQ(run(&CmdlineParserCreator::generate_multiple_fill_array, 2), "");
  EXPECT_EQ(run(&CmdlineParserCreator::generate_list_free, 2), "");
}

}  // namespace
