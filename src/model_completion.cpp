#include "model_completion.h"

#include "automatic_options.h"
#include "registration.h"

bool complete_model(const ToolSwitches &switches) {
  argwright_no_help_given = switches.no_help;
  argwright_no_version_given = switches.no_version;
  default_to_optional = switches.default_optional;
  set_default_required_properties(argwright_model);
  warn_unused_defaults(argwright_model);
  const bool dependencies_ok = check_dependencies(argwright_model);
  if (!check_required_groups(argwright_model) || !dependencies_ok) return false;

  current_section.reset();
  add_automatic_options(switches.no_help, switches.no_version,
                        switches.strict_hidden);
  attach_pending_text();
  if (canonize_vars(argwright_model) != 0) return false;
  if (switches.set_package) argwright_package = switches.set_package;
  if (switches.set_version) argwright_version = switches.set_version;
  return true;
}
