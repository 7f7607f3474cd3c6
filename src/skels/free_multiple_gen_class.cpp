/*
 * Renders the release of a multiple option's arrays; string_option drives conditions, while the
 * two texts supply the names and expressions written out.
 */
#include "skels/free_multiple_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void free_multiple_gen_class::generate_free_multiple(std::ostream &stream,
                                                     unsigned indent) const {
  skels::Template t(skels::skel_free_multiple);
  t.flag("string_option", &string_option);
  t.text("option_var_name", &option_var_name);
  t.text("structure_expr", &structure_expr);
  t.generate(stream, indent);
}
