/*
 * Takes the model through its completion steps in a fixed order and stops at a failed check,
 * leaving the model partly changed.
 */
#include "model_completion.h"

#include "automatic_options.h"
#include "registration.h"

bool complete_model(Model &model, const ToolSwitches &switches) {
  model.no_help_given = switches.no_help;
  model.no_version_given = switches.no_version;
  model.default_to_optional = switches.default_optional;
  set_default_required_properties(model);
  warn_unused_defaults(model);
  const bool dependencies_ok = check_dependencies(model);
  // check_dependencies has already run, so a spec file failing both checks gets both reported.
  if (!check_required_groups(model) || !dependencies_ok) return false;

  model.current_section.reset();
  add_automatic_options(model, switches.no_help, switches.no_version,
                        switches.strict_hidden);
  attach_pending_text(model);
  if (canonize_vars(model) != 0) return false;
  // Replaced last, so the steps above still see the spec file's texts.
  if (switches.set_package) model.package = switches.set_package;
  if (switches.set_version) model.version = switches.set_version;
  return true;
}
