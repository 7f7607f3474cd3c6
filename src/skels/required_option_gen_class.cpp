/*
 * Writes a presence or occurrence-bounds check from one skeleton. Both forms share the same
 * bindings, and checkrange, false unless the caller sets it, tells them apart.
 */
#include "skels/required_option_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void required_option_gen_class::generate_required_option(std::ostream &stream,
                                                         unsigned indent) const {
  skels::Template t(skels::skel_required_option);
  t.flag("checkrange", &checkrange);
  t.text("mode_condition", &mode_condition);
  t.text("option_descr", &option_descr);
  t.text("option_var_name", &option_var_name);
  t.text("program_name_expr", &program_name_expr);
  t.generate(stream, indent);
}
