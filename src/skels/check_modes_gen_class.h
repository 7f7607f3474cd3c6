// Fragment: the exclusivity check of two modes.
#ifndef ARGWRIGHT_SKELS_CHECK_MODES_GEN_CLASS_H
#define ARGWRIGHT_SKELS_CHECK_MODES_GEN_CLASS_H

#include <ostream>
#include <string>

// Holds the names, field tests and option texts of two modes; a caller fills these public strings
// before it calls generate_check_modes.
class check_modes_gen_class {
 public:
  std::string mode1_name;
  std::string mode1_given_fields;
  std::string mode1_options;
  std::string mode2_name;
  std::string mode2_given_fields;
  std::string mode2_options;

  void generate_check_modes(std::ostream &stream, unsigned indent) const;
};

#endif
