/*
 * Binds one flag and two strings by address to the slots of skel_clear_given, then writes the
 * filled template out.
 */
#include "skels/clear_given_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void clear_given_gen_class::generate_clear_given(std::ostream &stream,
                                                 unsigned indent) const {
  skels::Template t(skels::skel_clear_given);
  t.flag("group", &group);
  t.text("structure_expr", &structure_expr);
  t.text("option_var_name", &option_var_name);
  t.generate(stream, indent);
}
