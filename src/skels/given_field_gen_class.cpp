/*
 * Renders an option's occurrence counter field; the group flag is there for conditions, and both
 * names are written as text.
 */
#include "skels/given_field_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void given_field_gen_class::generate_given_field(std::ostream &stream,
                                                 unsigned indent) const {
  skels::Template t(skels::skel_given_field);
  t.flag("group", &group);
  t.text("field_name", &field_name);
  t.text("long_name", &long_name);
  t.generate(stream, indent);
}
