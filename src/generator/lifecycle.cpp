// Per-option bodies of the functions that set up, reset, release and save
// the args-info structure of a generated parser.  Every line written here
// ends with a newline and the hook's indentation.
#include <sstream>
#include <string>

#include "generator/c_text.h"
#include "generator/creator.h"
#include "generator/field_helpers.h"
#include "generator/fragment_writer.h"
#include "generator/internal_error.h"
#include "names.h"
#include "skels/clear_arg_gen_class.h"
#include "skels/render.h"
#include "skels/file_save_gen_class.h"
#include "skels/file_save_multiple_gen_class.h"
#include "skels/free_multiple_gen_class.h"
#include "skels/free_string_gen_class.h"
#include "skels/init_args_info_gen_class.h"
#include "skels/trace.h"

namespace {

using field_helpers::check_type;
using fragment_writer::args_info_fragment;
using field_helpers::takes_argument;
using field_helpers::text_of;
using field_helpers::var_of;

// The initial value of the option's value field; "" leaves it untouched.
std::string initial_value(const argwright_option &opt) {
  const OptText &def = opt.default_value;
  if (opt.multiple) return "NULL";
  switch (opt.arg_type) {
    case ARG_FLAG:
      return opt.flag_state == 1 ? "1" : "0";
    case ARG_STRING:
      return def ? "argwright_strdup (\"" + c_literal_body(*def) + "\")"
                 : "NULL";
    case ARG_ENUM:
      return def ? var_of(opt) + "_arg_" + canonize_enum(*def)
                 : var_of(opt) + "__NULL";
    default:
      if (!def) return "";
      return field_helpers::numeric_constant(*def, opt.arg_type);
  }
}

std::string bound_or_zero(const OptText &bound) {
  return bound && !bound->empty() ? *bound : "0";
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

// A line of the dump: the option's long name, its text field and the
// values array that the saved value is checked against.
template <typename Fragment>
Fragment save_fragment(const argwright_option &opt,
                       const std::string &parser_name) {
  Fragment save;
  save.long_option = c_literal_body(text_of(opt.long_name));
  save.option_var_name = var_of(opt);
  save.values_array = field_helpers::values_array_name(parser_name, opt);
  return save;
}

}  // namespace

void CmdlineParserCreator::generate_given_init(std::ostream &stream,
                                               unsigned indent) {
  for (const auto &opt : model_.options)
    fragment_writer::write_clear_given(*opt, stream, indent);
  // The counter lines begin with their indentation instead of ending with
  // it, so they are produced without indentation and re-indented here.
  std::ostringstream counters;
  generate_counter_init(counters, 0, true);
  generate_counter_init(counters, 0, false);
  write_reindented(counters.str(), stream, indent);
}

void CmdlineParserCreator::generate_clear_arg(std::ostream &stream,
                                              unsigned indent) {
  for (const auto &opt : model_.options) {
    check_type(*opt);
    if (opt->arg_type == ARG_NO) continue;
    clear_arg_gen_class clear;
    clear.option_var_name = var_of(*opt);
    clear.field = opt->arg_type == ARG_FLAG ? "flag" : "arg";
    clear.value = initial_value(*opt);
    clear.has_orig = opt->arg_type != ARG_FLAG;
    clear.generate_clear_arg(stream, indent);
  }
}

void CmdlineParserCreator::generate_init_args_info(std::ostream &stream,
                                                   unsigned indent) {
  const std::string array =
      c_source_gen_class::args_info +
      (c_source_gen_class::has_details  ? "_detailed_help"
       : c_source_gen_class::has_hidden ? "_full_help"
                                        : "_help");
  const std::vector<int> lines = help_line_indexes();
  if (lines.size() != model_.options.size()) ARGWRIGHT_BUG();
  auto line = lines.begin();
  for (const auto &opt : model_.options) {
    const int index = *line++;
    init_args_info_gen_class init;
    init.option_var_name = var_of(*opt);
    // An option hidden under strict hiding has no line in any help array;
    // its help pointer gets an empty text instead.
    init.help_strings =
        index < 0 ? "\"\"" : array + "[" + std::to_string(index) + "]";
    init.multiple = opt->multiple;
    init.min = bound_or_zero(opt->multiple_min);
    init.max = bound_or_zero(opt->multiple_max);
    init.generate_init_args_info(stream, indent);
  }
}

void CmdlineParserCreator::generate_free(std::ostream &stream,
                                         unsigned indent) {
  for (const auto &opt : model_.options) free_option(*opt, stream, indent);
}

void CmdlineParserCreator::free_option(const argwright_option &opt,
                                       std::ostream &stream,
                                       unsigned indent) const {
  check_type(opt);
  if (!takes_argument(opt)) return;
  const bool is_string = opt.arg_type == ARG_STRING;
  if (opt.multiple) {
    auto release = args_info_fragment<free_multiple_gen_class>(opt);
    release.string_option = is_string;
    release.generate_free_multiple(stream, indent);
  } else {
    auto release = args_info_fragment<free_string_gen_class>(opt);
    release.has_string_type = is_string;
    release.generate_free_string(stream, indent);
  }
}

void CmdlineParserCreator::generate_file_save_loop(std::ostream &stream,
                                                   unsigned indent) {
  const std::string &prefix = c_source_gen_class::parser_name;
  for (const auto &opt : model_.options) {
    check_type(*opt);
    if (opt->multiple) {
      auto save = save_fragment<file_save_multiple_gen_class>(*opt, prefix);
      save.save_values = opt->arg_type != ARG_NO;
      save.generate_file_save_multiple(stream, indent);
    } else {
      auto save = save_fragment<file_save_gen_class>(*opt, prefix);
      save.has_arg = takes_argument(*opt);
      save.generate_file_save(stream, indent);
    }
  }
}
