// The help pointer and occurrence bounds of one option, set when the
// structure is initialised.
#ifndef ARGWRIGHT_SKELS_INIT_ARGS_INFO_GEN_CLASS_H
#define ARGWRIGHT_SKELS_INIT_ARGS_INFO_GEN_CLASS_H

#include <ostream>
#include <string>

class init_args_info_gen_class {
 public:
  bool multiple = false;
  std::string option_var_name;
  std::string help_strings;
  std::string min;
  std::string max;

  void generate_init_args_info(std::ostream &stream, unsigned indent) const;
};

#endif
