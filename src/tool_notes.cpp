/*
 * Collects the long option names found in help entries, and matches a given argument against such
 * names to phrase a hint. Names that start with the typed text take precedence; closest_match is
 * asked only when no name does. No state is kept between calls, and the entry array must end with
 * a null pointer.
 */
#include "tool_notes.h"

#include <cstring>

#include "spec/suggest.h"

namespace {

// The name after "--" at the start of an entry's option column.
std::optional<std::string> long_option_of_entry(const char *entry) {
  const char *dashes = nullptr;
  // Both layouts put the dashes at offset 6: six blanks, or two blanks, a short option and a
  // comma. "  -i, --input=filename" thus yields "input". The '\0' test keeps entry + 4 inside the
  // string when an entry is just "  -".
  if (std::strncmp(entry, "      --", 8) == 0)
    dashes = entry + 6;
  else if (std::strncmp(entry, "  -", 3) == 0 && entry[3] != '\0' &&
           std::strncmp(entry + 4, ", --", 4) == 0)
    dashes = entry + 6;
  if (dashes == nullptr) return std::nullopt;
  const char *name = dashes + 2;
  size_t length = std::strcspn(name, "=[ \n");
  if (length == 0) return std::nullopt;
  return std::string(name, length);
}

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
  for (; *entries != nullptr; ++entries)
    if (auto name = long_option_of_entry(*entries)) names.push_back(*name);
  return names;
}

std::optional<std::string> tool_option_suggestion(
    const std::string &argument, const std::vector<std::string> &long_names) {
  if (argument.compare(0, 2, "--") != 0 || argument.size() == 2)
    return std::nullopt;
  // The '=' is found in the whole argument, so 2 is taken off for the dashes: "--in=x" gives 4 - 2
  // = 2 characters, "in". Without '=' the huge length makes substr take the rest.
  const std::string name = argument.substr(2, argument.find('=') - 2);
  for (const std::string &known : long_names)
    if (known == name) return std::nullopt;
  std::vector<std::string> abbreviated = names_starting_with(name, long_names);
  // A single match is a clear abbreviation, so there is nothing to suggest.
  if (abbreviated.size() == 1) return std::nullopt;
  if (abbreviated.size() > 1)
    return "did you mean " + quoted_list(abbreviated, "or") + "?";
  std::optional<std::string> meant = closest_match(name, long_names);
  if (!meant) return std::nullopt;
  return "did you mean '--" + *meant + "'?";
}

std::vector<std::string> args_words(const std::string &program,
                                    const std::string &text) {
  std::vector<std::string> words = {program};
  size_t start = text.find_first_not_of(" \t");
  while (start != std::string::npos) {
    size_t end = text.find_first_of(" \t", start);
    words.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? end : text.find_first_not_of(" \t", end);
  }
  return words;
}
