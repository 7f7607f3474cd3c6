// The generator built from GeneratorSettings and from its parameter list
// (the settings one by one) writes the same files, for each setting that
// changes them.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "automatic_options.h"
#include "model_fixture.h"

namespace {

namespace fs = std::filesystem;

// Binary mode compares the bytes as written. A file that cannot be opened reads as an empty
// string.
std::string read_file(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Both files the generator writes into dir, and its status.
std::string generated(CmdlineParserCreator &creator, const fs::path &dir,
                      const GeneratorSettings &s) {
  // Must run before the files are read. Both generators write to the same paths, so the contents
  // are returned as text before the next run overwrites them.
  int status = creator.generate();
  const std::string base = s.filename;
  return std::to_string(status) + "\n" +
         read_file(dir / (base + "." + s.header_ext)) + "\n" +
         read_file(dir / (base + "." + s.c_ext));
}

// The line where a and b part, for a short failure message.
std::string first_difference(const std::string &a, const std::string &b) {
  std::istringstream as(a), bs(b);
  std::string la, lb;
  for (int line = 1;; ++line) {
    bool more_a = static_cast<bool>(std::getline(as, la));
    bool more_b = static_cast<bool>(std::getline(bs, lb));
    if (!more_a && !more_b) return "none";
    // The flags matter when one text is a prefix of the other: for "x\n" and "x\n\n" the second
    // lines are both empty, but only one exists. Texts that differ just in a final line break give
    // "none".
    if (la != lb || more_a != more_b)
      return "line " + std::to_string(line) + ": '" + la + "' / '" + lb + "'";
  }
}

class SettingsTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    dir_ = fs::temp_directory_path() /
           ("argwright-settings-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }

  // The model as the run sequence leaves it for these settings.
  static void build_model(const GeneratorSettings &s) {
    argwright_free();
    add_option("name", 'n', ARG_STRING).requirement = true;
    add_option("secret", 's', ARG_INT).hidden = 1;
    add_option("verbose", 0, ARG_FLAG).details = "more text";
    add_automatic_options(argwright_model, s.no_help, s.no_version,
                          s.strict_hidden);
    ASSERT_EQ(canonize_vars(argwright_model), 0);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    ModelTest::TearDown();
  }

  // The files from the settings and from the parameter list.
  void expect_same_files(GeneratorSettings s) {
    // s is a copy, so the caller's settings keep their own output_dir.
    s.output_dir = dir_.string();
    build_model(s);
    CmdlineParserCreator from_settings(s, argwright_model);
    const std::string expected = generated(from_settings, dir_, s);
    // Arguments are matched by position, and swapping two neighbouring flags would still compile;
    // such a mix-up shows only as a difference in the files.
    CmdlineParserCreator from_list(
        s.function_name, s.struct_name, s.unamed, s.filename, s.header_ext,
        s.c_ext, s.long_help, s.no_handle_help, s.no_help,
        s.no_handle_version, s.no_version, s.no_handle_error, s.strict_hidden,
        s.conf_parser, s.string_parser, s.gen_version, s.include_getopt,
        s.no_options, s.command_line, s.output_dir, s.header_output_dir,
        s.src_output_dir, s.show_required);
    const std::string got = generated(from_list, dir_, s);
    // Comparing inside EXPECT_TRUE keeps both complete files out of the failure message.
    EXPECT_TRUE(got == expected) << "first difference: " << first_difference(got, expected);
  }

  fs::path dir_;
};

TEST_F(SettingsTest, ParameterListGivesTheSameFiles) {
  using Change = std::function<void(GeneratorSettings &)>;
  // The first entry keeps the defaults. The second gives several text settings distinct values at
  // once, so exchanged ones can be told apart. The others change one flag each, so a failure
  // points to a single setting.
  const Change changes[] = {
      [](GeneratorSettings &) {},
      [](GeneratorSettings &s) {
        s.function_name = "fn";
        s.struct_name = "st";
        s.unamed = "FILES";
        s.filename = "fl";
        s.header_ext = "hh";
        s.c_ext = "cc";
        s.command_line = "tool --input x";
        s.show_required = "(needed)";
      },
      [](GeneratorSettings &s) { s.long_help = true; },
      [](GeneratorSettings &s) { s.no_handle_help = true; },
      [](GeneratorSettings &s) { s.no_help = true; },
      [](GeneratorSettings &s) { s.no_handle_version = true; },
      [](GeneratorSettings &s) { s.no_version = true; },
      [](GeneratorSettings &s) { s.no_handle_error = true; },
      [](GeneratorSettings &s) { s.strict_hidden = true; },
      [](GeneratorSettings &s) { s.conf_parser = true; },
      [](GeneratorSettings &s) { s.string_parser = true; },
      [](GeneratorSettings &s) { s.gen_version = false; },
      [](GeneratorSettings &s) { s.include_getopt = true; },
      [](GeneratorSettings &s) { s.no_options = true; },
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    // Fresh settings in each round keep the changes from adding up.
    GeneratorSettings s;
    changes[i](s);
    SCOPED_TRACE("change " + std::to_string(i));
    expect_same_files(s);
  }
}

}  // namespace
