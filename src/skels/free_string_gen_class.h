// The release of one single option's string fields.
#ifndef ARGWRIGHT_SKELS_FREE_STRING_GEN_CLASS_H
#define ARGWRIGHT_SKELS_FREE_STRING_GEN_CLASS_H

#include <ostream>
#include <string>

class free_string_gen_class {
 public:
  bool has_string_type = false;
  std::string structure_expr;
  std::string option_var_name;

  void generate_free_string(std::ostream &stream, unsigned indent) const;
};

#endif
