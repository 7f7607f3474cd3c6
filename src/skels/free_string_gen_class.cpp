/*
 * Renders the release of a single option's string fields from a flag and two texts, without
 * changing the object itself.
 */
#include "skels/free_string_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void free_string_gen_class::generate_free_string(std::ostream &stream,
                                                 unsigned indent) const {
  skels::Template t(skels::skel_free_string);
  t.flag("has_string_type", &has_string_type);
  t.text("structure_expr", &structure_expr);
  t.text("option_var_name", &option_var_name);
  t.generate(stream, indent);
}
