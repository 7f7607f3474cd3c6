// Which name options give generated files that compile: what clashes with
// what depends on how each name is declared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generated_names.h"
#include "registration.h"
#include "spec_test_util.h"

namespace {

struct Names {
  const char *func = "cmdline_parser";
  const char *structure = "argwright_args_info";
  const char *file = "cmdline";
  const char *header_ext = "h";
  const char *c_ext = "c";
};

// "option: note" of each problem, one line each.
std::string problems_of(const Names &n) {
  std::string text;
  for (const NameOptionProblem &p : name_option_problems(
           {n.func, n.structure, n.file, n.header_ext, n.c_ext},
           argwright_model)) {
    text += p.option + ": " + p.value;
    for (const std::string &note : p.notes) text += ": " + note;
    text += "\n";
  }
  return text;
}

Names func(const char *name) {
  Names n;
  n.func = name;
  return n;
}

Names structure(const char *name) {
  Names n;
  n.structure = name;
  return n;
}

TEST(NameOptions, ClashesDependOnHowTheNamesAreDeclared) {
  argwright_free();
  struct Case {
    Names names;
    const char *problems;
  } cases[] = {
      {{}, ""},
      // A structure tag may share its name with a function or an object...
      {structure("exit"), ""},
      {structure("cmdline_parser"), ""},
      {structure("optarg"), ""},
      // ...but not with a macro, a type (in C++) or another tag.
      {structure("EOF"),
       "--arg-struct-name: EOF: 'EOF' is declared by <stdio.h>, which the "
       "generated files include\n"},
      {structure("size_t"),
       "--arg-struct-name: size_t: 'size_t' is declared by <stdio.h>, which "
       "the generated files include\n"},
      {structure("cmdline_parser_arg_type"),
       "--arg-struct-name: cmdline_parser_arg_type: "
       "'cmdline_parser_arg_type' is also made of --func-name\n"},
      {structure("generic_list"),
       "--arg-struct-name: generic_list: 'generic_list' is a name the "
       "generated source declares itself\n"},
      // The help texts made of the structure name are objects.
      {structure("cmdline_parser_print"),
       "--arg-struct-name: cmdline_parser_print: the generated name "
       "'cmdline_parser_print_help' is also made of --func-name\n"},
      // Functions clash with functions, objects, types and macros.
      {func("strlen"),
       "--func-name: strlen: 'strlen' is declared by <string.h>, which the "
       "generated source includes\n"},
      {func("optind"),
       "--func-name: optind: 'optind' is declared by <getopt.h>, which the "
       "generated source includes\n"},
      {func("FILE"),
       "--func-name: FILE: 'FILE' is declared by <stdio.h>, which the "
       "generated files include\n"},
      {func("INT_MAX"),
       "--func-name: INT_MAX: 'INT_MAX' is declared by <limits.h>, which the "
       "generated source includes\n"},
      // The parser name is checked as the prefix it becomes.
      {func("print-help"), ""},
      {func("print/help-common"),
       "--func-name: print/help-common: 'print_help_common' is a name the "
       "generated source declares itself\n"},
      {func("getopt_long"),
       "--func-name: getopt_long: 'getopt_long' is declared by <getopt.h>, "
       "which the generated source includes\n"},
      // The names made of the spec's options: the enum type is a tag, its
      // constants and the group reset function are not.
      {func("enum_file"), ""},
      {structure("enum_file"),
       "--arg-struct-name: enum_file: 'enum_file' is also made of the spec "
       "file's options\n"},
      {func("file__NULL"),
       "--func-name: file__NULL: 'file__NULL' is also made of the spec "
       "file's options\n"},
      {func("reset_group_x"),
       "--func-name: reset_group_x: 'reset_group_x' is also made of the "
       "spec file's options\n"},
      // The macros of the program name and version, and the include guard.
      {structure("CMDLINE_PARSER_VERSION"),
       "--arg-struct-name: CMDLINE_PARSER_VERSION: 'CMDLINE_PARSER_VERSION' "
       "is also made of --func-name\n"},
      {structure("CMDLINE_H"),
       "--arg-struct-name: CMDLINE_H: 'CMDLINE_H' is also made of "
       "--file-name\n"},
      {func("PACKAGE"),
       "--func-name: PACKAGE: 'PACKAGE' is a macro the generated files take "
       "from config.h or the compiler's command line\n"},
      // A function may share its name with a structure tag.
      {func("line_list"), ""},
  };
  ParseRun run = parse_spec(
      "option \"file\" f \"d\" enum values=\"a\" optional\n"
      "defgroup \"x\"\n");
  ASSERT_EQ(run.result, 0) << run.errors;
  set_default_required_properties(argwright_model);
  ASSERT_EQ(canonize_vars(argwright_model), 0);
  for (const Case &c : cases)
    EXPECT_EQ(problems_of(c.names), c.problems)
        << c.names.func << " " << c.names.structure;
  argwright_free();
}

}  // namespace
