// Fragment: the occurrence check of one group.
#ifndef ARGWRIGHT_SKELS_GROUP_OPTION_GEN_CLASS_H
#define ARGWRIGHT_SKELS_GROUP_OPTION_GEN_CLASS_H

#include <ostream>
#include <string>

// Holds the texts of one group's check. number_required is a string too, so the caller formats the
// number before generating.
class group_option_gen_class {
 public:
  std::string condition;
  std::string group_title;
  std::string group_var_name;
  std::string number_required;
  std::string program_name_expr;

  void generate_group_option(std::ostream &stream, unsigned indent) const;
};

#endif
