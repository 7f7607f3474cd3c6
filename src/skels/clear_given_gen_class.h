// The reset of one option's occurrence counter.
#ifndef ARGWRIGHT_SKELS_CLEAR_GIVEN_GEN_CLASS_H
#define ARGWRIGHT_SKELS_CLEAR_GIVEN_GEN_CLASS_H

#include <ostream>
#include <string>

class clear_given_gen_class {
 public:
  bool group = false;
  std::string structure_expr;
  std::string option_var_name;

  void generate_clear_given(std::ostream &stream, unsigned indent) const;
};

#endif
