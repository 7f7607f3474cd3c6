// The generated source as a product: it is generated for small spec files,
// compiled with the system C and C++ compilers under strict warning flags,
// linked with a tiny driver and run, under AddressSanitizer and UBSan for
// the run-time checks.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "generated_names.h"
#include "generator/creator.h"
#include "model.h"
#include "names.h"
#include "registration.h"
#include "spec_test_util.h"

namespace {

struct ToolOptions {
  bool no_handle_help = false;
  bool no_handle_version = false;
  bool no_handle_error = false;
  bool conf_parser = false;
  bool string_parser = false;
  bool include_getopt = false;
  bool helpful_errors = false;
  std::optional<std::string> gettext_domain;
  std::optional<std::string> unnamed;
  // A short letter the first option gets after reading: the generator
  // still handles letters that the spec reader refuses.
  char first_letter = 0;
};

// build() puts the file names after this text, so the closing -x c++ of the last entry applies to
// them and the .c files are compiled as C++.
const char *const kStrictCompilers[] = {
    "gcc -std=c99 -Wall -Wextra -pedantic -Werror",
    "gcc -std=c11 -Wall -Wextra -Werror",
    "clang -std=c99 -Wall -Wextra -pedantic -Werror",
    "clang -std=c11 -Wall -Wextra -Werror",
    "g++ -std=c++17 -Wall -Wextra -Werror -x c++",
};

// With -fno-sanitize-recover=all a UBSan report ends the program with a nonzero status; by default
// it would print the report and go on.
const char *const kSanitizedCompiler =
    "gcc -std=c99 -g -Wall -Wextra -Werror -fsanitize=address,undefined "
    "-fno-sanitize-recover=all -fno-omit-frame-pointer";

// Prints the result code and the dump of the structure, runs the model's
// own statements, then frees the structure twice.
const char *const kDriver = R"(#include <stdio.h>
#include <stdlib.h>
#include "cmdline.h"

int
main (int argc, char **argv)
{
  struct args_info_t a;
  int r = cmdline_parser (argc, argv, &a);
  printf ("result %d\n", r);
  @EXTRA@
  cmdline_parser_dump (stdout, &a);
  cmdline_parser_free (&a);
  cmdline_parser_free (&a);
  return 0;
}
)";

std::string read_file(const std::string &path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in),
                     std::istreambuf_iterator<char>());
}

void write_file(const std::string &path, const std::string &text) {
  std::ofstream(path) << text;
}

int shell(const std::string &command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Adds the automatic options at the front, as the tool's run sequence does.
void add_automatic_options() {
  const bool details = has_options_with_details(argwright_model, false);
  const bool hidden = has_hidden_options(argwright_model);
  struct Auto {
    const char *name;
    char letter;
    const char *desc;
    bool wanted;
  } autos[] = {
      {"help", 'h', "Print help and exit", true},
      {"detailed-help", '-',
       "Print help, including all details and hidden options, and exit",
       details},
      {"full-help", '-', "Print help, including hidden options, and exit",
       hidden},
      {"version", 'V', "Print version and exit", true},
  };
  size_t at = 0;
  for (const Auto &a : autos) {
    if (!a.wanted) continue;
    std::unique_ptr<argwright_option> opt;
    ASSERT_EQ(
        argwright_create_option(argwright_model, opt, std::string(a.name),
                                a.letter, std::string(a.desc), ARG_NO,
                                FlagState::Unset, 0, std::nullopt, std::nullopt,
                                std::nullopt, std::nullopt, nullptr, 0, 0)
            .code,
        RES_OK);
    argwright_model.options.insert(argwright_model.options.begin() + at++,
                                   std::move(opt));
  }
}

struct ProgramRun {
  int status;
  std::string out;
  std::string err;
};

struct RunCase {
  // Pasted into a shell command by run(), so shell quoting works here: -c '' passes an empty
  // argument.
  const char *args;
  int status;
  const char *out;
  const char *err;  // null: not compared
};

class GeneratedParser : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X characters in place, so this has to be a writable array, not a
    // pointer to a literal.
    char pattern[] = "/tmp/argwright-source-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    argwright_free();
    // A failed test keeps its directory, with the generated source, compile.log and captured
    // output. After a failed SetUp dir_ is still empty, and the check skips the removal then too.
    if (!HasFailure()) shell("rm -rf '" + dir_ + "'");
  }

  // Writes cmdline.h and cmdline.c for the spec into the test directory.
  void generate(const std::string &spec, const ToolOptions &tool = {}) {
    ParseRun parsed = parse_spec(spec);
    ASSERT_EQ(parsed.result, 0) << parsed.errors;
    if (tool.first_letter != 0)
      argwright_model.options.front()->short_name = tool.first_letter;
    const bool no_options = argwright_model.options.empty();
    add_automatic_options();
    set_default_required_properties(argwright_model);
    canonize_vars(argwright_model);
    GeneratorSettings settings;
    settings.struct_name = "args_info_t";
    settings.unamed = tool.unnamed;
    settings.no_handle_help = tool.no_handle_help;
    settings.no_handle_version = tool.no_handle_version;
    settings.no_handle_error = tool.no_handle_error;
    settings.conf_parser = tool.conf_parser;
    settings.string_parser = tool.string_parser;
    settings.include_getopt = tool.include_getopt;
    settings.helpful_errors = tool.helpful_errors;
    settings.gettext_domain = tool.gettext_domain;
    settings.no_options = no_options;
    settings.command_line = "argwright test";
    settings.output_dir = dir_;
    CmdlineParserCreator creator(settings, argwright_model);
    ASSERT_EQ(creator.generate(), 0);
  }

  // Compiles the generated source with the driver; returns the compiler's
  // messages, empty on success.
  std::string build(const std::string &compiler, const std::string &extra) {
    std::string driver = kDriver;
    // 7 is the length of @EXTRA@. Only the copy is changed, so a later build finds the marker
    // again.
    driver.replace(driver.find("@EXTRA@"), 7, extra);
    write_file(dir_ + "/driver.c", driver);
    const std::string log = dir_ + "/compile.log";
    int status = shell("cd '" + dir_ + "' && " + compiler +
                       " -I. -o prog cmdline.c driver.c > compile.log 2>&1");
    std::string messages = read_file(log);
    // Keeps the empty string for exit status 0 without output: a silent failure gets a text of its
    // own, and the next line reports messages from a compile that succeeded.
    if (status != 0 && messages.empty()) messages = "compiler failed";
    if (status == 0 && !messages.empty()) messages = "warnings:\n" + messages;
    return messages;
  }

  ProgramRun run(const std::string &args) {
    // Needs the prog left by build(). Its error messages begin with ./prog because it is started
    // under that name. In a sanitized build detect_leaks=1 makes memory lost after the driver's
    // frees end the run with a nonzero status.
    int status = shell("cd '" + dir_ + "' && ASAN_OPTIONS=detect_leaks=1 " +
                       "./prog " + args + " > out.txt 2> err.txt");
    return {status, read_file(dir_ + "/out.txt"), read_file(dir_ + "/err.txt")};
  }

  void expect_runs(const std::vector<RunCase> &cases) {
    for (const RunCase &c : cases) {
      ProgramRun r = run(c.args);
      EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
      EXPECT_EQ(r.out, c.out) << c.args << "\n" << r.err;
      if (c.err) {
        EXPECT_EQ(r.err, c.err) << c.args;
      }
    }
  }

  std::string dir_;
};

// pick lists ab before a, so the word a is a prefix of the first value and equal to the second.
const char *const kBasicSpec = R"(package "demo"
version "1.0"
option "name" n "a name" string optional
option "count" c "a count" int default="3" optional
option "small" s "a small number" short optional
option "ratio" r "a ratio" float optional
option "verbose" v "be verbose" flag off
option "level" - "a level" string values="low","medium","high" optional
option "pick" p "pick one" string values="ab","a" optional
option "color" - "a colour" enum values="red","green" default="green" optional
option "choice" - "a choice" string values="yes","no" argoptional optional
)";

// small, ratio and level have no default, so they are read only when given. color_arg prints as
// its place in the values list: red 0, green 1.
const char *const kBasicExtra =
    R"(if (r == 0)
    printf ("count %d small %d ratio %g verbose %d color %d level %s\n",
            a.count_arg, a.small_given ? a.small_arg : 0,
            a.ratio_given ? a.ratio_arg : 0.0f, a.verbose_flag,
            (int) a.color_arg, a.level_given ? a.level_arg : "-");)";

TEST_F(GeneratedParser, ConvertsChecksAndStoresArguments) {
  generate(kBasicSpec);
  ASSERT_EQ(build(kSanitizedCompiler, kBasicExtra), "");
  const std::vector<RunCase> cases = {
      {"", 0, "result 0\ncount 3 small 0 ratio 0 verbose 0 color 1 level -\n",
       ""},
      {"-n x -c 0x10 -s -7 -r 2.5 -v --level=m --color=r", 0,
       "result 0\ncount 16 small -7 ratio 2.5 verbose 1 color 0 level medium\n"
       "name=\"x\"\ncount=\"0x10\"\nsmall=\"-7\"\nratio=\"2.5\"\nverbose\n"
       "level=\"m\" # medium\ncolor=\"r\" # red\n",
       ""},
      // An exact match wins over an earlier prefix match.
      {"-p a", 0,
       "result 0\ncount 3 small 0 ratio 0 verbose 0 color 1 level -\n"
       "pick=\"a\" # a\n",
       ""},
      {"-c ''", 1, "", "./prog: invalid numeric value: \n"},
      {"-c 12abc", 1, "", "./prog: invalid numeric value: 12abc\n"},
      {"-c 2147483648", 1, "", "./prog: invalid numeric value: 2147483648\n"},
      {"-s 40000", 1, "", "./prog: invalid numeric value: 40000\n"},
      {"-r 1e39", 1, "", "./prog: invalid numeric value: 1e39\n"},
      {"-r 1e-50", 1, "", "./prog: invalid numeric value: 1e-50\n"},
      {"-r 3.40282347e38", 0,
       "result 0\ncount 3 small 0 ratio 3.40282e+38 verbose 0 color 1 "
       "level -\nratio=\"3.40282347e38\"\n",
       ""},
      {"--level=x", 1, "",
       "./prog: invalid argument, \"x\", for option `--level'\n"},
      {"-p ''", 1, "",
       "./prog: ambiguous argument, \"\", for option `--pick' (`-p')\n"},
      {"--choice", 1, "",
       "./prog: invalid argument, \"\", for option `--choice'\n"},
      {"-v -v", 1, "",
       "./prog: `--verbose' (`-v') option given more than once\n"},
      {"--level=low --level=high", 1, "",
       "./prog: `--level' option given more than once\n"},
  };
  expect_runs(cases);
  ProgramRun unknown = run("--bogus");
  EXPECT_EQ(unknown.status, 1);
  EXPECT_NE(unknown.err.find("bogus"), std::string::npos) << unknown.err;
  ProgramRun version = run("-V");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "demo 1.0\n");
}

// Defaults and arguments of floating options follow one rule: a text is
// a valid default exactly when the parser accepts it as an argument.  The
// texts lie around the limits of each type, on both sides.
TEST_F(GeneratedParser, FloatingDefaultsAndArgumentsAgree) {
  const struct {
    const char *letter, *type;
  } types[] = {{"f", "float"}, {"d", "double"}, {"l", "longdouble"}};
  std::string spec = "package \"fl\"\nversion \"1\"\n";
  for (const auto &t : types)
    spec += std::string("option \"") + t.letter + "\" " + t.letter + " \"x\" " +
            t.type + " optional\n";
  generate(spec);
  ASSERT_EQ(build(kSanitizedCompiler, ""), "");
  argwright_free();
  const char *const texts[] = {
      "2.5",          "-0",           "3.40282347e38", "3.40282357e38",
      "1e39",         "1e-46",        "1e-40",         "0x1p-149",
      "1.17549435e-38", "1.797e308",  "1e309",         "4.9e-324",
      "0x1p-1074",    "1e-400",       "1e-4000",       "1e-4960",
      "0x1p-16445",   "1e4000",       "1e5000"};
  for (const auto &t : types)
    for (const char *text : texts) {
      SCOPED_TRACE(std::string(t.type) + " " + text);
      const bool argument_ok =
          run(std::string("-") + t.letter + " " + text).status == 0;
      const ParseRun parsed =
          parse_spec(std::string("option \"n\" - \"d\" ") + t.type +
                     " default=\"" + text + "\" optional");
      argwright_free();
      EXPECT_EQ(parsed.result == 0, argument_ok) << parsed.errors;
    }
}

TEST_F(GeneratedParser, FailedParsesReturnWithoutHandledErrors) {
  ToolOptions tool;
  // cmdline_parser now returns 1 instead of ending the program, so the driver goes on to its dump
  // and frees and exits with 0 even after a bad argument.
  tool.no_handle_error = true;
  generate(kBasicSpec, tool);
  // A second parse over the same structure, keeping earlier values.
  const char *extra = R"({
    char *again[3];
    struct cmdline_parser_params *params = cmdline_parser_params_create ();
    again[0] = argv[0];
    again[1] = (char *) "-v";
    again[2] = 0;
    params->initialize = 0;
    params->override = 1;
    r = cmdline_parser_ext (2, again, &a, params);
    printf ("second %d verbose %d given %u\n", r, a.verbose_flag, a.verbose_given);
    free (params);
  })";
  ASSERT_EQ(build(kSanitizedCompiler, extra), "");
  // With initialize = 0 the second parse builds on what the first left. For -v the flag goes 0, 1,
  // 0 while given reaches 2. After a failed first parse the second still returns 0, and the name x
  // read before the bad count stays in the dump.
  const std::vector<RunCase> cases = {
      // The partially filled structure counts the bad occurrence but keeps
      // no text for it.
      {"-n x -c 12abc", 0,
       "result 1\nsecond 0 verbose 1 given 1\nname=\"x\"\ncount\nverbose\n",
       "./prog: invalid numeric value: 12abc\n"},
      // The flag toggles once per parse when override is set.
      {"-v", 0, "result 0\nsecond 0 verbose 0 given 2\nverbose\n", ""},
      {"--bogus", 0, "result 1\nsecond 0 verbose 1 given 1\nverbose\n",
       nullptr},
  };
  expect_runs(cases);
}

// The run test relies on these limits: num takes 1 to 3 values, ga and gb share a group, fa and sb
// belong to different modes, and secret starts on.
const char *const kRichSpec = R"(package "rich"
version "2.0"
purpose "A parser with every kind of option"
option "text" t "a text" string default="hello" optional
option "number" - "a long" long optional
option "huge" - "a long long" longlong optional
option "precise" - "a double" double optional
option "wide" - "a long double" longdouble optional
option "tiny" - "a short" short optional
option "real" - "a float" float optional
option "kind" k "a kind" enum values="one","two" optional
option "secret" - "hidden option" flag on hidden
option "explained" - "with details" int optional details="more words"
option "item" i "items" string multiple optional
option "num" - "numbers" int multiple(1-3) default="7" optional
option "tag" - "tags" multiple optional
option "needs" - "depends" string optional dependon="text"
defgroup "grp" groupdesc="a group"
groupoption "ga" - "group a" group="grp" optional
groupoption "gb" - "group b" int group="grp" multiple optional
defmode "first"
defmode "second"
modeoption "fa" - "first a" mode="first" optional
modeoption "sb" - "second b" mode="second" optional
)";

TEST_F(GeneratedParser, CompilesWithoutWarningsForEveryFeature) {
  struct Model {
    const char *name;
    const char *spec;
    ToolOptions tool;
  };
  ToolOptions everything;
  everything.conf_parser = true;
  everything.string_parser = true;
  everything.unnamed = "FILES";
  ToolOptions unhandled;
  unhandled.no_handle_help = true;
  unhandled.no_handle_version = true;
  unhandled.no_handle_error = true;
  unhandled.include_getopt = true;
  unhandled.unnamed = "FILES";
  ToolOptions question_mark;
  question_mark.first_letter = '?';
  const Model models[] = {
      {"basic", kBasicSpec, {}},
      {"rich", kRichSpec, everything},
      {"rich unhandled", kRichSpec, unhandled},
      {"flags only", "option \"on\" o \"on\" flag on\n", {}},
      {"hidden only", "option \"secret\" s \"s\" flag off hidden\n", {}},
      // Only full-help has no letter, and the next label is the default
      // branch: its case must not fall through.
      {"question mark option",
       "option \"query\" q \"ask\" optional\n"
       "option \"secret\" s \"s\" flag off hidden\n",
       question_mark},
      {"details only", "option \"n\" n \"n\" int optional details=\"d\"\n",
       {}},
      {"string only", "option \"s\" s \"s\" string optional\n", {}},
      {"no options", "package \"empty\"\nversion \"0\"\n", {}},
      {"no options, help unhandled", "package \"empty\"\nversion \"0\"\n",
       unhandled},
  };
  for (const Model &m : models) {
    SCOPED_TRACE(m.name);
    generate(m.spec, m.tool);
    for (const char *compiler : kStrictCompilers)
      EXPECT_EQ(build(std::string(compiler) + " -DPACKAGE='\"p\"' -DVERSION='\"v\"'", ""), "")
          << compiler;
    argwright_free();
  }
}

// The name checks know every file-scope name of the generated files: each
// one the object file defines or the text declares as a macro or structure
// is made of the parser or structure name (here "cmdline_parser" and
// "args_info_t"), of an option or group, or is in the table of taken names.
TEST_F(GeneratedParser, NameChecksKnowEveryFileScopeName) {
  ToolOptions tool;
  tool.conf_parser = true;
  tool.string_parser = true;
  tool.include_getopt = true;
  tool.unnamed = "FILES";
  tool.helpful_errors = true;
  tool.gettext_domain = "";
  generate(kRichSpec, tool);
  ASSERT_EQ(shell("cd '" + dir_ + "' && cc -DPACKAGE='\"p\"' "
                  "-DVERSION='\"v\"' -c cmdline.c && nm cmdline.o | "
                  "awk '$2 ~ /^[TtDdBbRr]$/ { print $3 }' > names.txt"),
            0);
  std::set<std::string> names;
  std::istringstream symbols(read_file(dir_ + "/names.txt"));
  for (std::string name; symbols >> name;)
    if (name.find('.') == std::string::npos) names.insert(name);
  EXPECT_GT(names.count("update_arg"), 0u);  // the object was read
  const std::string text =
      read_file(dir_ + "/cmdline.c") + read_file(dir_ + "/cmdline.h");
  const std::regex declaration(
      "\n#define +([A-Za-z_][A-Za-z0-9_]*)|struct +([A-Za-z_][A-Za-z0-9_]*)\\s*\\{");
  for (std::sregex_iterator it(text.begin(), text.end(), declaration), end;
       it != end; ++it)
    names.insert((*it)[1].matched ? (*it)[1] : (*it)[2]);
  const std::regex made_of_names(
      "_?(cmdline_parser|CMDLINE_PARSER|args_info_t|CMDLINE_H|enum_|"
      "reset_group_).*");
  for (const std::string &name : names)
    EXPECT_TRUE(std::regex_match(name, made_of_names) ||
                taken_name_origin(name).has_value())
        << name;
}

TEST_F(GeneratedParser, RichModelRunsCleanly) {
  ToolOptions tool;
  tool.unnamed = "FILES";
  tool.string_parser = true;
  generate(kRichSpec, tool);
  const char *extra = R"(if (r == 0) {
    unsigned i;
    for (i = 0; i < a.num_given; ++i)
      printf ("num %d\n", a.num_arg[i]);
    for (i = 0; i < a.inputs_num; ++i)
      printf ("input %s\n", a.inputs[i]);
    printf ("secret %d text %s\n", a.secret_flag, a.text_arg);
    cmdline_parser_free (&a);
    r = cmdline_parser_string ("-i s1 --tag rest", &a, "strprog");
    printf ("string %d items %u tags %u inputs %u\n", r, a.item_given, a.tag_given, a.inputs_num);
  })";
  ASSERT_EQ(build(kSanitizedCompiler, extra), "");
  // The driver code frees the first result before parsing a string into the same structure, as
  // overwriting its pointers would leak; the dump therefore shows the second parse only. --num=1,2
  // --num 3 gives three values because the comma separates two, and a fourth exceeds the limit.
  // tag takes no argument, so rest becomes an input.
  const std::vector<RunCase> cases = {
      {"--num=1,2 --num 3 --secret f1 f2", 0,
       "result 0\nnum 1\nnum 2\nnum 3\ninput f1\ninput f2\n"
       "secret 0 text hello\nstring 0 items 1 tags 1 inputs 1\n"
       "item=\"s1\"\ntag\n",
       ""},
      {"--num=1,2,3,4", 1, "", nullptr},
      {"--fa --sb", 1, "",
       "./prog: option --fa conflicts with option --sb\n"},
      {"--ga --gb 1", 1, "", nullptr},
      {"-i x -i y --num 9", 0,
       "result 0\nnum 9\nsecret 1 text hello\n"
       "string 0 items 1 tags 1 inputs 1\nitem=\"s1\"\ntag\n",
       ""},
  };
  expect_runs(cases);
}

TEST_F(GeneratedParser, UnhandledHelpReturnsAndReleasesCollectedValues) {
  ToolOptions tool;
  tool.no_handle_help = true;
  tool.no_handle_version = true;
  generate("package \"p\"\nversion \"1\"\n"
           "option \"item\" i \"items\" string multiple optional\n"
           "option \"num\" - \"numbers\" int multiple optional\n",
           tool);
  const char *extra = R"(printf ("help %u version %u items %u\n", a.help_given, a.version_given, a.item_given);)";
  ASSERT_EQ(build(kSanitizedCompiler, extra), "");
  // The parser returns at -h, and the values a, b and 4 collected before it do not reach the
  // structure, so items is 0. If they were not released, the leak report would break the status
  // and stderr checks.
  ProgramRun help = run("-i a,b --num 4 -h -i never");
  EXPECT_EQ(help.status, 0) << help.err;
  EXPECT_EQ(help.out, "result 0\nhelp 1 version 0 items 0\nhelp\n");
  EXPECT_EQ(help.err, "");
  ProgramRun version = run("-i a -V");
  EXPECT_EQ(version.status, 0) << version.err;
  EXPECT_EQ(version.out, "result 0\nhelp 0 version 1 items 0\nversion\n");
}

}  // namespace
