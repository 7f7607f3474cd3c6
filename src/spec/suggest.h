// Finding the name a mistyped word was probably meant to be, and writing
// lists of names for messages.
#ifndef ARGWRIGHT_SPEC_SUGGEST_H
#define ARGWRIGHT_SPEC_SUGGEST_H

#include <optional>
#include <string>
#include <vector>

// Edits (insertion, deletion, substitution, or swap of two neighbouring
// characters) that turn a into b.
size_t edit_distance(const std::string &a, const std::string &b);

// The candidate nearest to word, when it is close enough to be a typing
// mistake: one edit for words of 3 to 5 characters, two for longer ones,
// none for shorter ones.  Letter case counts as an edit.  Ties go to the
// earlier candidate; a word that is itself a candidate needs none.
std::optional<std::string> closest_match(
    const std::string &word, const std::vector<std::string> &candidates);

// The items joined by ", " and, before the last, by the conjunction
// ("a, b or c").
std::string join_list(const std::vector<std::string> &items,
                      const std::string &conjunction);

// Each name in single quotes, joined by ", " and, before the last, by
// the conjunction ("'a', 'b' or 'c'").
std::string quoted_list(const std::vector<std::string> &names,
                        const std::string &conjunction);

#endif
