/*
 * Writes the declaration of an option's values. The parser name is bound beside the option's own
 * names, all as plain texts.
 */
#include "skels/values_decl_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void values_decl_gen_class::generate_values_decl(std::ostream &stream,
                                                 unsigned indent) const {
  skels::Template t(skels::skel_values_decl);
  t.text("parser_name", &parser_name);
  t.text("option_var_name", &option_var_name);
  t.text("long_option", &long_option);
  t.generate(stream, indent);
}
