/*
 * Binds a flag and three strings by address to the slots of skel_clear_arg, then writes the filled
 * template out.
 */
#include "skels/clear_arg_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void clear_arg_gen_class::generate_clear_arg(std::ostream &stream,
                                             unsigned indent) const {
  skels::Template t(skels::skel_clear_arg);
  t.flag("has_orig", &has_orig);
  t.text("option_var_name", &option_var_name);
  t.text("field", &field);
  t.text("value", &value);
  t.generate(stream, indent);
}
