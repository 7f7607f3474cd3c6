// The parsing case of one option: a case label (options with a short name)
// or one test of the strcmp chain under "case 0" (long-only options).
#ifndef ARGWRIGHT_SKELS_GENERIC_OPTION_GEN_CLASS_H
#define ARGWRIGHT_SKELS_GENERIC_OPTION_GEN_CLASS_H

#include <ostream>
#include <string>

class generic_option_gen_class {
 public:
  std::string arg_type_constant;
  std::string counter_name;
  std::string default_value_text;
  std::string else_prefix;
  std::string final_instructions;
  std::string long_option;
  std::string option_comment;
  std::string option_var_name;
  std::string possible_values;
  std::string short_option;
  std::string structure;
  bool has_short_option = false;
  bool is_multiple = false;
  bool option_has_group = false;
  bool option_has_mode = false;
  bool option_has_type = false;

  void generate_generic_option(std::ostream &stream, unsigned indent) const;
};

#endif
