/*
 * Writes one option's value fields from a single skeleton for all kinds of option. The flags are
 * bound beside the texts, so the caller describes the option through them instead of choosing a
 * skeleton. They all start out false.
 */
#include "skels/option_arg_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void option_arg_gen_class::generate_option_arg(std::ostream &stream,
                                               unsigned indent) const {
  skels::Template t(skels::skel_option_arg);
  t.flag("is_flag", &is_flag);
  t.flag("takes_arg", &takes_arg);
  t.flag("is_enum", &is_enum);
  t.flag("is_long_long", &is_long_long);
  t.flag("has_default", &has_default);
  t.flag("is_multiple", &is_multiple);
  t.flag("flag_on", &flag_on);
  t.text("field_name", &field_name);
  t.text("field_desc", &field_desc);
  t.text("c_type", &c_type);
  t.text("fallback_type", &fallback_type);
  t.text("orig_type", &orig_type);
  t.text("default_text", &default_text);
  t.generate(stream, indent);
}
