// The initial (default) value of one option's value fields.
#ifndef ARGWRIGHT_SKELS_CLEAR_ARG_GEN_CLASS_H
#define ARGWRIGHT_SKELS_CLEAR_ARG_GEN_CLASS_H

#include <ostream>
#include <string>

class clear_arg_gen_class {
 public:
  bool has_orig = false;
  std::string option_var_name;
  std::string field;
  std::string value;

  void generate_clear_arg(std::ostream &stream, unsigned indent) const;
};

#endif
