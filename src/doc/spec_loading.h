// Reading a spec file into the option model exactly as argwright does,
// with the same messages and the same failures.
#ifndef ARGWRIGHT_DOC_SPEC_LOADING_H
#define ARGWRIGHT_DOC_SPEC_LOADING_H

#include <string>
#include <vector>

#include "model.h"

// Reads the spec file (standard input when path is null), applies argwright
// options (words such as "--set-package=x") and then the spec's args
// statement, as argwright applies its command line and the args statement;
// checks dependencies, adds the automatic options and derives identifiers.
// Returns false after reporting an error.  unnamed receives the label of
// non-option arguments when the spec's options accept them (--unamed-opts).
// usage_status receives the exit status of a failed parse when
// --usage-status chose one.
bool load_spec(const char *path, const std::vector<std::string> &options,
               OptText &unnamed, std::optional<int> &usage_status);

#endif
