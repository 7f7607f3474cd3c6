// The C enumeration of an enum option's values.
#ifndef ARGWRIGHT_SKELS_ENUM_DECL_GEN_CLASS_H
#define ARGWRIGHT_SKELS_ENUM_DECL_GEN_CLASS_H

#include <ostream>
#include <string>

class enum_decl_gen_class {
 public:
  std::string option_var_name;
  std::string enum_values;

  void generate_enum_decl(std::ostream &stream, unsigned indent) const;
};

#endif
