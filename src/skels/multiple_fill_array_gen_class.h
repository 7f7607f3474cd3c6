// Fragment: the transfer of one multiple option's list into its arrays.
#ifndef ARGWRIGHT_SKELS_MULTIPLE_FILL_ARRAY_GEN_CLASS_H
#define ARGWRIGHT_SKELS_MULTIPLE_FILL_ARRAY_GEN_CLASS_H

#include <ostream>
#include <string>

class multiple_fill_array_gen_class {
 public:
  std::string arg_type_constant;
  std::string default_value_expr;
  bool has_default = false;
  std::string option_var_name;
  std::string type_name;

  void generate_multiple_fill_array(std::ostream &stream, unsigned indent) const;
};

#endif
