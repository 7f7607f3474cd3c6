// Completing the option model once a spec file was read: required
// defaults, the checks that need every option, the automatic options, the
// pending free text, the C identifiers and the package texts the tool's
// options replace.
#ifndef ARGWRIGHT_MODEL_COMPLETION_H
#define ARGWRIGHT_MODEL_COMPLETION_H

#include "model.h"

// What completing the model takes from the tool's options.
struct ToolSwitches {
  bool no_help = false;
  bool no_version = false;
  bool default_optional = false;
  bool strict_hidden = false;
  OptText set_package;
  OptText set_version;
};

// Completes model, which holds what a spec file gave; returns false after
// reporting an error, and the model is then to be released.
bool complete_model(Model &model, const ToolSwitches &switches);

#endif
