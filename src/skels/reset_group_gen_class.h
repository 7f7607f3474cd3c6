// Fragment: the function that resets the options of one group.
#ifndef ARGWRIGHT_SKELS_RESET_GROUP_GEN_CLASS_H
#define ARGWRIGHT_SKELS_RESET_GROUP_GEN_CLASS_H

#include <ostream>
#include <string>

class reset_group_gen_class {
 public:
  std::string args_info;
  std::string body;
  std::string group_var_name;

  void generate_reset_group(std::ostream &stream, unsigned indent) const;
};

#endif
