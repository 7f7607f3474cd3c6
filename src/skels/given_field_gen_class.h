// The occurrence counter of one option in the args-info structure.
#ifndef ARGWRIGHT_SKELS_GIVEN_FIELD_GEN_CLASS_H
#define ARGWRIGHT_SKELS_GIVEN_FIELD_GEN_CLASS_H

#include <ostream>
#include <string>

class given_field_gen_class {
 public:
  bool group = false;
  std::string field_name;
  std::string long_name;

  void generate_given_field(std::ostream &stream, unsigned indent) const;
};

#endif
