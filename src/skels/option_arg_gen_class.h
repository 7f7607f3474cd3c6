// The value fields and help pointer of one option in the args-info
// structure.
#ifndef ARGWRIGHT_SKELS_OPTION_ARG_GEN_CLASS_H
#define ARGWRIGHT_SKELS_OPTION_ARG_GEN_CLASS_H

#include <ostream>
#include <string>

class option_arg_gen_class {
 public:
  bool is_flag = false;
  bool takes_arg = false;
  bool is_enum = false;
  bool is_long_long = false;
  bool has_default = false;
  bool is_multiple = false;
  bool flag_on = false;
  std::string field_name;
  std::string field_desc;
  std::string c_type;
  std::string fallback_type;
  std::string orig_type;
  std::string default_text;

  void generate_option_arg(std::ostream &stream, unsigned indent) const;
};

#endif
