// The release of one multiple option's arrays.
#ifndef ARGWRIGHT_SKELS_FREE_MULTIPLE_GEN_CLASS_H
#define ARGWRIGHT_SKELS_FREE_MULTIPLE_GEN_CLASS_H

#include <ostream>
#include <string>

// Holds the inputs for releasing one option's arrays; string_option defaults to false, so string
// options must set it.
class free_multiple_gen_class {
 public:
  bool string_option = false;
  std::string option_var_name;
  std::string structure_expr;

  void generate_free_multiple(std::ostream &stream, unsigned indent) const;
};

#endif
