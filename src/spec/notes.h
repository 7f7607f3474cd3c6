// The texts of the notes that follow a spec-file error message and say
// what is wrong: the offending value, what was expected, where a name was
// first defined, the name probably meant.
#ifndef ARGWRIGHT_SPEC_NOTES_H
#define ARGWRIGHT_SPEC_NOTES_H

#include <optional>
#include <string>
#include <vector>

#include "model.h"

// Notes of the option checks, each after the message of its rule.
// Where the name of a refused record was first defined, the long name's
// or the short letter's.
std::vector<std::string> redefinition_notes(const Model &model, bool long_name,
                                            const argwright_option &opt);
// Why the default is refused: not a number of the type, too close to zero,
// or not one of the accepted values.
std::vector<std::string> invalid_default_notes(const argwright_option &opt);
// The first accepted value that is no number of the type.
std::vector<std::string> invalid_values_notes(const argwright_option &opt);
// What a flag cannot have, in the order the flag check looks at it.
std::vector<std::string> flag_property_notes(const argwright_option &opt);
std::vector<std::string> invalid_identifier_notes(const argwright_option &opt);
// The group or mode probably meant, or those defined so far.
std::vector<std::string> undefined_group_notes(const Model &model,
                                               const argwright_option &opt);
std::vector<std::string> undefined_mode_notes(const Model &model,
                                              const argwright_option &opt);

// Notes after "option depends on undefined option".
std::vector<std::string> undefined_dependency_notes(
    const Model &model, const argwright_option &opt);

// Every keyword of the spec-file language: statement keywords first, then
// option properties, then the words of the other clauses.
const std::vector<std::string> &spec_keywords();

// The keywords that may follow an option's description.
const std::vector<std::string> &option_property_keywords();

// "did you mean 'option'?" when the word is no keyword but close to one;
// the preferred candidates are tried before the other keywords.
std::optional<std::string> keyword_suggestion(
    const std::string &word, const std::vector<std::string> &preferred);

// "unknown type ..." with the type probably meant, or the list of types,
// when a word after an option's properties looks like a type name.
std::optional<std::string> type_word_note(const std::string &word);

// The first sign in a string that it swallowed spec text because a
// closing quote is missing: a property keyword followed by "=", or a
// statement keyword at the start of one of its lines.
std::optional<std::string> swallowed_keyword(const std::string &text);

#endif
