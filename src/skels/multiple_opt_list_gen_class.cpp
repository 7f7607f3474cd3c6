/*
 * Writes the list variable of one multiple option; the option's variable name is the only value
 * that differs between calls.
 */
#include "skels/multiple_opt_list_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void multiple_opt_list_gen_class::generate_multiple_opt_list(std::ostream &stream,
                                                             unsigned indent) const {
  skels::Template t(skels::skel_multiple_opt_list);
  t.text("option_var_name", &option_var_name);
  t.generate(stream, indent);
}
