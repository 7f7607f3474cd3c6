/*
 * Copies words out of the constant keyword table into lists of names, selected by kind or by
 * denoting a type.
 */
#include "spec/words.h"

#include <algorithm>

std::vector<std::string> spec_words_of(std::initializer_list<WordKind> kinds) {
  std::vector<std::string> words;
  for (const SpecWord &word : kSpecWords)
    if (std::find(kinds.begin(), kinds.end(), word.kind) != kinds.end())
      words.push_back(word.text);
  return words;
}

const std::vector<std::string> &type_words() {
  // Built on the first call and shared by all later ones.
  static const std::vector<std::string> words = [] {
    std::vector<std::string> types;
    for (const SpecWord &word : kSpecWords)
      if (word.type != ArgType::None) types.push_back(word.text);
    return types;
  }();
  return words;
}
