/*
 * Renders the parsing case of one option by binding its eleven texts and five flags to a local
 * template in one chain.
 */
#include "skels/generic_option_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void generic_option_gen_class::generate_generic_option(std::ostream &stream,
                                                       unsigned indent) const {
  skels::Template t(skels::skel_generic_option);
  // Binding order has no effect, since names are looked up in a map. The flags are independent of
  // the texts: filling short_option does not set has_short_option, so the caller must keep them
  // consistent.
  t.text("arg_type_constant", &arg_type_constant)
      .text("counter_name", &counter_name)
      .text("default_value_text", &default_value_text)
      .text("else_prefix", &else_prefix)
      .text("final_instructions", &final_instructions)
      .text("long_option", &long_option)
      .text("option_comment", &option_comment)
      .text("option_var_name", &option_var_name)
      .text("possible_values", &possible_values)
      .text("short_option", &short_option)
      .text("structure", &structure)
      .flag("has_short_option", &has_short_option)
      .flag("is_multiple", &is_multiple)
      .flag("option_has_group", &option_has_group)
      .flag("option_has_mode", &option_has_mode)
      .flag("option_has_type", &option_has_type);
  t.generate(stream, indent);
}
