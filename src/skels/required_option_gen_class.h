// Fragment: the presence check of one required option, or the occurrence-bounds
// check of one multiple option (checkrange).
#ifndef ARGWRIGHT_SKELS_REQUIRED_OPTION_GEN_CLASS_H
#define ARGWRIGHT_SKELS_REQUIRED_OPTION_GEN_CLASS_H

#include <ostream>
#include <string>

class required_option_gen_class {
 public:
  bool checkrange = false;
  std::string mode_condition;
  std::string option_descr;
  std::string option_var_name;
  std::string program_name_expr;

  void generate_required_option(std::ostream &stream, unsigned indent) const;
};

#endif
