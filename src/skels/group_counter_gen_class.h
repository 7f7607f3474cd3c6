// Fragment: a group or mode counter field of the args-info structure.
#ifndef ARGWRIGHT_SKELS_GROUP_COUNTER_GEN_CLASS_H
#define ARGWRIGHT_SKELS_GROUP_COUNTER_GEN_CLASS_H

#include <ostream>
#include <string>

class group_counter_gen_class {
 public:
  std::string counter_var;
  std::string counter_kind;

  void generate_group_counter(std::ostream &stream, unsigned indent) const;
};

#endif
