/*
 * Renders the enumeration of an option's values from two text members, read while the template is
 * being generated.
 */
#include "skels/enum_decl_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void enum_decl_gen_class::generate_enum_decl(std::ostream &stream,
                                             unsigned indent) const {
  skels::Template t(skels::skel_enum_decl);
  t.text("option_var_name", &option_var_name);
  t.text("enum_values", &enum_values);
  t.generate(stream, indent);
}
