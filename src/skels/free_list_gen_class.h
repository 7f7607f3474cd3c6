// Fragment: the release of one multiple option's temporary list.
#ifndef ARGWRIGHT_SKELS_FREE_LIST_GEN_CLASS_H
#define ARGWRIGHT_SKELS_FREE_LIST_GEN_CLASS_H

#include <ostream>
#include <string>

class free_list_gen_class {
 public:
  bool string_list = false;
  std::string option_var_name;

  void generate_free_list(std::ostream &stream, unsigned indent) const;
};

#endif
