/*
 * Renders the release of a temporary list, with string_list available to the template's conditions
 * and option_var_name as text.
 */
#include "skels/free_list_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void free_list_gen_class::generate_free_list(std::ostream &stream,
                                             unsigned indent) const {
  skels::Template t(skels::skel_free_list);
  t.flag("string_list", &string_list);
  t.text("option_var_name", &option_var_name);
  t.generate(stream, indent);
}
