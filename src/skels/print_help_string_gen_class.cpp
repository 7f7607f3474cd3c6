/*
 * Writes one line of a help array. The bindings are chained on the template, and the same set is
 * bound for both forms of the line, whichever flags the caller has set.
 */
#include "skels/print_help_string_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void print_help_string_gen_class::generate_print_help_string(
    std::ostream &stream, unsigned indent) const {
  skels::Template t(skels::skel_print_help_string);
  t.text("from_array", &from_array)
      .text("from_index", &from_index)
      .text("help_text", &help_text)
      .text("entry_index", &entry_index)
      .flag("is_last", &is_last)
      .flag("make_copy", &make_copy)
      .text("target_array", &target_array)
      .flag("assign_literal", &assign_literal);
  t.generate(stream, indent);
}
