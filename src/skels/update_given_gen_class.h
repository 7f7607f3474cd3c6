// Fragment: the occurrence-count update of one multiple option.
#ifndef ARGWRIGHT_SKELS_UPDATE_GIVEN_GEN_CLASS_H
#define ARGWRIGHT_SKELS_UPDATE_GIVEN_GEN_CLASS_H

#include <ostream>
#include <string>

class update_given_gen_class {
 public:
  std::string option_var_name;

  void generate_update_given(std::ostream &stream, unsigned indent) const;
};

#endif
