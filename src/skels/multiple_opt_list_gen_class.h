// Fragment: the temporary list variable of one multiple option.
#ifndef ARGWRIGHT_SKELS_MULTIPLE_OPT_LIST_GEN_CLASS_H
#define ARGWRIGHT_SKELS_MULTIPLE_OPT_LIST_GEN_CLASS_H

#include <ostream>
#include <string>

class multiple_opt_list_gen_class {
 public:
  std::string option_var_name;

  void generate_multiple_opt_list(std::ostream &stream, unsigned indent) const;
};

#endif
