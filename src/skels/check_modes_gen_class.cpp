/*
 * Renders skel_check_modes through a Template: each string is bound by address to a slot name, and
 * generate then writes the filled text at the given indent.
 */
#include "skels/check_modes_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void check_modes_gen_class::generate_check_modes(std::ostream &stream,
                                                 unsigned indent) const {
  skels::Template t(skels::skel_check_modes);
  t.text("mode1_name", &mode1_name);
  t.text("mode1_given_fields", &mode1_given_fields);
  t.text("mode1_options", &mode1_options);
  t.text("mode2_name", &mode2_name);
  t.text("mode2_given_fields", &mode2_given_fields);
  t.text("mode2_options", &mode2_options);
  t.generate(stream, indent);
}
