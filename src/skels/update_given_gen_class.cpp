/*
 * Writes the occurrence-count update of one multiple option, with the option's variable name as
 * the only bound value.
 */
#include "skels/update_given_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void update_given_gen_class::generate_update_given(std::ostream &stream,
                                                   unsigned indent) const {
  skels::Template t(skels::skel_update_given);
  t.text("option_var_name", &option_var_name);
  t.generate(stream, indent);
}
