/*
 * Parses a spec into the global option model and completes it step by step. The args statement is
 * evaluated right after parsing because its switches, kept in tool_args, steer the later steps:
 * the required defaults, the automatic options and the package overrides.
 */
#include "doc/spec_loading.h"

#include <cstdio>
#include <string>

#include "automatic_options.h"
#include "cmdline.h"
#include "registration.h"
#include "spec/grammar.h"
#include "spec_input.h"

namespace {

// argwright's own options: what the spec's args statement sets.
struct argwright_args_info tool_args;

// Releases the model and yields the false that load_spec returns.
bool fail() {
  argwright_free();
  return false;
}

// Without an args statement tool_args keeps its initial values, which counts as success.
bool apply_args_statement() {
  if (!current_args) return true;
  if (cmdline_parser_string2(current_args->c_str(), &tool_args, "argwright", 1,
                             0, 0) == 0)
    return true;
  std::fprintf(stderr, "Error in the args specification of the input_file.\n");
  return false;
}

// Called after parsing, so these values replace the package and version the spec itself set.
void apply_package_overrides() {
  if (tool_args.set_package_given)
    argwright_package = std::string(tool_args.set_package_arg);
  if (tool_args.set_version_given)
    argwright_version = std::string(tool_args.set_version_arg);
}

}  // namespace

bool load_spec(const char *path, OptText &unnamed) {
  cmdline_parser_init(&tool_args);
  if (path && !open_spec_input(path)) return false;
  if (yyparse() != 0) return fail();
  if (!apply_args_statement()) return false;
  argwright_no_help_given = tool_args.no_help_given != 0;
  argwright_no_version_given = tool_args.no_version_given != 0;

  default_to_optional = tool_args.default_optional_given != 0;
  set_default_required_properties();
  if (!check_dependencies()) return fail();

  // Parsing may leave the last section current; it is cleared before the automatic options are
  // added.
  current_section.reset();
  add_automatic_options(tool_args.no_help_given != 0,
                        tool_args.no_version_given != 0,
                        tool_args.strict_hidden_given != 0);
  attach_pending_text();
  if (canonize_vars() != 0) return fail();
  apply_package_overrides();
  if (tool_args.unamed_opts_given)
    unnamed = std::string(tool_args.unamed_opts_arg);
  return true;
}
