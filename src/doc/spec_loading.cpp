/*
 * Loads in a fixed order: defaults, the caller's options, the parse into argwright_model, the
 * spec's args statement, then completion. The first step that fails ends the load, and the two
 * results are written last, so a failed load leaves them untouched.
 */
#include "doc/spec_loading.h"

#include <cstdio>
#include <string>
#include <vector>

#include "cmdline.h"
#include "registration.h"
#include "spec/grammar.h"
#include "spec_input.h"
#include "spec_reading.h"

namespace {

// argwright's own options: what the spec's args statement sets.
struct argwright_args_info tool_args;

bool fail() {
  argwright_free();
  return false;
}

}  // namespace

bool load_spec(const char *path, const std::vector<std::string> &options,
               OptText &unnamed, std::optional<int> &usage_status) {
  cmdline_parser_init(&tool_args);
  if (!apply_tool_options(options, tool_args)) return false;
  if (!open_spec_input("argwright-doc", path)) return false;
  if (parse_spec(argwright_model) != 0) return fail();
  if (!apply_args_statement(tool_args)) return false;
  if (!complete_model(argwright_model, tool_switches(tool_args))) return fail();
  if (tool_args.unamed_opts_given)
    unnamed = std::string(tool_args.unamed_opts_arg);
  // Without the option the caller's value stays as it was.
  if (tool_args.usage_status_given)
    usage_status = tool_args.usage_status_arg;
  return true;
}
