// Per-option declarations of the generated header (enumerations, structure
// fields, accepted-values arrays) and the definition of those arrays in the
// generated source.
#include <string>
#include <vector>

#include "generator/c_text.h"
#include "generator/creator.h"
#include "generator/field_helpers.h"
#include "generator/internal_error.h"
#include "names.h"
#include "skels/enum_decl_gen_class.h"
#include "skels/given_field_gen_class.h"
#include "skels/inputs_field_gen_class.h"
#include "skels/option_arg_gen_class.h"
#include "skels/values_decl_gen_class.h"
#include "skels/values_def_gen_class.h"

namespace {

using field_helpers::check_type;
using field_helpers::has_accepted_values;
using field_helpers::text_of;
using field_helpers::var_of;

// "a, b" joined from the items.
std::string join(const std::vector<std::string> &items) {
  std::string out;
  for (const std::string &item : items) {
    if (!out.empty()) out += ", ";
    out += item;
  }
  return out;
}

// The enumerators of an enum option: <v>_arg_<value>, the first one = 0.
std::string enum_constants(const argwright_option &opt) {
  if (!opt.accepted_values || opt.accepted_values->empty()) ARGWRIGHT_BUG();
  std::vector<std::string> constants;
  for (const std::string &value : opt.accepted_values->values())
    constants.push_back(var_of(opt) + "_arg_" + canonize_enum(value));
  constants.front() += " = 0";
  return join(constants);
}

// The C type of the value field; "" for options without argument.
std::string value_c_type(const argwright_option &opt) {
  if (opt.arg_type == ARG_NO) return "";
  std::string type = arg_types[opt.arg_type];
  return opt.multiple ? type + "*" : type;
}

option_arg_gen_class option_field(const argwright_option &opt) {
  check_type(opt);
  option_arg_gen_class field;
  const std::string pointer = opt.multiple ? "*" : "";
  field.field_name = var_of(opt);
  field.field_desc = c_comment_body(text_of(opt.description));
  field.c_type = value_c_type(opt);
  if (opt.arg_type == ARG_LONGLONG)
    field.fallback_type = arg_types[ARG_LONG] + pointer;
  field.orig_type = "char *" + pointer;
  field.has_default = opt.default_value.has_value();
  field.default_text = c_comment_body(text_of(opt.default_value));
  field.is_flag = opt.arg_type == ARG_FLAG;
  field.takes_arg = field_helpers::takes_argument(opt);
  field.is_enum = opt.arg_type == ARG_ENUM;
  field.is_long_long = opt.arg_type == ARG_LONGLONG;
  field.is_multiple = opt.multiple;
  field.flag_on = field.is_flag && opt.flag_state == 1;
  return field;
}

// "a", "b", 0: the values as C string literals and the terminating null.
std::string values_initializer(const AcceptedValues &values) {
  std::vector<std::string> items;
  for (const std::string &value : values.values())
    items.push_back("\"" + c_literal_body(value) + "\"");
  items.push_back("0");
  return join(items);
}

// Writes one fragment per option with accepted values, and an empty line
// after them when there was any.
template <typename Write>
void write_values_fragments(const OptionList &options, std::ostream &stream,
                            unsigned indent, Write write) {
  bool written = false;
  for (const auto &opt : options) {
    if (!has_accepted_values(*opt)) continue;
    write(*opt);
    written = true;
  }
  if (written) stream << "\n" << std::string(indent, ' ');
}

// The slots that the declaration and the definition of a values array
// share.
template <typename Fragment>
Fragment values_fragment(const std::string &parser_name,
                         const argwright_option &opt) {
  Fragment fragment;
  fragment.parser_name = parser_name;
  fragment.option_var_name = var_of(opt);
  fragment.long_option = c_comment_body(text_of(opt.long_name));
  return fragment;
}

}  // namespace

void CmdlineParserCreator::generate_enum_types(std::ostream &stream,
                                               unsigned indent) {
  const std::string blanks(indent, ' ');
  bool first = true;
  for (const auto &opt : model_.options) {
    if (opt->arg_type != ARG_ENUM) continue;
    if (first) stream << "\n" << blanks;
    first = false;
    enum_decl_gen_class decl;
    decl.option_var_name = var_of(*opt);
    decl.enum_values = enum_constants(*opt);
    decl.generate_enum_decl(stream, indent);
  }
}

void CmdlineParserCreator::generate_option_arg(std::ostream &stream,
                                               unsigned indent) {
  for (const auto &opt : model_.options)
    option_field(*opt).generate_option_arg(stream, indent);
}

void CmdlineParserCreator::generate_option_given(std::ostream &stream,
                                                 unsigned indent) {
  for (const auto &opt : model_.options) {
    check_type(*opt);
    given_field_gen_class given;
    given.field_name = var_of(*opt);
    given.long_name = c_comment_body(text_of(opt->long_name));
    given.group = opt->multiple && opt->group_name.has_value();
    given.generate_given_field(stream, indent);
  }
  if (unamed_options)
    inputs_field_gen_class().generate_inputs_field(stream, indent);
}

void CmdlineParserCreator::generate_option_values_decl(std::ostream &stream,
                                                       unsigned indent) {
  auto declare = [&](const argwright_option &opt) {
    values_fragment<values_decl_gen_class>(header_gen_class::parser_name, opt)
        .generate_values_decl(stream, indent);
  };
  write_values_fragments(model_.options, stream, indent, declare);
}

void CmdlineParserCreator::generate_option_values(std::ostream &stream,
                                                  unsigned indent) {
  auto define = [&](const argwright_option &opt) {
    auto def = values_fragment<values_def_gen_class>(
        c_source_gen_class::parser_name, opt);
    def.values = values_initializer(*opt.accepted_values);
    def.generate_values_def(stream, indent);
  };
  write_values_fragments(model_.options, stream, indent, define);
}
