// Fragment: the dependency check of one option.
#ifndef ARGWRIGHT_SKELS_DEPENDANT_OPTION_GEN_CLASS_H
#define ARGWRIGHT_SKELS_DEPENDANT_OPTION_GEN_CLASS_H

#include <ostream>
#include <string>

// Holds the five texts of one dependency check. They start empty, and an empty text is still
// bound, so fill them before calling generate_dependant_option.
class dependant_option_gen_class {
 public:
  std::string dep_option_var;
  std::string dep_option;
  std::string option_descr;
  std::string option_var_name;
  std::string program_name_expr;

  void generate_dependant_option(std::ostream &stream, unsigned indent) const;
};

#endif
