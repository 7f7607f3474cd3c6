// The parse-function code of options given more than once: list
// definitions, the transfer into the arrays, the counting and the release
// of the lists at the failure exit.
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "generator/creator.h"
#include "model.h"

namespace {

class MultipleTest : public ::testing::Test {
 protected:
  void SetUp() override { clear_model(); }
  void TearDown() override { clear_model(); }

  static void clear_model() {
    argwright_options.clear();
    argwright_groups.clear();
    argwright_modes.clear();
  }

  argwright_option &add(const std::string &var, int type, bool multiple,
                        const OptText &default_value = std::nullopt) {
    auto opt = std::make_unique<argwright_option>();
    opt->long_name = var;
    opt->arg_var = var;
    opt->description = "some option";
    opt->arg_type = type;
    opt->required = 0;
    opt->multiple = multiple;
    opt->default_value = default_value;
    opt->default_given = default_value.has_value();
    if (multiple) {
      opt->multiple_min = "0";
      opt->multiple_max = "0";
    }
    argwright_options.push_back(std::move(opt));
    return *argwright_options.back();
  }

  template <typename Hook>
  static std::string run(Hook hook, unsigned indent) {
    CmdlineParserCreator gen("cmdline_parser", "args_struct", std::nullopt,
                             "cmdline", "h", "c", false, false, false, false,
                             false, false, false, false, false, true, false,
                             false, "argwright", "", "", "", "");
    std::ostringstream out;
    (gen.*hook)(out, indent);
    return out.str();
  }
};

// The call that moves one option's list into its arrays.
std::string fill_call(const std::string &v, const std::string &type_constant,
                      bool with_default) {
  return "update_multiple_arg((void *)&(args_info->" + v + "_arg),\n" +
         "    &(args_info->" + v + "_orig), args_info->" + v + "_given,\n" +
         "    local_args_info." + v + "_given, " +
         (with_default ? "&multiple_default_value" : "0") + ",\n" + "    " +
         type_constant + ", " + v + "_list);\n";
}

TEST_F(MultipleTest, NoMultipleOptionsWriteNothing) {
  add("single", ARG_STRING, false, "x");
  add("flagged", ARG_NO, false);
  using Hook = void (CmdlineParserCreator::*)(std::ostream &, unsigned);
  for (Hook hook : {static_cast<Hook>(&CmdlineParserCreator::generate_list_def),
                    &CmdlineParserCreator::generate_multiple_fill_array,
                    &CmdlineParserCreator::generate_update_multiple_given,
                    &CmdlineParserCreator::generate_list_free})
    EXPECT_EQ(run(hook, 2), "");
}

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

TEST_F(MultipleTest, FillingStoresTheDefaultInTheMemberOfItsType) {
  struct Case {
    int type;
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
      {ARG_LONGDOUBLE, std::string("1.5"),
       "multiple_default_value.longdouble_arg = 1.5;\n  ", "ARG_LONGDOUBLE"},
      {ARG_LONGLONG, std::string("12"),
       "multiple_default_value.longlong_arg = 12;\n  ", "ARG_LONGLONG"},
      {ARG_SHORT, std::nullopt, "", "ARG_SHORT"},
      {ARG_DOUBLE, std::nullopt, "", "ARG_DOUBLE"},
  };
  for (const Case &c : cases) {
    clear_model();
    add("v", c.type, true, c.default_value);
    EXPECT_EQ(run(&CmdlineParserCreator::generate_multiple_fill_array, 2),
              "  " + c.expected_prefix +
                  fill_call("v", c.type_constant, c.default_value.has_value()))
        << c.type_constant;
  }
}

TEST_F(MultipleTest, EnumDefaultIsItsEnumerationConstant) {
  argwright_option &level = add("level", ARG_ENUM, true, "very-low");
  level.accepted_values = std::make_unique<AcceptedValues>();
  level.accepted_values->insert("very-low");
  level.accepted_values->insert("high");

  EXPECT_EQ(run(&CmdlineParserCreator::generate_multiple_fill_array, 2),
            "  multiple_default_value.int_arg = level_arg_veryMINUS_low;\n  " +
                fill_call("level", "ARG_ENUM", true));
}

TEST_F(MultipleTest, FillingSkipsUntypedAndSingleOptions) {
  add("first", ARG_FLOAT, true);
  add("counted", ARG_NO, true);
  add("single", ARG_INT, false, "4");
  add("second", ARG_STRING, true);

  EXPECT_EQ(run(&CmdlineParserCreator::generate_multiple_fill_array, 2),
            "  " + fill_call("first", "ARG_FLOAT", false) + "  " +
                fill_call("second", "ARG_STRING", false));
}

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

TEST_F(MultipleTest, UntypedMultipleOptionsHaveNoListToRelease) {
  add("verbose", ARG_NO, true);
  EXPECT_EQ(run(&CmdlineParserCreator::generate_list_def, 2), "");
  EXPECT_EQ(run(&CmdlineParserCreator::generate_multiple_fill_array, 2), "");
  EXPECT_EQ(run(&CmdlineParserCreator::generate_list_free, 2), "");
}

}  // namespace
