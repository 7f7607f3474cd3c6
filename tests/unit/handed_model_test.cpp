// The generator writes from the model it is handed, not from the program's
// own model: a model built here shows in the files while the program's
// model stays empty, or holds another spec that must not show.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "model_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::unique_ptr<argwright_option> option_record(const std::string &long_name,
                                                char short_name, ArgType type) {
  auto opt = std::make_unique<argwright_option>();
  opt->long_name = long_name;
  opt->short_name = static_cast<signed char>(short_name);
  opt->description = long_name + " option";
  opt->arg_type = type;
  opt->requirement = false;
  if (type == ARG_FLAG) opt->flag_state = FlagState::Off;
  canonize_var(*opt);
  return opt;
}

// A small spec: a string option in a group, a flag in a mode, and the
// package texts.
void fill_local_model(Model &model) {
  auto alpha = option_record("alpha", 'a', ARG_STRING);
  alpha->group_name = "inputs";
  auto beta = option_record("beta", 0, ARG_FLAG);
  beta->mode_name = "quick";
  model.options.push_back(std::move(alpha));
  model.options.push_back(std::move(beta));
  model.groups["inputs"] = Group{"input files", false, 1};
  model.modes["quick"] = Mode{"quick mode", 2};
  model.package = "handed";
  model.version = "9.9";
  model.purpose = "Handed purpose text";
}

class HandedModelTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    dir_ = fs::temp_directory_path() /
           ("argwright-handed-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    ModelTest::TearDown();
  }

  // Generates both files from model; the header and the source, joined.
  std::string generate_from(const Model &model) {
    CreatorSettings s;
    s.output_dir = dir_.string();
    CmdlineParserCreator creator(s, model);
    EXPECT_EQ(creator.generate(), 0);
    return read_file(dir_ / "cmdline.h") + read_file(dir_ / "cmdline.c");
  }

  // What the local model puts into the files.
  static void expect_local_model(const std::string &files) {
    const char *expected[] = {
        "#define CMDLINE_PARSER_PACKAGE \"handed\"",
        "#define CMDLINE_PARSER_VERSION \"9.9\"",
        "char * alpha_arg;",
        "int beta_flag;",
        "int inputs_group_counter;",
        "int quick_mode_counter;",
        "{ \"alpha\",\t1, NULL, 'a' },",
        "{ \"beta\",\t0, NULL, 256 },",
        "args_struct_purpose = \"Handed purpose text\";",
        "args_struct_usage = \"Usage: handed [OPTIONS]...\";",
        "getopt_long (argc, argv, \"a:\", long_options",
    };
    for (const char *text : expected)
      EXPECT_NE(files.find(text), std::string::npos) << "missing: " << text;
  }

  fs::path dir_;
};

TEST_F(HandedModelTest, WritesTheHandedModelWhileTheProgramModelIsEmpty) {
  Model local;
  fill_local_model(local);
  expect_local_model(generate_from(local));
  EXPECT_TRUE(argwright_model.options.empty());
  EXPECT_TRUE(argwright_model.groups.empty());
  EXPECT_TRUE(argwright_model.modes.empty());
  EXPECT_FALSE(argwright_model.package.has_value());
}

TEST_F(HandedModelTest, IgnoresTheProgramModel) {
  add_option("ghost", 'g', ARG_INT);
  argwright_model.groups["haunted"] = Group{"ghost group", true, 1};
  argwright_model.package = "ghostpkg";
  argwright_model.purpose = "Ghost purpose";
  Model local;
  fill_local_model(local);
  const std::string files = generate_from(local);
  expect_local_model(files);
  for (const char *ghost : {"ghost", "haunted", "Ghost purpose"})
    EXPECT_EQ(files.find(ghost), std::string::npos) << "written: " << ghost;
}

}  // namespace
