/*
 * Renders the occurrence check of one group from five text members; an empty one is legal and
 * tests as false in a plain condition.
 */
#include "skels/group_option_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void group_option_gen_class::generate_group_option(std::ostream &stream,
                                                   unsigned indent) const {
  skels::Template t(skels::skel_group_option);
  t.text("condition", &condition);
  t.text("group_title", &group_title);
  t.text("group_var_name", &group_var_name);
  t.text("number_required", &number_required);
  t.text("program_name_expr", &program_name_expr);
  t.generate(stream, indent);
}
