// The note after a failed parse of argwright's own options that names the
// long option an unknown or ambiguous one was probably meant to be.
#ifndef ARGWRIGHT_TOOL_NOTES_H
#define ARGWRIGHT_TOOL_NOTES_H

#include <optional>
#include <string>
#include <vector>

// The long option names of help entries such as
// "  -i, --input=filename  input file" or "      --no-help  ...", in entry
// order; other entries (headings, texts, details) name none.
std::vector<std::string> long_options_in_help(const char *const *entries);

// "did you mean '--input'?" for an argument "--NAME" or "--NAME=VALUE"
// whose NAME is no long option: the names it abbreviates when there are
// several, else the closest name; nothing for any other argument.
std::optional<std::string> tool_option_suggestion(
    const std::string &argument, const std::vector<std::string> &long_names);

// The tools take no arguments besides their options: a spec file named
// without --input would otherwise be ignored while standard input is read.
// Reports the first argument getopt_long left (from optind); false when
// there is none.
bool reject_stray_argument(int argc, char **argv);

// "Run TOOL --help to see the list of options."; returns the failure
// status 1.
int fail_with_help_hint(const char *tool);

#endif
