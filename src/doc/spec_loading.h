// Reading a spec file into the option model exactly as argwright does,
// with the same messages and the same failures.
#ifndef ARGWRIGHT_DOC_SPEC_LOADING_H
#define ARGWRIGHT_DOC_SPEC_LOADING_H

#include "model.h"

// Reads the spec file (standard input when path is null), applies its args
// statement as argwright options, checks dependencies, adds the automatic
// options and derives identifiers.  Returns false after reporting an error.
// unnamed receives the label of non-option arguments when the spec's
// options accept them (--unamed-opts).
bool load_spec(const char *path, OptText &unnamed);

#endif
