#include "tool_words.h"

#include <cstring>

namespace {

const char *const kDictionarySpelling = "unnamed-opts";
const char *const kOptionSpelling = "--unamed-opts";

bool starts_with(const std::string &text, const std::string &prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// Where the quote opened at text[start] (kind: "'" or "\\\"") closes, or
// npos.  Backslash pairs are taken whole, so \' never closes a quote.
size_t quote_end(const std::string &text, size_t start,
                 const std::string &kind) {
  for (size_t i = start + kind.size(); i < text.size(); ++i) {
    if (text.compare(i, kind.size(), kind) == 0) return i;
    if (text[i] == '\\') ++i;
  }
  return std::string::npos;
}

std::optional<HelpOption> option_of_entry(const char *entry) {
  HelpOption option;
  const char *dashes = nullptr;
  if (std::strncmp(entry, "      --", 8) == 0) {
    dashes = entry + 6;
  } else if (std::strncmp(entry, "  -", 3) == 0 && entry[3] != '\0' &&
             std::strncmp(entry + 4, ", --", 4) == 0) {
    option.short_name = entry[3];
    dashes = entry + 6;
  }
  if (dashes == nullptr) return std::nullopt;
  const char *name = dashes + 2;
  const size_t length = std::strcspn(name, "=[ \n");
  if (length == 0) return std::nullopt;
  option.long_name.assign(name, length);
  if (name[length] == '=') option.argument = HelpOption::REQUIRED;
  if (name[length] == '[') option.argument = HelpOption::OPTIONAL;
  return option;
}

// The option a long option word names: the exact name, else the only one
// it abbreviates.
const HelpOption *long_option(const std::string &name,
                              const std::vector<HelpOption> &options) {
  const HelpOption *found = nullptr;
  for (const HelpOption &option : options) {
    if (option.long_name == name) return &option;
    if (!starts_with(option.long_name, name)) continue;
    if (found) return nullptr;
    found = &option;
  }
  return found;
}

const HelpOption *short_option(char name,
                               const std::vector<HelpOption> &options) {
  for (const HelpOption &option : options)
    if (option.short_name == name) return &option;
  return nullptr;
}

// Whether a cluster of short options ("-ab", "-ifile") ends in an option
// whose argument is the next word.
bool short_cluster_takes_next(const std::string &word,
                              const std::vector<HelpOption> &options) {
  for (size_t i = 1; i < word.size(); ++i) {
    const HelpOption *option = short_option(word[i], options);
    if (!option || option->argument == HelpOption::OPTIONAL) return false;
    if (option->argument == HelpOption::REQUIRED) return i + 1 == word.size();
  }
  return false;
}

bool abbreviates_dictionary_spelling(const std::string &name,
                                     const std::vector<HelpOption> &options) {
  if (name.empty() || !starts_with(kDictionarySpelling, name)) return false;
  for (const HelpOption &option : options)
    if (starts_with(option.long_name, name)) return false;
  return true;
}

}  // namespace

std::optional<std::vector<std::string>> args_words(const std::string &program,
                                                   const std::string &text) {
  std::vector<std::string> words = {program};
  std::optional<std::string> word;  // the word being read, if any
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '\t') {
      if (word) words.push_back(std::move(*word));
      word.reset();
      continue;
    }
    if (!word) word.emplace();
    const bool double_quote = text.compare(i, 2, "\\\"") == 0;
    if (c == '\'' || double_quote) {
      const std::string kind = double_quote ? "\\\"" : "'";
      const size_t end = quote_end(text, i, kind);
      if (end == std::string::npos) return std::nullopt;
      word->append(text, i + kind.size(), end - i - kind.size());
      i = end + kind.size() - 1;
    } else if (c == '\\' && i + 1 < text.size()) {
      word->append(text, i++, 2);
    } else {
      word->push_back(c);
    }
  }
  if (word) words.push_back(std::move(*word));
  return words;
}

std::vector<HelpOption> options_in_help(const char *const *entries) {
  std::vector<HelpOption> options;
  for (; *entries != nullptr; ++entries)
    if (auto option = option_of_entry(*entries)) options.push_back(*option);
  return options;
}

std::vector<std::string> with_unamed_opts_spelling(
    std::vector<std::string> words, const std::vector<HelpOption> &options) {
  for (size_t i = 1; i < words.size(); ++i) {
    std::string &word = words[i];
    if (word == "--") break;
    if (starts_with(word, "--")) {
      const size_t equals = word.find('=');
      const std::string name = word.substr(2, equals - 2);
      if (abbreviates_dictionary_spelling(name, options)) {
        word = kOptionSpelling +
               (equals == std::string::npos ? "" : word.substr(equals));
      } else if (equals == std::string::npos) {
        const HelpOption *option = long_option(name, options);
        if (option && option->argument == HelpOption::REQUIRED) ++i;
      }
    } else if (word.size() > 1 && word[0] == '-') {
      if (short_cluster_takes_next(word, options)) ++i;
    }
  }
  return words;
}

std::vector<char *> argv_of(std::vector<std::string> &words) {
  std::vector<char *> argv;
  for (std::string &word : words) argv.push_back(&word[0]);
  argv.push_back(nullptr);
  return argv;
}
