// Options given more than once: the temporary lists of the parse function,
// their transfer into the arrays of the structure, the occurrence counts and
// the release of the lists at the failure exit.
#include "generator/creator.h"
#include "generator/field_helpers.h"
#include "generator/fragment_writer.h"
#include "skels/free_list_gen_class.h"
#include "skels/multiple_fill_array_gen_class.h"
#include "skels/multiple_opt_list_gen_class.h"
#include "skels/update_given_gen_class.h"

namespace {

using fragment_writer::write_line;

// Only multiple options with an argument have a list and arrays; the
// others are just counted.
bool is_typed_multiple(const argwright_option &opt) {
  return opt.multiple && opt.arg_type != ARG_NO;
}

// The C expression of a multiple option's default, or "0" without one.
void assign_default_value_expr(std::string &to, const argwright_option &opt) {
  if (!opt.default_value) {
    to = "0";
    return;
  }
  const std::string &value = *opt.default_value;
  switch (opt.arg_type) {
    case ARG_STRING:
      to.clear();
      field_helpers::append_default_text(to, opt);
      return;
    case ARG_ENUM:
      to.assign(*opt.arg_var).append("_arg_");
      field_helpers::append_enum_name(to, value);
      return;
    default:
      field_helpers::assign_numeric_constant(to, value, opt.arg_type);
  }
}

// Enum values are held in the int member of the generic value.
const char *value_type_name(const argwright_option &opt) {
  return opt.arg_type == ARG_ENUM ? "int"
                                  : arg_type_info(opt.arg_type).value_stem;
}

}  // namespace

void CmdlineParserCreator::generate_list_def(std::ostream &stream,
                                             unsigned indent) {
  multiple_opt_list_gen_class list;
  for (const auto &opt : model_.options) {
    if (!is_typed_multiple(*opt)) continue;
    list.option_var_name = *opt->arg_var;
    write_line(list, &multiple_opt_list_gen_class::generate_multiple_opt_list,
               stream, indent);
  }
}

void CmdlineParserCreator::generate_multiple_fill_array(std::ostream &stream,
                                                        unsigned indent) {
  multiple_fill_array_gen_class fill;
  for (const auto &opt : model_.options) {
    if (!is_typed_multiple(*opt)) continue;
    fill.option_var_name = *opt->arg_var;
    fill.arg_type_constant = arg_type_info(opt->arg_type).constant;
    fill.type_name = value_type_name(*opt);
    assign_default_value_expr(fill.default_value_expr, *opt);
    // Decided by the presence of a default, so that a default of 0 counts.
    fill.has_default = opt->default_value.has_value();
    write_line(fill,
               &multiple_fill_array_gen_class::generate_multiple_fill_array,
               stream, indent);
  }
}

void CmdlineParserCreator::generate_update_multiple_given(std::ostream &stream,
                                                          unsigned indent) {
  if (!has_multiple_options(model_)) return;
  stream << "\n" << std::string(indent, ' ');
  update_given_gen_class update;
  for (const auto &opt : model_.options) {
    if (!opt->multiple) continue;
    update.option_var_name = *opt->arg_var;
    update.generate_update_given(stream, indent);
  }
}

void CmdlineParserCreator::generate_list_free(std::ostream &stream,
                                              unsigned indent) {
  if (!has_multiple_options(model_)) return;
  free_list_gen_class release;
  for (const auto &opt : model_.options) {
    if (!is_typed_multiple(*opt)) continue;
    release.option_var_name = *opt->arg_var;
    release.string_list = opt->arg_type == ARG_STRING;
    release.generate_free_list(stream, indent);
  }
}
