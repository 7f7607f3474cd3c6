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

#endif
