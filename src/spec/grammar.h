// Parser of the spec-file language: reads the scanner's tokens and fills
// an option model statement by statement.
#ifndef ARGWRIGHT_SPEC_GRAMMAR_H
#define ARGWRIGHT_SPEC_GRAMMAR_H

#include "model.h"

// Parses the whole input into model; 0 on success, 1 after the first error
// (which has been reported on standard error).
int parse_spec(Model &model);

#endif
