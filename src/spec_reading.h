// The steps after the statements of a spec file were read, shared by
// argwright and argwright-doc so that both read a spec file the same way:
// the spec's args statement as further tool options, then the completion
// of the option model.
#ifndef ARGWRIGHT_SPEC_READING_H
#define ARGWRIGHT_SPEC_READING_H

#include <string>
#include <vector>

#include "cmdline.h"
#include "model_completion.h"

// After a failed parse of argwright's options from words (argv[0] first):
// "<program>: note: did you mean '--input'?" when the failing word is an
// unknown or ambiguous long option.
void note_failed_tool_option(const char *program,
                             const std::vector<std::string> &words);

// Parses argwright option words (without the program name) into options,
// as the command line is parsed.  Reports a bad word and gives false.
bool apply_tool_options(const std::vector<std::string> &words,
                        struct argwright_args_info &options);

// Parses the spec's args statement, if any, into options (the values
// already there stay unless the statement sets them).  Reports a failure
// with the note and "Error in the args specification of the input_file.".
bool apply_args_statement(struct argwright_args_info &options);

// What completing the model takes from the tool's parsed options.
ToolSwitches tool_switches(const struct argwright_args_info &options);

#endif
