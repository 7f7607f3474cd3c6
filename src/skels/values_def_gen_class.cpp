/*
 * Writes the definition of an option's values. The values arrive as one finished text, so any list
 * must be joined beforehand.
 */
#include "skels/values_def_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void values_def_gen_class::generate_values_def(std::ostream &stream,
                                               unsigned indent) const {
  skels::Template t(skels::skel_values_def);
  t.text("parser_name", &parser_name);
  t.text("option_var_name", &option_var_name);
  t.text("values", &values);
  t.text("long_option", &long_option);
  t.generate(stream, indent);
}
