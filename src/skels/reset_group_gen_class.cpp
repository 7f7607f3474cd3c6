/*
 * Writes a group's reset function around a body that the caller has already produced as text,
 * since this class has no hooks.
 */
#include "skels/reset_group_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void reset_group_gen_class::generate_reset_group(std::ostream &stream,
                                                 unsigned indent) const {
  skels::Template t(skels::skel_reset_group);
  t.text("args_info", &args_info);
  t.text("body", &body);
  t.text("group_var_name", &group_var_name);
  t.generate(stream, indent);
}
