// Per-option bodies of the functions that set up, reset, release and save
// the args-info structure of a generated parser.  Every line written here
// ends with a newline and the hook's indentation.
#include <string>

#include "generator/creator.h"
#include "generator/field_helpers.h"
#include "generator/fragment_writer.h"
#include "generator/internal_error.h"
#include "skels/clear_arg_gen_class.h"
#include "skels/render.h"
#include "skels/file_save_gen_class.h"
#include "skels/file_save_multiple_gen_class.h"
#include "skels/init_args_info_gen_class.h"
#include "skels/trace.h"

namespace {

using field_helpers::takes_argument;
using field_helpers::text_of;
using field_helpers::var_of;

// The initial value of the option's value field; "" leaves it untouched.
void assign_initial_value(std::string &to, const argwright_option &opt) {
  const OptText &def = opt.default_value;
  if (opt.multiple) {
    to = "NULL";
    return;
  }
  switch (opt.arg_type) {
    case ARG_FLAG:
      to = opt.flag_state == FlagState::On ? "1" : "0";
      return;
    case ARG_STRING:
      if (!def) {
        to = "NULL";
        return;
      }
      to = "argwright_strdup (";
      field_helpers::append_default_text(to, opt);
      to += ")";
      return;
    case ARG_ENUM:
      to = var_of(opt);
      if (def) {
        to += "_arg_";
        field_helpers::append_enum_name(to, *def);
      } else {
        to += "__NULL";
      }
      return;
    default:
      if (def)
        field_helpers::assign_numeric_constant(to, *def, opt.arg_type);
      else
        to.clear();
  }
}

const std::string &bound_or_zero(const OptText &bound) {
  static const std::string zero = "0";
  return bound && !bound->empty() ? *bound : zero;
}

// Writes lines that each end with a newline so that, like the lines of
// this unit, they end with the newline and indent blanks.
void write_reindented(const std::string &lines, std::ostream &stream,
                      unsigned indent) {
  ARGWRIGHT_TRACE_HERE(stream);
  skels::generate_string(lines, stream, indent);
  if (!lines.empty() && lines.back() == '\n')
    stream << std::string(indent, ' ');
}

// The slots of a line of the dump: the option's long name, its text field
// and the values array that the saved value is checked against.
template <typename Fragment>
void fill_save_fragment(Fragment &save, const argwright_option &opt,
                        const std::string &parser_name) {
  field_helpers::assign_literal_body(save.long_option, text_of(opt.long_name));
  save.option_var_name = var_of(opt);
  field_helpers::assign_values_array_name(save.values_array, parser_name, opt);
}

}  // namespace

void CmdlineParserCreator::generate_given_init(std::ostream &stream,
                                               unsigned indent) {
  fragment_writer::ClearGivenWriter clear;
  for (const auto &opt : model_.options) clear.write(*opt, stream, indent);
  // The counter lines begin with their indentation instead of ending with
  // it, so they are produced without indentation and re-indented here.
  fragment_writer::TextSink counters;
  generate_counter_init(counters.stream(), 0, true);
  generate_counter_init(counters.stream(), 0, false);
  write_reindented(counters.text(), stream, indent);
}

void CmdlineParserCreator::generate_clear_arg(std::ostream &stream,
                                              unsigned indent) {
  clear_arg_gen_class clear;
  for (const auto &opt : model_.options) {
    if (opt->arg_type == ARG_NO) continue;
    clear.option_var_name = var_of(*opt);
    clear.field = opt->arg_type == ARG_FLAG ? "flag" : "arg";
    assign_initial_value(clear.value, *opt);
    clear.has_orig = opt->arg_type != ARG_FLAG;
    clear.generate_clear_arg(stream, indent);
  }
}

void CmdlineParserCreator::generate_init_args_info(std::ostream &stream,
                                                   unsigned indent) {
  const bool details = c_source_gen_class::has_details;
  const bool hidden = details || c_source_gen_class::has_hidden;
  // The help pointers point into the most complete help array.
  const std::string array_element =
      c_source_gen_class::args_info +
      (details ? "_detailed_help[" : hidden ? "_full_help[" : "_help[");
  const std::vector<HelpEntry> &entries = help_entries(hidden, details);
  // The entries of each option follow those of the options before it.
  size_t entry = 0;
  init_args_info_gen_class init;
  for (const auto &opt : model_.options) {
    int line = -1;
    for (; entry < entries.size() && entries[entry].option == opt.get();
         ++entry)
      if (entries[entry].kind == HelpEntry::OPTION_LINE)
        line = static_cast<int>(entry);
    init.option_var_name = var_of(*opt);
    // An option hidden under strict hiding has no line in any help array;
    // its help pointer gets an empty text instead.
    if (line < 0) {
      init.help_strings = "\"\"";
    } else {
      init.help_strings = array_element;
      field_helpers::append_number(init.help_strings, line);
      init.help_strings += ']';
    }
    // Only multiple options have occurrence bounds.
    init.multiple = opt->multiple;
    if (opt->multiple) {
      init.min = bound_or_zero(opt->multiple_min);
      init.max = bound_or_zero(opt->multiple_max);
    }
    init.generate_init_args_info(stream, indent);
  }
  if (entry != entries.size()) ARGWRIGHT_BUG();
}

void CmdlineParserCreator::generate_free(std::ostream &stream,
                                         unsigned indent) {
  fragment_writer::ReleaseWriter release;
  for (const auto &opt : model_.options) release.write(*opt, stream, indent);
}

void CmdlineParserCreator::generate_file_save_loop(std::ostream &stream,
                                                   unsigned indent) {
  const std::string &prefix = c_source_gen_class::parser_name;
  file_save_gen_class single;
  file_save_multiple_gen_class multiple;
  for (const auto &opt : model_.options) {
    if (opt->multiple) {
      fill_save_fragment(multiple, *opt, prefix);
      multiple.save_values = opt->arg_type != ARG_NO;
      multiple.generate_file_save_multiple(stream, indent);
    } else {
      fill_save_fragment(single, *opt, prefix);
      single.has_arg = takes_argument(*opt);
      single.generate_file_save(stream, indent);
    }
  }
}
