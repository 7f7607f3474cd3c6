/*
 * Renders the parsing case of a help option. The short_opt flag and the short_option letter are
 * separate bindings, so set both for a short name.
 */
#include "skels/handle_help_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void handle_help_gen_class::generate_handle_help(std::ostream &stream,
                                                 unsigned indent) const {
  skels::Template t(skels::skel_handle_help);
  t.flag("detailed_help", &detailed_help)
      .flag("full_help", &full_help)
      .flag("short_opt", &short_opt)
      .text("parser_name", &parser_name)
      .text("short_option", &short_option);
  t.generate(stream, indent);
}
