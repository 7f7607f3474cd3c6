// Set-up shared by the model and generator unit tests: an empty model
// around every test, a builder for option records as the run sequence
// leaves them, and a generator object built from settings with common
// defaults.
#ifndef ARGWRIGHT_TESTS_MODEL_FIXTURE_H
#define ARGWRIGHT_TESTS_MODEL_FIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "generator/creator.h"
#include "model.h"
#include "registration.h"

// The generator's constructor parameters; each test changes what it needs.
struct CreatorSettings {
  std::string function_name = "cmdline_parser";
  std::string struct_name = "args_struct";
  std::optional<std::string> unamed;
  std::string filename = "cmdline";
  std::string header_ext = "h";
  std::string c_ext = "c";
  bool long_help = false;
  bool no_handle_help = false;
  bool no_help = false;
  bool no_handle_version = false;
  bool no_version = false;
  bool no_handle_error = false;
  bool strict_hidden = false;
  bool conf_parser = false;
  bool string_parser = false;
  bool gen_version = true;
  bool include_getopt = false;
  bool no_options = false;
  std::string command_line = "argwright";
  std::string output_dir;
  std::string header_output_dir;
  std::string src_output_dir;
  std::string show_required;
};

inline std::unique_ptr<CmdlineParserCreator> make_creator(
    const CreatorSettings &s = {}) {
  return std::make_unique<CmdlineParserCreator>(
      s.function_name, s.struct_name, s.unamed, s.filename, s.header_ext,
      s.c_ext, s.long_help, s.no_handle_help, s.no_help, s.no_handle_version,
      s.no_version, s.no_handle_error, s.strict_hidden, s.conf_parser,
      s.string_parser, s.gen_version, s.include_getopt, s.no_options,
      s.command_line, s.output_dir, s.header_output_dir, s.src_output_dir,
      s.show_required);
}

using CreatorHook = void (CmdlineParserCreator::*)(std::ostream &, unsigned);

// The text a hook writes at the given indentation.
inline std::string hook_output(CmdlineParserCreator &gen, CreatorHook hook,
                               unsigned indent) {
  std::ostringstream out;
  (gen.*hook)(out, indent);
  return out.str();
}

// Appends a record of an option that is not required, with its C
// identifier derived; a flag starts off.
inline argwright_option &add_option(
    const std::string &long_name, char short_name = 0, int type = ARG_NO,
    const std::string &description = "some option") {
  auto opt = std::make_unique<argwright_option>();
  opt->long_name = long_name;
  opt->short_name = static_cast<signed char>(short_name);
  opt->description = description;
  opt->arg_type = type;
  opt->required = 0;
  if (type == ARG_FLAG) opt->flag_state = 0;
  canonize_var(*opt);
  argwright_options.push_back(std::move(opt));
  return *argwright_options.back();
}

// Makes the option multiple without occurrence bounds.
inline argwright_option &make_multiple(argwright_option &opt) {
  opt.multiple = true;
  opt.multiple_min = "0";
  opt.multiple_max = "0";
  return opt;
}

inline void set_values(argwright_option &opt,
                       const std::vector<std::string> &values) {
  opt.accepted_values = std::make_unique<AcceptedValues>();
  for (const std::string &value : values) opt.accepted_values->insert(value);
}

// Every test starts and ends with an empty model.
class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override { argwright_free(); }
  void TearDown() override { argwright_free(); }

  // The text of a hook of a generator with the default settings.
  static std::string run(CreatorHook hook, unsigned indent) {
    return hook_output(*make_creator(), hook, indent);
  }
};

#endif
