// Fragment: one line of a help array, either a literal element of an
// initialiser or an assignment inside a function that fills the array.
#ifndef ARGWRIGHT_SKELS_PRINT_HELP_STRING_GEN_CLASS_H
#define ARGWRIGHT_SKELS_PRINT_HELP_STRING_GEN_CLASS_H

#include <ostream>
#include <string>

class print_help_string_gen_class {
 public:
  std::string from_array;
  std::string from_index;
  std::string help_text;
  std::string entry_index;
  bool is_last = false;
  bool make_copy = false;
  std::string target_array;
  // With make_copy: assign help_text as a literal instead of copying the
  // element of from_array.
  bool assign_literal = false;

  void generate_print_help_string(std::ostream &stream,
                                  unsigned indent) const;
};

#endif
