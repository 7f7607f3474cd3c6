/*
 * Renders the parsing case of the version option; short_opt feeds conditions and parser_name is
 * written as text.
 */
#include "skels/handle_version_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void handle_version_gen_class::generate_handle_version(std::ostream &stream,
                                                       unsigned indent) const {
  skels::Template t(skels::skel_handle_version);
  t.flag("short_opt", &short_opt).text("parser_name", &parser_name);
  t.generate(stream, indent);
}
