/*
 * Renders the dump of a multiple option from one flag and three texts, bound by address and read
 * during the generate call.
 */
#include "skels/file_save_multiple_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void file_save_multiple_gen_class::generate_file_save_multiple(
    std::ostream &stream, unsigned indent) const {
  skels::Template t(skels::skel_file_save_multiple);
  t.flag("save_values", &save_values);
  t.text("long_option", &long_option);
  t.text("option_var_name", &option_var_name);
  t.text("values_array", &values_array);
  t.generate(stream, indent);
}
