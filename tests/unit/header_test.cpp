// The generated header: its fixed text, the per-option structure fields and
// enumerations, the accepted-values arrays, and whether C and C++ compilers
// accept it.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model_fixture.h"

namespace {

// The names this file's headers are generated with.
struct Tool : CreatorSettings {
  // The names are picked so that each conversion shows in the output: the dash in my-parser
  // becomes an underscore in identifiers and gives MY_PARSER in macros, and the directory of
  // out/cmd is dropped, leaving cmd.h and the guard CMD_H. The structure name differs from the
  // function name, so an expected text proves which of the two a declaration is built from.
  Tool() {
    function_name = "my-parser";
    struct_name = "my_args";
    filename = "out/cmd";
  }
};

// Shared helpers for tests that fill the program's model, run one generator method or the whole
// header into a string, and compare text. The model has to be filled before run or header is
// called, since those produce their text at once.
class HeaderTest : public ModelTest {
 protected:
  // Adds an option without a short name and hands back a reference, so that a test can set the
  // further fields (group, default, multiple, hidden) on the stored option itself.
  static argwright_option &add(const std::string &long_name, ArgType type,
                               const std::string &desc = "some option") {
    return add_option(long_name, 0, type, desc);
  }

  // Runs a single generator method, given as a pointer to member, on a creator made just for this
  // call. Repeated calls in one test therefore share only the model, and options added in between
  // show up in the next output.
  static std::string run(CreatorHook hook, unsigned indent,
                         const Tool &tool = {}) {
    return hook_output(*make_creator(tool), hook, indent);
  }

  // Writes the complete header at indentation 0 into memory, so that tests of its text need no
  // output file.
  static std::string header(const Tool &tool = {}) {
    std::ostringstream out;
    make_creator(tool)->generate_header(out, 0);
    return out.str();
  }

  static bool contains(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
  }
};

// An enumeration has a NULL member at -1, its first value at 0, and the rest numbered by the
// compiler. Characters that cannot stand in an identifier are spelled out: "-x" gives
// sign_arg_MINUS_x and "a+" gives sign_arg_aPLUS_. The leading empty line belongs to the
// enumerations, so a model without enum options yields an empty string.
TEST_F(HeaderTest, EnumerationsOnlyForEnumOptions) {
  add("help", ARG_NO);
  EXPECT_EQ(run(&CmdlineParserCreator::generate_enum_types, 0), "");

  // These options join help from the first check. The string option between the two enum options
  // must leave no trace in the output.
  set_values(add("level", ARG_ENUM), {"low", "medium", "high"});
  add("name", ARG_STRING);
  set_values(add("sign", ARG_ENUM), {"-x", "a+"});
  EXPECT_EQ(run(&CmdlineParserCreator::generate_enum_types, 0),
            "\n"
            "enum enum_level { level__NULL = -1, level_arg_low = 0, "
            "level_arg_medium, level_arg_high };\n"
            "enum enum_sign { sign__NULL = -1, sign_arg_MINUS_x = 0, "
            "sign_arg_aPLUS_ };\n");
}

// The option gets no set_values call, which the generator treats as a bug in the program and not
// as bad user input: it ends the process. The death test runs that in a child process and matches
// the message by pattern, so the source line in it may change freely.
TEST_F(HeaderTest, EnumOptionWithoutValuesIsInternalError) {
  add("level", ARG_ENUM);
  EXPECT_DEATH(run(&CmdlineParserCreator::generate_enum_types, 0),
               "argwright: bug found in .*header_fields.cpp:[0-9]+!!");
}

// One option's value fields, written at the structure's indentation.
TEST_F(HeaderTest, ValueFieldsByKindOfOption) {
  // One row of the table: the settings of an option named x and the exact fields expected for it.
  // A null default_value means that the option's default is left unset, which drops the
  // "(default=...)" part from the comment.
  struct Case {
    const char *what;
    ArgType type;
    const char *default_value;
    bool multiple;
    FlagState flag_state;
    std::string expected;
  };
  // The expected texts are put together from these pieces. Each line break is followed by the two
  // spaces of the structure's indentation, so a fragment starts unindented and ends with the
  // indentation for whatever comes next.
  const std::string help = "const char *x_help; /**< @brief Desc help "
                           "description.  */\n  ";
  const std::string orig = "char * x_orig;\t/**< @brief Desc original value "
                           "given at command line.  */\n  ";
  // A multiple option keeps one original string per occurrence, hence the extra level of pointer
  // compared with the single form.
  const std::string orig_multiple = "char ** x_orig;\t/**< @brief Desc "
                                    "original value given at command "
                                    "line.  */\n  ";
  // The limits on occurrences belong to being multiple and not to having an argument: the last row
  // of the table expects them even for an option without any value.
  const std::string bounds =
      "unsigned int x_min; /**< @brief Desc's minimum occurreces */\n  "
      "unsigned int x_max; /**< @brief Desc's maximum occurreces */\n  ";
  // The rows fix which fields exist and in what order: value, original text, bounds, help. Options
  // without an argument and flags have no original text. A long long value is declared twice,
  // under #if and #else, so that the header falls back to long where neither macro is defined; its
  // default is written without quotes, unlike the string, long double and enum defaults.
  const Case cases[] = {
      {"no argument", ARG_NO, nullptr, false, FlagState::Unset, help},
      {"string with default", ARG_STRING, "a b", false, FlagState::Unset,
       "char * x_arg;\t/**< @brief Desc (default='a b').  */\n  " + orig +
           help},
      {"int without default", ARG_INT, nullptr, false, FlagState::Unset,
       "int x_arg;\t/**< @brief Desc.  */\n  " + orig + help},
      {"long double", ARG_LONGDOUBLE, "1.5", false, FlagState::Unset,
       "long double x_arg;\t/**< @brief Desc (default='1.5').  */\n  " + orig +
           help},
      {"flag on", ARG_FLAG, nullptr, false, FlagState::On,
       "int x_flag;\t/**< @brief Desc (default=on).  */\n  " + help},
      {"flag off", ARG_FLAG, nullptr, false, FlagState::Off,
       "int x_flag;\t/**< @brief Desc (default=off).  */\n  " + help},
      {"enum with default", ARG_ENUM, "b", false, FlagState::Unset,
       "enum enum_x x_arg;\t/**< @brief Desc (default='b').  */\n  " + orig +
           help},
      {"multiple enum", ARG_ENUM, nullptr, true, FlagState::Unset,
       "enum enum_x *x_arg;\t/**< @brief Desc.  */\n  " + orig_multiple +
           bounds + help},
      {"long long with default", ARG_LONGLONG, "12", false, FlagState::Unset,
       "#if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)\n  "
       "long long int x_arg;\t/**< @brief Desc (default=12).  */\n  "
       "#else\n  "
       "long x_arg;\t/**< @brief Desc (default=12).  */\n  "
       "#endif\n  " +
           orig + help},
      {"multiple long long", ARG_LONGLONG, nullptr, true, FlagState::Unset,
       "#if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)\n  "
       "long long int* x_arg;\t/**< @brief Desc.  */\n  "
       "#else\n  "
       "long* x_arg;\t/**< @brief Desc.  */\n  "
       "#endif\n  " +
           orig_multiple + bounds + help},
      {"multiple string", ARG_STRING, nullptr, true, FlagState::Unset,
       "char ** x_arg;\t/**< @brief Desc.  */\n  " + orig_multiple + bounds +
           help},
      {"multiple int", ARG_INT, nullptr, true, FlagState::Unset,
       "int* x_arg;\t/**< @brief Desc.  */\n  " + orig_multiple + bounds +
           help},
      {"multiple without argument", ARG_NO, nullptr, true, FlagState::Unset,
       bounds + help},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Every row reuses the name x and expects the fields of exactly one option, so the option of
    // the previous row has to be gone before the next is added.
    argwright_free();
    argwright_option &opt = add("x", c.type, "Desc");
    // Enum options need accepted values; "b", the default in one row, is among them.
    if (c.type == ARG_ENUM) set_values(opt, {"a", "b"});
    if (c.default_value) opt.default_value = c.default_value;
    opt.multiple = c.multiple;
    opt.flag_state = c.flag_state;
    EXPECT_EQ(run(&CmdlineParserCreator::generate_option_arg, 2), c.expected);
  }
}

TEST_F(HeaderTest, CommentTextsCannotCloseTheComment) {
  argwright_option &opt = add("x", ARG_STRING, "ends */ early");
  opt.default_value = "a*/b";
  const std::string fields = run(&CmdlineParserCreator::generate_option_arg, 0);
  EXPECT_TRUE(contains(fields, "@brief ends * / early (default='a* /b').  */"))
      << fields;
}

// The field name takes an underscore for the dash, plain_one_given, while the comment keeps the
// option's own spelling, plain-one. A group flag is written only where an option is both multiple
// and in a group, which is true of tags alone.
TEST_F(HeaderTest, CountersInDeclarationOrder) {
  add("help", ARG_NO);
  add("plain-one", ARG_INT).group_name = "g";  // single: no group flag
  argwright_option &tags = add("tags", ARG_STRING);
  tags.multiple = true;
  tags.group_name = "g";
  add("files", ARG_STRING).multiple = true;  // multiple, no group
  EXPECT_EQ(run(&CmdlineParserCreator::generate_option_given, 2),
            "unsigned int help_given ;\t/**< @brief Whether help was given.  "
            "*/\n  "
            "unsigned int plain_one_given ;\t/**< @brief Whether plain-one "
            "was given.  */\n  "
            "unsigned int tags_given ;\t/**< @brief Whether tags was given.  "
            "*/\n  "
            "  int tags_group ; /**< @brief Whether tags's was updated.  */\n  "
            "unsigned int files_given ;\t/**< @brief Whether files was given.  "
            "*/\n  ");
}

// The fields for unnamed arguments follow the last counter, set off by a line holding only
// indentation. The text given as unamed switches them on but does not itself appear in these
// fields.
TEST_F(HeaderTest, UnnamedArgumentFieldsEndTheCounters) {
  add("help", ARG_NO);
  Tool tool;
  tool.unamed = "FILES";
  EXPECT_EQ(run(&CmdlineParserCreator::generate_option_given, 2, tool),
            "unsigned int help_given ;\t/**< @brief Whether help was given.  "
            "*/\n  "
            "\n  "
            "char **inputs ; /**< @brief unamed options (options without "
            "names) */\n  "
            "unsigned inputs_num ; /**< @brief unamed options number */\n  ");
}

// The header's extern declarations and the source's definitions have to agree on array names and
// on which options get one: those with accepted values, whether string or enum. Each array ends
// with a 0 entry, so code can walk it without a separate length.
TEST_F(HeaderTest, AcceptedValuesDeclarationsAndDefinitions) {
  add("help", ARG_NO);
  EXPECT_EQ(run(&CmdlineParserCreator::generate_option_values_decl, 0), "");
  EXPECT_EQ(run(&CmdlineParserCreator::generate_option_values, 0), "");

  // Of these three options, name has no accepted values and so must appear in neither output.
  set_values(add("color", ARG_STRING), {"red", "say \"hi\""});
  add("name", ARG_STRING);
  set_values(add("level", ARG_ENUM), {"low"});
  EXPECT_EQ(run(&CmdlineParserCreator::generate_option_values_decl, 0),
            "extern const char *my_parser_color_values[];  /**< @brief "
            "Possible values for color.  */\n"
            "extern const char *my_parser_level_values[];  /**< @brief "
            "Possible values for level.  */\n"
            "\n");
  // A quote inside a value is escaped so that the literal stays intact.
  EXPECT_EQ(run(&CmdlineParserCreator::generate_option_values, 0),
            "const char *my_parser_color_values[] = {\"red\", \"say "
            "\\\"hi\\\"\", 0}; /*< Possible values for color. */\n"
            "const char *my_parser_level_values[] = {\"low\", 0}; /*< "
            "Possible values for level. */\n"
            "\n");
}

// The model has no package or version here, so the macros fall back to PACKAGE, PACKAGE_NAME and
// VERSION from the including program's build. Each part is searched for separately; the order of
// parts is checked only within one entry.
TEST_F(HeaderTest, FixedTextUsesNamesAndMacros) {
  add("help", ARG_NO);
  const std::string text = header();
  const char *parts[] = {
      "/** @file cmd.h\n",
      " *  @brief The header file for the command line option parser\n"
      " *  generated by Vantor Argwright version 2.22.6\n",
      " *  DO NOT modify this file, since it can be overwritten\n",
      "#ifndef CMD_H\n#define CMD_H\n",
      "#include <stdio.h> /* for FILE */\n",
      "#ifdef __cplusplus\nextern \"C\" {\n#endif /* __cplusplus */\n",
      "#ifndef MY_PARSER_PACKAGE\n"
      "/** @brief the program name (used for printing errors) */\n"
      "#define MY_PARSER_PACKAGE PACKAGE\n#endif\n",
      "#ifndef MY_PARSER_PACKAGE_NAME\n"
      "/** @brief the complete program name (used for help and version) */\n"
      "#ifdef PACKAGE_NAME\n#define MY_PARSER_PACKAGE_NAME PACKAGE_NAME\n"
      "#else\n#define MY_PARSER_PACKAGE_NAME MY_PARSER_PACKAGE\n#endif\n#endif\n",
      "#define MY_PARSER_VERSION VERSION\n",
      // no enum option: no empty line before the structure's comment
      "#endif\n/** @brief Where the command line options are stored */\n"
      "struct my_args\n{\n  const char *help_help;",
      "struct my_parser_params\n{\n  int override;",
      "int check_ambiguity; /**< @brief whether to check for options already "
      "specified in the option structure my_args (default 0) */",
      "extern const char *my_args_purpose;\n",
      "extern const char *my_args_help[];\n",
      "int my_parser (int argc, char **argv, struct my_args *args_info);\n",
      "int my_parser2 (int argc, char **argv, struct my_args *args_info, int "
      "override, int initialize, int check_required);\n",
      "int my_parser_ext (int argc, char **argv, struct my_args *args_info, "
      "struct my_parser_params *params);\n",
      "int my_parser_dump(FILE *outfile, struct my_args *args_info);\n",
      "int my_parser_file_save(const char *filename, struct my_args "
      "*args_info);\n",
      "void my_parser_print_help(void);\n",
      "void my_parser_print_version(void);\n",
      "void my_parser_params_init(struct my_parser_params *params);\n",
      "struct my_parser_params *my_parser_params_create(void);\n",
      "void my_parser_init (struct my_args *args_info);\n",
      "void my_parser_free (struct my_args *args_info);\n",
      "int my_parser_required (struct my_args *args_info, const char "
      "*prog_name);\n",
      "#ifdef __cplusplus\n}\n#endif /* __cplusplus */\n#endif /* CMD_H */\n",
  };
  for (const char *part : parts) EXPECT_TRUE(contains(text, part)) << part;
  // Only help was added and no optional parser was requested, so none of these name fragments may
  // occur anywhere, not even in a comment.
  const char *absent[] = {"_full_help", "_detailed_help", "_configfile",
                          "_config_file", "_string", "inputs"};
  for (const char *part : absent) EXPECT_FALSE(contains(text, part)) << part;
  // The closing line is 19 characters long including its newline, so this proves that nothing
  // follows the end of the include guard.
  EXPECT_EQ(text.substr(text.size() - 19), "#endif /* CMD_H */\n");
}

// A hidden option brings in the full help, and an option with details brings in the detailed help.
// Package and version set in the model are written as quoted literals in place of the build
// macros.
TEST_F(HeaderTest, OptionalPartsFollowTheirFlags) {
  add("help", ARG_NO);
  add("secret", ARG_NO).hidden = true;
  add("more", ARG_NO).details = "lots";
  argwright_model.package = "pkg";
  argwright_model.version = "1.0";
  Tool tool;
  tool.conf_parser = tool.string_parser = true;
  // Without this the banner would also carry the generator's version; the first expected part ends
  // right after the name and a space.
  tool.gen_version = false;
  const std::string text = header(tool);
  const char *parts[] = {
      " *  generated by Vantor Argwright \n",
      "#define MY_PARSER_PACKAGE \"pkg\"\n",
      "#ifndef MY_PARSER_PACKAGE_NAME\n"
      "/** @brief the complete program name (used for help and version) */\n"
      "#define MY_PARSER_PACKAGE_NAME \"pkg\"\n#endif\n",
      "#define MY_PARSER_VERSION \"1.0\"\n",
      "extern const char *my_args_full_help[];\n",
      "extern const char *my_args_detailed_help[];\n",
      "void my_parser_print_full_help(void);\n",
      "void my_parser_print_detailed_help(void);\n",
      "int my_parser_configfile (const char *filename, struct my_args "
      "*args_info, int override, int initialize, int check_required);\n",
      "int my_parser_config_file (const char *filename, struct my_args "
      "*args_info, struct my_parser_params *params);\n",
      "int my_parser_string (const char *cmdline, struct my_args *args_info, "
      "const char *prog_name);\n",
      "int my_parser_string2 (const char *cmdline, struct my_args "
      "*args_info, const char *prog_name, int override, int initialize, int "
      "check_required);\n",
      "int my_parser_string_ext (const char *cmdline, struct my_args "
      "*args_info, const char *prog_name, struct my_parser_params "
      "*params);\n",
  };
  for (const char *part : parts) EXPECT_TRUE(contains(text, part)) << part;
  // This text occurs in the fallback that takes the name from the build's PACKAGE_NAME. With a
  // package in the model that branch must disappear, or the build's macro could override the name.
  EXPECT_FALSE(contains(text, "PACKAGE_NAME PACKAGE_NAME"));
}

// Placement matters in C: the enumerations must precede the structure that has fields of those
// types. The declarations of accepted values come after the last prototype and still inside the
// extern "C" block, so that C++ callers link to the same arrays.
TEST_F(HeaderTest, EnumerationsAndValuesDeclarationsInTheirPlaces) {
  add("help", ARG_NO);
  set_values(add("level", ARG_ENUM), {"low"});
  const std::string text = header();
  EXPECT_TRUE(contains(text,
                       "#define MY_PARSER_VERSION VERSION\n#endif\n\n"
                       "enum enum_level { level__NULL = -1, level_arg_low = 0 "
                       "};\n/** @brief Where the command line options are "
                       "stored */\n"))
      << text;
  EXPECT_TRUE(contains(text,
                       "const char *prog_name);\n\n"
                       "extern const char *my_parser_level_values[];  /**< "
                       "@brief Possible values for level.  */\n\n"
                       "#ifdef __cplusplus\n}\n"))
      << text;
}

// The three sections are compared as one piece, which fixes their order and the indentation-only
// lines between them. The option level is in a group but not multiple, so it adds to the group
// counter section and gets no group flag of its own.
TEST_F(HeaderTest, StructureListsFieldsThenCountersThenGroupCounters) {
  add("help", ARG_NO);
  add("level", ARG_INT).group_name = "grp";
  argwright_model.groups["grp"] = Group{"", false};
  const std::string text = header();
  EXPECT_TRUE(contains(
      text,
      "struct my_args\n{\n"
      "  const char *help_help; /**< @brief some option help description.  "
      "*/\n"
      "  int level_arg;\t/**< @brief some option.  */\n"
      "  char * level_orig;\t/**< @brief some option original value given at "
      "command line.  */\n"
      "  const char *level_help; /**< @brief some option help description.  "
      "*/\n"
      "  \n"
      "  unsigned int help_given ;\t/**< @brief Whether help was given.  */\n"
      "  unsigned int level_given ;\t/**< @brief Whether level was given.  "
      "*/\n"
      "  \n"
      "  int grp_group_counter; /**< @brief Counter for group grp */\n"
      "} ;\n"))
      << text;
}

// The header is included by C and C++ translation units alike.
TEST_F(HeaderTest, CompilesCleanlyAsCAndCxx) {
  // The shell returns a nonzero status when cc cannot be run, and the test is then skipped instead
  // of failing for want of a compiler.
  if (std::system("cc --version > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "no C compiler";
  // The options are chosen to bring many kinds of declaration into one header: a default, a flag,
  // an enumeration, a multiple option in a group, a multiple long long and a mode. The optional
  // parsers and unnamed arguments below add their prototypes and fields.
  add("help", ARG_NO);
  add("name", ARG_STRING).default_value = "x";
  add("verbose", ARG_FLAG).flag_state = FlagState::On;
  set_values(add("level", ARG_ENUM), {"low", "high"});
  argwright_option &files = add("files", ARG_STRING);
  files.multiple = true;
  files.group_name = "grp";
  add("count", ARG_LONGLONG).multiple = true;
  add("mode-opt", ARG_DOUBLE).mode_name = "m";
  argwright_model.groups["grp"] = Group{"", false};
  argwright_model.modes["m"] = Mode{""};
  Tool tool;
  tool.conf_parser = tool.string_parser = true;
  tool.unamed = "FILES";

  const std::string dir = ::testing::TempDir();
  const std::string path = dir + "/header_test_cmd.h";
  // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
  // closed before a compiler reads it.
  std::ofstream(path) << header(tool);
  const std::string user = dir + "/header_test_user.c";
  // The quoted include is looked up beside the including file, so both files share a directory and
  // no include path is needed. Comparing level_arg with level_arg_high makes the compiler resolve
  // both the field and the enumerator.
  std::ofstream(user) << "#include \"header_test_cmd.h\"\n"
                         "int use(struct my_args *a) { return a->level_arg "
                         "== level_arg_high; }\n";
  // -Werror turns a warning into a failing exit status, and -fsyntax-only keeps the compilers from
  // writing objects. The second command defines HAVE_LONG_LONG to check the other branch of the
  // count field, and -x c++ makes the .c file compile as C++.
  std::vector<std::string> commands = {
      "cc -std=c99 -Wall -Wextra -pedantic -Werror -fsyntax-only ",
      "cc -std=c11 -Wall -Wextra -pedantic -Werror -DHAVE_LONG_LONG "
      "-fsyntax-only ",
      "c++ -x c++ -Wall -Wextra -pedantic -Werror -fsyntax-only ",
  };
  // Clang is an extra check where it is installed; its absence only shortens the list.
  if (std::system("clang --version > /dev/null 2>&1") == 0) {
    commands.push_back(
        "clang -std=c99 -Wall -Wextra -pedantic -Werror -fsyntax-only ");
    commands.push_back(
        "clang++ -x c++ -Wall -Wextra -pedantic -Werror -fsyntax-only ");
  }
  // Each command ends with a space, so the file name can be appended directly. The loop goes on
  // after a failure and reports each command that was rejected.
  for (const std::string &command : commands)
    EXPECT_EQ(std::system((command + user).c_str()), 0) << command;
}

}  // namespace
