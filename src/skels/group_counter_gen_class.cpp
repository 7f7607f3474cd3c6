/*
 * Renders a counter field from two texts; one fragment serves groups and modes, told apart by what
 * the caller stores.
 */
#include "skels/group_counter_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void group_counter_gen_class::generate_group_counter(std::ostream &stream,
                                                     unsigned indent) const {
  skels::Template t(skels::skel_group_counter);
  t.text("counter_var", &counter_var);
  t.text("counter_kind", &counter_kind);
  t.generate(stream, indent);
}
