/*
 * Writes the initialisation fragment of one option by handing the addresses of the object's fields
 * to a template built for this call, then generating it.
 */
#include "skels/init_args_info_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void init_args_info_gen_class::generate_init_args_info(std::ostream &stream,
                                                       unsigned indent) const {
  skels::Template t(skels::skel_init_args_info);
  t.flag("multiple", &multiple);
  t.text("option_var_name", &option_var_name);
  t.text("help_strings", &help_strings);
  t.text("min", &min);
  t.text("max", &max);
  t.generate(stream, indent);
}
