/*
 * Renders one option's dependency check by binding five text members by address to a local
 * template and generating at once.
 */
#include "skels/dependant_option_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void dependant_option_gen_class::generate_dependant_option(std::ostream &stream,
                                                           unsigned indent) const {
  // The template keeps pointers into this object and dies before it does.
  skels::Template t(skels::skel_dependant_option);
  t.text("dep_option_var", &dep_option_var);
  t.text("dep_option", &dep_option);
  t.text("option_descr", &option_descr);
  t.text("option_var_name", &option_var_name);
  t.text("program_name_expr", &program_name_expr);
  t.generate(stream, indent);
}
