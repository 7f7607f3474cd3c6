/*
 * Writes the inputs skeleton at the caller's indentation; the class has no fields, so nothing is
 * bound first.
 */
#include "skels/inputs_field_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void inputs_field_gen_class::generate_inputs_field(std::ostream &stream,
                                                   unsigned indent) const {
  skels::Template t(skels::skel_inputs_field);
  t.generate(stream, indent);
}
