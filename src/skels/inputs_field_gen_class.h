// The fields that collect the arguments that are not options.
#ifndef ARGWRIGHT_SKELS_INPUTS_FIELD_GEN_CLASS_H
#define ARGWRIGHT_SKELS_INPUTS_FIELD_GEN_CLASS_H

#include <ostream>

class inputs_field_gen_class {
 public:

  void generate_inputs_field(std::ostream &stream, unsigned indent) const;
};

#endif
