// Per-option declarations of the generated header (enumerations, structure
// fields, accepted-values arrays) and the definition of those arrays in the
// generated source.
#include <string>

#include "generator/creator.h"
#include "generator/field_helpers.h"
#include "generator/internal_error.h"
#include "skels/enum_decl_gen_class.h"
#include "skels/given_field_gen_class.h"
#include "skels/inputs_field_gen_class.h"
#include "skels/option_arg_gen_class.h"
#include "skels/values_decl_gen_class.h"
#include "skels/values_def_gen_class.h"

namespace {

using field_helpers::assign_comment_body;
using field_helpers::has_accepted_values;
using field_helpers::text_of;
using field_helpers::var_of;

// The enumerators of an enum option: <v>_arg_<value>, the first one = 0,
// joined by ", ".
void assign_enum_constants(std::string &to, const argwright_option &opt) {
  // An enum needs at least one enumerator, so a missing or empty value list is an internal error,
  // caught here before the list is dereferenced.
  if (!opt.accepted_values || opt.accepted_values->empty()) ARGWRIGHT_BUG();
  to.clear();
  for (const std::string &value : opt.accepted_values->values()) {
    // Emptiness of the cleared string marks the first value, so it must be read before anything is
    // appended. For an option variable mode with values fast and slow, names kept as they are, the
    // result is "mode_arg_fast = 0, mode_arg_slow".
    const bool first = to.empty();
    if (!first) to += ", ";
    to += var_of(opt);
    to += "_arg_";
    field_helpers::append_enum_name(to, value);
    if (first) to += " = 0";
  }
}

// The C type of the value field and of the text field, each a pointer for
// a multiple option; "" for options without argument.
void assign_pointer_type(std::string &to, const char *type, bool multiple) {
  // Assigning replaces the type left over from the preceding option. With multiple set, "char *"
  // becomes "char **".
  to = type;
  if (multiple) to += '*';
}

void fill_option_field(option_arg_gen_class &field,
                       const argwright_option &opt) {
  field.field_name = var_of(opt);
  assign_comment_body(field.field_desc, text_of(opt.description));
  if (opt.arg_type == ARG_NO)
    field.c_type.clear();
  else
    assign_pointer_type(field.c_type, arg_type_info(opt.arg_type).c_type,
                        opt.multiple);
  if (opt.arg_type == ARG_LONGLONG)
    assign_pointer_type(field.fallback_type, arg_type_info(ARG_LONG).c_type,
                        opt.multiple);
  else
    field.fallback_type.clear();
  assign_pointer_type(field.orig_type, "char *", opt.multiple);
  field.has_default = opt.default_value.has_value();
  assign_comment_body(field.default_text, text_of(opt.default_value));
  field.is_flag = opt.arg_type == ARG_FLAG;
  field.takes_arg = field_helpers::takes_argument(opt);
  field.is_enum = opt.arg_type == ARG_ENUM;
  field.is_long_long = opt.arg_type == ARG_LONGLONG;
  field.is_multiple = opt.multiple;
  field.flag_on = field.is_flag && opt.flag_state == FlagState::On;
}

// "a", "b", 0: the values as C string literals and the terminating null.
// A value too long for one literal is the array that array_of names.
template <typename ArrayOf>
void assign_values_initializer(std::string &to, const AcceptedValues &values,
                               ArrayOf array_of) {
  to.clear();
  std::string body;
  for (const std::string &value : values.values()) {
    body.clear();
    field_helpers::append_literal_body(body, value);
    if (const std::string *array = array_of(body)) {
      to += *array;
      to += ", ";
      continue;
    }
    to += '"';
    to += body;
    to += "\", ";
  }
  to += '0';
}

// Writes one fragment per option with accepted values, and an empty line
// after them when there was any.
template <typename Write>
void write_values_fragments(const OptionList &options, std::ostream &stream,
                            unsigned indent, Write write) {
  bool written = false;
  for (const auto &opt : options) {
    // The callbacks may dereference accepted_values because options without them are dropped here.
    if (!has_accepted_values(*opt)) continue;
    write(*opt);
    written = true;
  }
  // The blanks bring the stream back to the hook's indentation after the empty line.
  if (written) stream << "\n" << std::string(indent, ' ');
}

// The slots that the declaration and the definition of a values array
// share.
template <typename Fragment>
void fill_values_fragment(Fragment &fragment, const argwright_option &opt) {
  fragment.option_var_name = var_of(opt);
  assign_comment_body(fragment.long_option, text_of(opt.long_name));
}

}  // namespace

void CmdlineParserCreator::generate_enum_types(std::ostream &stream,
                                               unsigned indent) {
  const std::string blanks(indent, ' ');
  bool first = true;
  enum_decl_gen_class decl;
  for (const auto &opt : model_.options) {
    if (opt->arg_type != ARG_ENUM) continue;
    // The line break comes before the first enum only, so a model without enum options writes
    // nothing at all.
    if (first) stream << "\n" << blanks;
    first = false;
    decl.option_var_name = var_of(*opt);
    assign_enum_constants(decl.enum_values, *opt);
    decl.generate_enum_decl(stream, indent);
  }
}

void CmdlineParserCreator::generate_option_arg(std::ostream &stream,
                                               unsigned indent) {
  option_arg_gen_class field;
  for (const auto &opt : model_.options) {
    fill_option_field(field, *opt);
    field.generate_option_arg(stream, indent);
  }
}

void CmdlineParserCreator::generate_option_given(std::ostream &stream,
                                                 unsigned indent) {
  given_field_gen_class given;
  for (const auto &opt : model_.options) {
    given.field_name = var_of(*opt);
    assign_comment_body(given.long_name, text_of(opt->long_name));
    given.group = opt->multiple && opt->group_name.has_value();
    given.generate_given_field(stream, indent);
  }
  if (unamed_options)
    inputs_field_gen_class().generate_inputs_field(stream, indent);
}

void CmdlineParserCreator::generate_option_values_decl(std::ostream &stream,
                                                       unsigned indent) {
  values_decl_gen_class decl;
  // The name comes from header_gen_class here but from c_source_gen_class in
  // generate_option_values; both must hold the same value for declaration and definition to agree.
  decl.parser_name = header_gen_class::parser_name;
  auto declare = [&](const argwright_option &opt) {
    fill_values_fragment(decl, opt);
    decl.generate_values_decl(stream, indent);
  };
  write_values_fragments(model_.options, stream, indent, declare);
}

void CmdlineParserCreator::generate_option_values(std::ostream &stream,
                                                  unsigned indent) {
  values_def_gen_class def;
  def.parser_name = c_source_gen_class::parser_name;
  auto define = [&](const argwright_option &opt) {
    fill_values_fragment(def, opt);
    assign_values_initializer(
        def.values, *opt.accepted_values,
        [this](const std::string &body) { return long_text_array("", body); });
    def.generate_values_def(stream, indent);
  };
  write_values_fragments(model_.options, stream, indent, define);
}
