/*
 * Builds the hints a user gets after a bad command line: a suggested long option, a message for a
 * leftover argument and a pointer to --help. The suggestion is returned as text, while the other
 * two are printed to standard error.
 */
#include "tool_notes.h"

#include <getopt.h>

#include <cstdio>

#include "spec/suggest.h"
#include "tool_words.h"

namespace {

std::vector<std::string> names_starting_with(
    const std::string &prefix, const std::vector<std::string> &names) {
  std::vector<std::string> found;
  for (const std::string &name : names)
    if (name.compare(0, prefix.size(), prefix) == 0)
      found.push_back("--" + name);
  return found;
}

}  // namespace

std::vector<std::string> long_options_in_help(const char *const *entries) {
  std::vector<std::string> names;
  for (const HelpOption &option : options_in_help(entries))
    names.push_back(option.long_name);
  return names;
}

std::optional<std::string> tool_option_suggestion(
    const std::string &argument, const std::vector<std::string> &long_names) {
  if (argument.compare(0, 2, "--") != 0 || argument.size() == 2)
    return std::nullopt;
  // For "--input=x" the '=' is at 7, so 5 characters, "input", are taken. Without '=' the count
  // stays huge and substr stops at the end of the text.
  const std::string name = argument.substr(2, argument.find('=') - 2);
  for (const std::string &known : long_names)
    if (known == name) return std::nullopt;
  std::vector<std::string> abbreviated = names_starting_with(name, long_names);
  // getopt_long accepts an abbreviation that fits one option only, so the name was not what
  // failed. Several matches mean it was ambiguous, and all are listed.
  if (abbreviated.size() == 1) return std::nullopt;
  if (abbreviated.size() > 1)
    return "did you mean " + quoted_list(abbreviated, "or") + "?";
  std::optional<std::string> meant = closest_match(name, long_names);
  if (!meant) return std::nullopt;
  return "did you mean '--" + *meant + "'?";
}

bool reject_stray_argument(int argc, char **argv) {
  // Relies on a finished getopt_long parse, which leaves optind at the first word that is no
  // option.
  if (optind >= argc) return false;
  std::fprintf(stderr,
               "%s: unexpected argument '%s': the spec file is read with "
               "--input or from standard input\n",
               argv[0], argv[optind]);
  return true;
}

int fail_with_help_hint(const char *tool) {
  std::fprintf(stderr, "Run %s --help to see the list of options.\n", tool);
  return 1;
}
