/*
 * Writes the code that moves one multiple option's list into its arrays. The fields must be set
 * beforehand, since the template gets their addresses and the method changes none of them.
 */
#include "skels/multiple_fill_array_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void multiple_fill_array_gen_class::generate_multiple_fill_array(std::ostream &stream,
                                                                 unsigned indent) const {
  skels::Template t(skels::skel_multiple_fill_array);
  t.text("arg_type_constant", &arg_type_constant);
  t.text("default_value_expr", &default_value_expr);
  t.flag("has_default", &has_default);
  t.text("option_var_name", &option_var_name);
  t.text("type_name", &type_name);
  t.generate(stream, indent);
}
