// The definition of one option's accepted-values array.
#ifndef ARGWRIGHT_SKELS_VALUES_DEF_GEN_CLASS_H
#define ARGWRIGHT_SKELS_VALUES_DEF_GEN_CLASS_H

#include <ostream>
#include <string>

// All four strings start out empty, so fill them before calling generate_values_def, which is
// const and cannot change them.
class values_def_gen_class {
 public:
  std::string parser_name;
  std::string option_var_name;
  std::string values;
  std::string long_option;

  void generate_values_def(std::ostream &stream, unsigned indent) const;
};

#endif
