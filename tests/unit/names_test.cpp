// Name conversions, list predicates, file names and output streams.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "names.h"
#include "registration.h"

namespace {

// Checks the helpers around the generator: name conversions, the writing of output files and the
// yes-or-no questions about the option list. The conversions run as tables of input and expected
// text through one shared loop. The file tests work in a temporary directory and look at both the
// file's contents and the directory's listing, so that a leftover file is noticed. The predicate
// tests build option records by hand in the global model, which their fixture empties before and
// after each test.
struct Conversion {
  std::string in, out;
};

// All cases fail at the same line, so the trace adds the input that was being converted.
void expect_conversions(const std::function<std::string(const std::string &)>
                            &convert,
                        const std::vector<Conversion> &cases) {
  for (const Conversion &c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(c.out, convert(c.in));
  }
}

// Other characters pass through, so the result is an identifier only if the input had nothing else
// unfit in it: "a b" keeps its blank. Each replaced character gives exactly one underscore.
TEST(NameConversion, CanonizeIdentifierReplacesDashDotSlashOnly) {
  expect_conversions(canonize_identifier, {
                                              {"a-b.c/d", "a_b_c_d"},
                                              {"a b", "a b"},
                                              {"--", "__"},
                                              {"a\\b+c", "a\\b+c"},
                                              {"", ""},
                                          });
}

// Only the blank is added to the replaced characters; a tab stays as it is.
TEST(NameConversion, CanonizeGroupNameAlsoReplacesBlank) {
  expect_conversions(canonize_group_name, {
                                              {"a-b.c/d", "a_b_c_d"},
                                              {"my group", "my_group"},
                                              {"a\tb", "a\tb"},
                                              {"", ""},
                                          });
}

// Each sign becomes a word with an underscore after it, so values that differ only in their sign
// keep different names: -1 gives MINUS_1, where +1 gives PLUS_1. Dots and blanks are left alone
// here, unlike in the other conversions.
TEST(NameConversion, CanonizeEnumSpellsOutSigns) {
  expect_conversions(canonize_enum, {
                                        {"-1", "MINUS_1"},
                                        {"a++", "aPLUS_PLUS_"},
                                        {"x-y+z", "xMINUS_yPLUS_z"},
                                        {"a b.c", "a b.c"},
                                        {"", ""},
                                    });
}

// The text grows in place, so a caller can put a prefix such as level_arg_ in front first; an
// empty value adds nothing.
TEST(NameConversion, AppendCanonizedEnumKeepsTheTextBefore) {
  std::string text = "level_arg_";
  append_canonized_enum(text, "-x+");
  EXPECT_EQ("level_arg_MINUS_xPLUS_", text);
  append_canonized_enum(text, "");
  EXPECT_EQ("level_arg_MINUS_xPLUS_", text);
}

// A backslash separates only where the path has no slash, so a/b\c gives b\c while a\b\c gives c.
// A path that ends in a slash has an empty file name.
TEST(NameConversion, StripPathPrefersSlashOverBackslash) {
  expect_conversions(strip_path, {
                                     {"dir/sub/file.h", "file.h"},
                                     {"a/b\\c", "b\\c"},
                                     {"a\\b\\c", "c"},
                                     {"plain", "plain"},
                                     {"dir/", ""},
                                     {"", ""},
                                 });
}

// The last case is a single byte outside ASCII, which must come back unchanged.
TEST(NameConversion, ToUpperConvertsLettersOnly) {
  expect_conversions(to_upper, {
                                   {"cmdline_parser", "CMDLINE_PARSER"},
                                   {"aB1-z", "AB1-Z"},
                                   {"\xe9", "\xe9"},
                               });
}

// An absent text does not even contain the empty string, whereas a present text does.
TEST(StringContains, NullTextNeverContains) {
  EXPECT_FALSE(string_contains(std::nullopt, ""));
  EXPECT_FALSE(string_contains(std::nullopt, "x"));
  EXPECT_TRUE(string_contains(std::string("a --no-help b"), "--no-help"));
  EXPECT_TRUE(string_contains(std::string("abc"), ""));
  EXPECT_FALSE(string_contains(std::string("--no-hel"), "--no-help"));
}

// The dot is written even when the extension is empty, and a directory in the name is kept.
TEST(CreateFilename, JoinsNameDotExtension) {
  EXPECT_EQ("cmdline.h", create_filename("cmdline", "h"));
  EXPECT_EQ("dir/x.c", create_filename("dir/x", "c"));
  EXPECT_EQ("cmdline.", create_filename("cmdline", ""));
}

// Gives each test a new directory of its own. The clean-up removes only out.c, and rmdir works
// only on an empty directory, so a test that creates other names has to remove them itself.
class OutputDir : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X characters, so the pattern must be a writable
    // array and is copied only after the call.
    char pattern[] = "/tmp/names_test_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    dir_ = pattern;
  }
  void TearDown() override {
    std::remove((dir_ + "/out.c").c_str());
    rmdir(dir_.c_str());
  }
  std::string dir_;
};

// A file that cannot be opened reads as an empty text, the same as an empty file.
std::string file_text(const std::string &path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)),
                     std::istreambuf_iterator<char>());
}

// The names in a directory, sorted, joined by blanks.
std::string directory_listing(const std::string &dir) {
  std::string command = "ls '" + dir + "'";
  std::string listing;
  FILE *ls = popen(command.c_str(), "r");
  // The character is held in an int so that EOF stays distinct from every byte. Line breaks become
  // blanks, so a non-empty listing ends with one, as in "out.c ". If popen fails, the listing is
  // empty.
  for (int c; ls && (c = std::fgetc(ls)) != EOF;)
    listing += c == '\n' ? ' ' : static_cast<char>(c);
  if (ls) pclose(ls);
  return listing;
}

using PendingOutput = OutputDir;

TEST_F(PendingOutput, CommitReplacesTheFileUncommittedLeavesItAlone) {
  const std::string path = dir_ + "/out.c";
  { std::ofstream(path) << "earlier"; }
  {
    // The inner block ends the object's life before the checks, so they see what remains after an
    // output that was never committed.
    PendingOutputFile file(path);
    std::ostream *stream = file.open();
    ASSERT_NE(nullptr, stream);
    *stream << "dropped";
  }
  EXPECT_EQ("earlier", file_text(path));
  EXPECT_EQ("out.c ", directory_listing(dir_));

  // The mode of the new file depends on the process's mask. Fixing it at 022 makes the expected
  // 0644 (0666 without the bits in 022) independent of the environment, and the old mask is put
  // back afterwards.
  mode_t old_mask = umask(022);
  {
    PendingOutputFile file(path);
    std::ostream *stream = file.open();
    ASSERT_NE(nullptr, stream);
    *stream << "new";
    // Until the commit, readers of the path must still see the earlier text.
    EXPECT_EQ("earlier", file_text(path));
    EXPECT_TRUE(file.commit());
  }
  umask(old_mask);
  EXPECT_EQ("new", file_text(path));
  EXPECT_EQ("out.c ", directory_listing(dir_));
  struct stat info {};
  ASSERT_EQ(0, stat(path.c_str(), &info));
  EXPECT_EQ(0644u, info.st_mode & 0777u);
}

TEST_F(PendingOutput, PathsThatCannotTakeTheFileAreReported) {
  struct Case {
    std::string path;
    const char *reason;
  } cases[] = {
      {dir_ + "/taken.c", "Is a directory"},  // a directory in the way
      {dir_ + "/missing/out.c", "No such file or directory"},
  };
  // A directory at the target path makes the first case fail; the second fails because its parent
  // directory does not exist.
  ASSERT_EQ(0, mkdir(cases[0].path.c_str(), 0755));
  for (const Case &c : cases) {
    PendingOutputFile file(c.path);
    testing::internal::CaptureStderr();
    EXPECT_EQ(nullptr, file.open());
    EXPECT_EQ("Error creating " + c.path + "\nargwright: note: " + c.reason +
                  "\n",
              testing::internal::GetCapturedStderr());
    // After a failed open there is nothing to commit, and the call must report that instead of
    // succeeding.
    EXPECT_FALSE(file.commit());
  }
  EXPECT_EQ("taken.c ", directory_listing(dir_));

  // taken after the file was opened: the rename fails, nothing is left
  const std::string late = dir_ + "/late.c";
  {
    PendingOutputFile file(late);
    ASSERT_NE(nullptr, file.open());
    // The directory appears between open and commit, so the path was still free when it was opened
    // and only the commit can fail.
    ASSERT_EQ(0, mkdir(late.c_str(), 0755));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(file.commit());
    EXPECT_EQ("Error creating " + late + "\nargwright: note: Is a directory\n",
              testing::internal::GetCapturedStderr());
  }
  EXPECT_EQ("late.c taken.c ", directory_listing(dir_));
  // Both directories must go before the fixture's own clean-up, whose rmdir needs an empty
  // directory.
  rmdir(late.c_str());
  rmdir(cases[0].path.c_str());
}

// Each predicate over the option list, on small option lists.
class Predicates : public ::testing::Test {
 protected:
  void SetUp() override { argwright_free(); }
  void TearDown() override { argwright_free(); }
  // requirement is set to false because a new record counts as required, which would make
  // has_required true in every test. Names follow the position in the list: o0, o1 and so on. The
  // reference stays valid when more options are added, since the list holds pointers to the
  // records.
  argwright_option &add(ArgType type = ARG_NO) {
    auto opt = std::make_unique<argwright_option>();
    opt->long_name = "o" + std::to_string(argwright_model.options.size());
    opt->arg_type = type;
    opt->requirement = false;
    argwright_model.options.push_back(std::move(opt));
    return *argwright_model.options.back();
  }
};

// The flag is there because it must not count as an option with a type.
TEST_F(Predicates, AllFalseOnOptionalPlainOptions) {
  add();
  add(ARG_FLAG);
  EXPECT_FALSE(has_multiple_options(argwright_model));
  EXPECT_FALSE(has_multiple_options_with_type(argwright_model));
  EXPECT_FALSE(has_multiple_options_string(argwright_model));
  EXPECT_FALSE(has_multiple_options_all_string(argwright_model));
  EXPECT_FALSE(has_options_with_details(argwright_model, false));
  EXPECT_FALSE(has_options_with_type(argwright_model));
  EXPECT_FALSE(has_options_with_mode(argwright_model));
  EXPECT_FALSE(has_required(argwright_model));
  EXPECT_FALSE(has_dependencies(argwright_model));
  EXPECT_FALSE(has_hidden_options(argwright_model));
  EXPECT_FALSE(has_values(argwright_model));
}

// The list grows through the test, so the order of the steps matters. A multiple option without a
// type does not spoil the all-string answer, but the multiple int at the end does.
TEST_F(Predicates, MultipleOptionsByType) {
  add(ARG_INT);  // typed but single: does not count
  EXPECT_FALSE(has_multiple_options_with_type(argwright_model));
  add(ARG_NO).multiple = true;
  EXPECT_TRUE(has_multiple_options(argwright_model));
  EXPECT_FALSE(has_multiple_options_with_type(argwright_model));
  EXPECT_FALSE(has_multiple_options_string(argwright_model));
  EXPECT_TRUE(has_multiple_options_all_string(argwright_model));
  add(ARG_STRING).multiple = true;
  EXPECT_TRUE(has_multiple_options_with_type(argwright_model));
  EXPECT_TRUE(has_multiple_options_string(argwright_model));
  EXPECT_TRUE(has_multiple_options_all_string(argwright_model));
  add(ARG_INT).multiple = true;
  EXPECT_FALSE(has_multiple_options_all_string(argwright_model));
}

// The second argument decides whether hidden options are left out: the hidden option's details
// count with false and not with true, until a visible option has details as well.
TEST_F(Predicates, DetailsRespectStrictHiding) {
  argwright_option &hidden = add();
  hidden.details = "more";
  hidden.hidden = true;
  EXPECT_TRUE(has_options_with_details(argwright_model, false));
  EXPECT_FALSE(has_options_with_details(argwright_model, true));
  EXPECT_TRUE(has_hidden_options(argwright_model));
  add().details = "visible";
  EXPECT_TRUE(has_options_with_details(argwright_model, true));
}

// Each new option adds one property and should turn only its own predicate true; the flag comes
// first to show that it is not a type.
TEST_F(Predicates, SingleOptionProperties) {
  add(ARG_FLAG);
  EXPECT_FALSE(has_options_with_type(argwright_model));
  add(ARG_ENUM);
  EXPECT_TRUE(has_options_with_type(argwright_model));
  add().mode_name = "m";
  EXPECT_TRUE(has_options_with_mode(argwright_model));
  add().depends_on = "o0";
  EXPECT_TRUE(has_dependencies(argwright_model));
  add().accepted_values = std::make_unique<AcceptedValues>();
  argwright_model.options.back()->accepted_values->insert("v");
  EXPECT_TRUE(has_values(argwright_model));
}

// A group that must be given makes the whole list required although each option in it is optional.
// The model is emptied in between so that the last answer can come only from the option.
TEST_F(Predicates, RequiredByOptionOrByGroup) {
  add();
  argwright_add_group(argwright_model, "g", std::nullopt, 0);
  EXPECT_FALSE(has_required(argwright_model));
  argwright_add_group(argwright_model, "h", std::nullopt, 1);
  EXPECT_TRUE(has_required(argwright_model));
  argwright_free();
  add().requirement = true;
  EXPECT_TRUE(has_required(argwright_model));
}

}  // namespace
