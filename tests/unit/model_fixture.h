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

// The generator's settings with the tests' names; each test changes what
// it needs.
struct CreatorSettings : GeneratorSettings {
  CreatorSettings() {
    struct_name = "args_struct";
    command_line = "argwright";
  }
};

inline std::unique_ptr<CmdlineParserCreator> make_creator(
    const CreatorSettings &s = {}) {
  return std::make_unique<CmdlineParserCreator>(s, argwright_model);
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
    const std::string &long_name, char short_name = 0, ArgType type = ARG_NO,
    const std::string &description = "some option") {
  auto opt = std::make_unique<argwright_option>();
  opt->long_name = long_name;
  opt->short_name = static_cast<signed char>(short_name);
  opt->description = description;
  opt->arg_type = type;
  opt->requirement = false;
  if (type == ARG_FLAG) opt->flag_state = FlagState::Off;
  canonize_var(*opt);
  argwright_model.options.push_back(std::move(opt));
  return *argwright_model.options.back();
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
