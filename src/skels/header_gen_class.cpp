/*
 * Renders the generated parser's header. Plain texts and flags are bound first, then six hook
 * slots whose content can come either from a ready string or from a generate_ operation of this
 * object.
 */
#include "skels/header_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void header_gen_class::generate_header(std::ostream &stream, unsigned indent) {
  skels::Template t(skels::skel_header);
  t.text("args_info", &args_info);
  t.text("parser_name", &parser_name);
  t.text("package_var_name", &package_var_name);
  t.text("version_var_name", &version_var_name);
  t.text("package", &package);
  t.text("version", &version);
  t.text("header_file_name", &header_file_name);
  t.text("header_file_ext", &header_file_ext);
  t.text("include_guard", &include_guard);
  t.text("generator_version", &generator_version);
  t.flag("conf_parser", &conf_parser);
  t.flag("string_parser", &string_parser);
  t.flag("has_hidden", &has_hidden);
  t.flag("has_details", &has_details);
  // Each hook runs if its string is empty when the slot is reached, so filling enum_types
  // beforehand suppresses generate_enum_types. The lambdas hold this, which is fine because the
  // template is local and ends with the call.
  t.hook("enum_types", &enum_types, [this](std::ostream &s, unsigned i) { generate_enum_types(s, i); });
  t.hook("group_counters", &group_counters, [this](std::ostream &s, unsigned i) { generate_group_counters(s, i); });
  t.hook("mode_counters", &mode_counters, [this](std::ostream &s, unsigned i) { generate_mode_counters(s, i); });
  t.hook("option_arg", &option_arg, [this](std::ostream &s, unsigned i) { generate_option_arg(s, i); });
  t.hook("option_given", &option_given, [this](std::ostream &s, unsigned i) { generate_option_given(s, i); });
  t.hook("option_values_decl", &option_values_decl, [this](std::ostream &s, unsigned i) { generate_option_values_decl(s, i); });
  t.generate(stream, indent);
}
