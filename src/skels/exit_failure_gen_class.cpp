/*
 * Renders the closing lines of a parser entry point; the handle_error flag can select branches,
 * parser_name fills text.
 */
#include "skels/exit_failure_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void exit_failure_gen_class::generate_exit_failure(std::ostream &stream,
                                                   unsigned indent) const {
  skels::Template t(skels::skel_exit_failure);
  t.flag("handle_error", &handle_error).text("parser_name", &parser_name);
  t.generate(stream, indent);
}
