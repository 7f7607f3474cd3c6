/*
 * Renders one complete C source text from a template and the state of a generator object. Each
 * call builds a template over the embedded skeleton text, ties the object's strings, switches and
 * hooks to the names the skeleton uses, and then runs the engine once on the caller's stream.
 * Plain values go straight from the object's fields to the engine, while per-option code comes
 * from virtual methods that the engine reaches through callbacks. The fields therefore have to be
 * filled in before the call.
 */
#include "skels/c_source_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

// The template object is local, so bindings are made afresh on each call and none outlives it. The
// method is not virtual: a subclass changes the result through the fields and the generate_
// overrides, not by replacing this sequence.
void c_source_gen_class::generate_c_source(std::ostream &stream, unsigned indent) {
  skels::Template t(skels::skel_c_source);
  // Each binding pairs a string key with a member's address. The compiler checks the member but
  // not the key, so renaming a field here leaves the key as it was, and the key has to keep
  // matching the name used in the template text.
  t.text("args_info", &args_info);
  t.text("parser_name", &parser_name);
  t.text("package_var_name", &package_var_name);
  t.text("version_var_name", &version_var_name);
  t.text("header_file_name", &header_file_name);
  t.text("header_file_ext", &header_file_ext);
  t.text("generator_version", &generator_version);
  t.text("command_line", &command_line);
  t.text("purpose", &purpose);
  t.text("usage_string", &usage_string);
  t.text("versiontext", &versiontext);
  t.text("description", &description);
  t.text("getopt_string", &getopt_string);
  t.text("help_string_num", &help_string_num);
  t.text("final_exit", &final_exit);
  // Switches are bound with flag() rather than text() because they are bool members. A new switch
  // needs both its field in the class and a line here; with the field alone, the template has no
  // binding for that name.
  t.flag("conf_parser", &conf_parser);
  t.flag("string_parser", &string_parser);
  t.flag("cmd_list", &cmd_list);
  t.flag("include_getopt", &include_getopt);
  t.flag("handle_unnamed", &handle_unnamed);
  t.flag("generate_strdup", &generate_strdup);
  t.flag("has_arg_flag", &has_arg_flag);
  t.flag("has_arg_string", &has_arg_string);
  t.flag("has_arg_int", &has_arg_int);
  t.flag("has_arg_short", &has_arg_short);
  t.flag("has_arg_long", &has_arg_long);
  t.flag("has_arg_float", &has_arg_float);
  t.flag("has_arg_double", &has_arg_double);
  t.flag("has_arg_longdouble", &has_arg_longdouble);
  t.flag("has_arg_longlong", &has_arg_longlong);
  t.flag("has_arg_enum", &has_arg_enum);
  t.flag("has_typed_options", &has_typed_options);
  t.flag("check_possible_values", &check_possible_values);
  t.flag("check_required_options", &check_required_options);
  t.flag("has_details", &has_details);
  t.flag("has_hidden", &has_hidden);
  t.flag("has_modes", &has_modes);
  t.flag("multiple_options", &multiple_options);
  t.flag("multiple_options_with_type", &multiple_options_with_type);
  t.flag("multiple_options_string", &multiple_options_string);
  t.flag("multiple_options_all_string", &multiple_options_all_string);
  t.flag("multiple_options_with_default", &multiple_options_with_default);
  t.flag("handle_question_mark", &handle_question_mark);
  t.flag("omit_update_arg", &omit_update_arg);
  t.flag("no_package", &no_package);
  // A hook binding carries two sources for one name: the address of a string member and a lambda
  // that calls the matching virtual method. With check_modes left empty, the lambda runs and
  // reaches the subclass's generate_check_modes. The lambda forwards its own s and i, not the
  // outer stream and indent, so the engine decides where and how deep the hook writes.
  t.hook("check_modes", &check_modes, [this](std::ostream &s, unsigned i) { generate_check_modes(s, i); });
  t.hook("clear_arg", &clear_arg, [this](std::ostream &s, unsigned i) { generate_clear_arg(s, i); });
  t.hook("config_file_names", &config_file_names, [this](std::ostream &s, unsigned i) { generate_config_file_names(s, i); });
  t.hook("custom_getopt", &custom_getopt, [this](std::ostream &s, unsigned i) { generate_custom_getopt(s, i); });
  t.hook("detailed_help_option_print", &detailed_help_option_print, [this](std::ostream &s, unsigned i) { generate_detailed_help_option_print(s, i); });
  t.hook("file_save_loop", &file_save_loop, [this](std::ostream &s, unsigned i) { generate_file_save_loop(s, i); });
  // Inside this member function the name free resolves to the string member, which hides the C
  // library function, so &free is the address of a std::string like the other slots.
  t.hook("free", &free, [this](std::ostream &s, unsigned i) { generate_free(s, i); });
  t.hook("full_help_option_print", &full_help_option_print, [this](std::ostream &s, unsigned i) { generate_full_help_option_print(s, i); });
  t.hook("given_init", &given_init, [this](std::ostream &s, unsigned i) { generate_given_init(s, i); });
  t.hook("handle_dependencies", &handle_dependencies, [this](std::ostream &s, unsigned i) { generate_handle_dependencies(s, i); });
  t.hook("handle_group", &handle_group, [this](std::ostream &s, unsigned i) { generate_handle_group(s, i); });
  t.hook("handle_no_short_option", &handle_no_short_option, [this](std::ostream &s, unsigned i) { generate_handle_no_short_option(s, i); });
  t.hook("handle_option", &handle_option, [this](std::ostream &s, unsigned i) { generate_handle_option(s, i); });
  t.hook("handle_required", &handle_required, [this](std::ostream &s, unsigned i) { generate_handle_required(s, i); });
  t.hook("help_option_print", &help_option_print, [this](std::ostream &s, unsigned i) { generate_help_option_print(s, i); });
  t.hook("init_args_info", &init_args_info, [this](std::ostream &s, unsigned i) { generate_init_args_info(s, i); });
  t.hook("list_def", &list_def, [this](std::ostream &s, unsigned i) { generate_list_def(s, i); });
  t.hook("list_free", &list_free, [this](std::ostream &s, unsigned i) { generate_list_free(s, i); });
  t.hook("long_option_struct", &long_option_struct, [this](std::ostream &s, unsigned i) { generate_long_option_struct(s, i); });
  t.hook("multiple_fill_array", &multiple_fill_array, [this](std::ostream &s, unsigned i) { generate_multiple_fill_array(s, i); });
  t.hook("option_values", &option_values, [this](std::ostream &s, unsigned i) { generate_option_values(s, i); });
  t.hook("reset_groups", &reset_groups, [this](std::ostream &s, unsigned i) { generate_reset_groups(s, i); });
  t.hook("update_multiple_given", &update_multiple_given, [this](std::ostream &s, unsigned i) { generate_update_multiple_given(s, i); });
  // Has to come last: the names must be bound before the engine walks the template. The hooks fire
  // during this call, while this object and the local template are both still alive.
  t.generate(stream, indent);
}
