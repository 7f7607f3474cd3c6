// The code the generated parser runs when getopt_long reports an option:
// the long_options table, the short-option string and the parsing cases.
#include <string_view>

#include "generator/creator.h"
#include "generator/field_helpers.h"
#include "generator/fragment_writer.h"
#include "skels/generic_option_gen_class.h"
#include "skels/handle_help_gen_class.h"
#include "skels/handle_version_gen_class.h"
#include "skels/long_option_gen_class.h"

namespace {

using field_helpers::assign_char_literal_body;
using field_helpers::takes_argument;
using field_helpers::text_of;

// What getopt_long returns for an option without a short letter: a number
// of its own, counted from here in the order of the options, above every
// character.  With one value per option, and no flag pointers, every
// getopt_long reports an abbreviation that fits two options as ambiguous.
constexpr unsigned first_long_only_value = 256;

// The value getopt_long returns for the option as a C constant: its
// letter in quotes, else the next number of the long-only options.
void assign_option_value(std::string &to, const argwright_option &opt,
                         unsigned &long_only_seen) {
  if (opt.short_name) {
    to = "'";
    std::string letter;
    assign_char_literal_body(letter, opt.short_name);
    to.append(letter).append(1, '\'');
  } else {
    to = std::to_string(first_long_only_value + long_only_seen++);
  }
}

// The has_arg of the option's long options entry: 0 for no argument, 1
// for a required one, 2 for an optional one.
const char *argument_mode(const argwright_option &opt) {
  if (!takes_argument(opt)) return "0";
  return opt.arg_optional ? "2" : "1";
}

// The short letter as part of the body of a C string literal.
void append_string_literal_body(std::string &to, char letter) {
  if (letter == '"' || letter == '\\') to += '\\';
  to += letter;
}

// The slots that depend only on the option record: values, default,
// type, group or mode counter and the structure receiving the value.
void fill_option_details(const argwright_option &opt,
                         const std::string &parser_name,
                         generic_option_gen_class &option) {
  const std::string &var = field_helpers::var_of(opt);
  field_helpers::assign_values_array_name(option.possible_values, parser_name,
                                          opt);
  if (opt.default_value) {
    option.default_value_text.clear();
    field_helpers::append_default_text(option.default_value_text, opt);
  } else {
    option.default_value_text = "0";
  }
  option.arg_type_constant = arg_type_info(opt.arg_type).constant;
  option.option_has_group = opt.group_name.has_value();
  if (option.option_has_group)
    field_helpers::assign_canonized(option.counter_name, *opt.group_name);
  option.option_has_mode = opt.mode_name.has_value();
  if (option.option_has_mode)
    field_helpers::assign_canonized(option.counter_name, *opt.mode_name);
  option.option_has_type = opt.arg_type != ARG_NO;
  // Only multiple options collect their values in a list first.
  option.is_multiple = opt.multiple;
  if (opt.multiple) option.structure.assign(var).append("_list");
}

// The options the parser can handle itself: the help options print a help
// text, the version option the version text, and each then exits.
struct AutomaticOption {
  std::string_view long_name;
  bool is_help;
  const char *own_letter;  // its letter in a case left to the caller, if any
  const char *comment;     // the comment of that case
};

const AutomaticOption automatic_options[] = {
    {"help", true, "h", "Print help and exit"},
    {"full-help", true, nullptr,
     "Print help, including hidden options, and exit"},
    {"detailed-help", true, nullptr,
     "Print help, including all details and hidden options, and exit"},
    {"version", false, "V", "Print version and exit"},
};

const AutomaticOption *automatic_option(const OptText &long_name) {
  if (!long_name) return nullptr;
  const std::string_view name = *long_name;
  for (const AutomaticOption &automatic : automatic_options)
    if (name == automatic.long_name) return &automatic;
  return nullptr;
}

}  // namespace

bool CmdlineParserCreator::prints_and_exits(
    const argwright_option &opt) const {
  const AutomaticOption *automatic = automatic_option(opt.long_name);
  if (!automatic) return false;
  if (automatic->is_help) return !no_help && !no_handle_help;
  return !no_version && !no_handle_version;
}

namespace {

// The case that prints the help or version text and exits, labelled with
// the option's value.
void write_automatic_case(const AutomaticOption &automatic,
                          const std::string &case_label,
                          const std::string &parser_name,
                          std::ostream &stream, unsigned indent) {
  if (automatic.is_help) {
    handle_help_gen_class help;
    help.parser_name = parser_name;
    help.case_label = case_label;
    help.full_help = automatic.long_name == "full-help";
    help.detailed_help = automatic.long_name == "detailed-help";
    help.generate_handle_help(stream, indent);
  } else {
    handle_version_gen_class version;
    version.parser_name = parser_name;
    version.case_label = case_label;
    version.generate_handle_version(stream, indent);
  }
}

}  // namespace

void CmdlineParserCreator::generate_long_option_struct(std::ostream &stream,
                                                       unsigned indent) {
  const std::string blanks(indent, ' ');
  long_option_gen_class entry;
  unsigned long_only_seen = 0;
  for (const auto &opt : model_.options) {
    entry.long_name = text_of(opt->long_name);
    entry.argument_mode = argument_mode(*opt);
    assign_option_value(entry.option_value, *opt, long_only_seen);
    stream << blanks;
    entry.generate_long_option(stream, 0);
  }
}

// The configuration-file reader's table of names: every long name, with
// its short letter (0 for none) and its argument mode as in the long
// options table.
void CmdlineParserCreator::generate_config_file_names(std::ostream &stream,
                                                      unsigned indent) {
  std::string line;
  std::string letter;
  for (const auto &opt : model_.options) {
    line.assign(indent, ' ').append("{ \"");
    line.append(text_of(opt->long_name)).append("\", ");
    if (opt->short_name) {
      assign_char_literal_body(letter, opt->short_name);
      line.append(1, '\'').append(letter).append(1, '\'');
    } else {
      line += '0';
    }
    line.append(", ").append(argument_mode(*opt)).append(" },\n");
    stream << line;
  }
}

std::string CmdlineParserCreator::generate_getopt_string() const {
  std::string result;
  for (const auto &opt : model_.options) {
    if (!opt->short_name) continue;
    append_string_literal_body(result, opt->short_name);
    if (takes_argument(*opt)) result += ":";
    if (opt->arg_optional) result += ":";
  }
  return result;
}

void CmdlineParserCreator::generate_handle_option(std::ostream &stream,
                                                  unsigned indent) {
  handle_options(stream, indent, true);
}

void CmdlineParserCreator::generate_handle_no_short_option(
    std::ostream &stream, unsigned indent) {
  handle_options(stream, indent, false);
}

namespace {

// What the case of a help or version option that the caller handles ends
// with, after list_free, the release of the temporary lists of multiple
// options: the parse stops at once, and the included getopt_long puts the
// arguments in order first.
std::string caller_ending(std::string list_free, bool include_getopt,
                          const std::string &parser_name) {
  if (include_getopt)
    list_free += "finish_scan (argv, &custom_getopt_state);\n";
  list_free.append(parser_name).append("_free (&local_args_info);\nreturn 0;");
  return list_free;
}

}  // namespace

void CmdlineParserCreator::handle_options(std::ostream &stream,
                                          unsigned indent, bool with_short) {
  const std::string blanks(indent, ' ');
  std::string caller_ends;  // built when the first option needs it
  generic_option_gen_class option;
  option.last_wins = last_wins;
  handle_question_mark = true;
  // The long-only options are numbered in the order of the table.
  unsigned long_only_seen = 0;

  for (const auto &opt : model_.options) {
    if (opt->short_name == '?') handle_question_mark = false;
    if (with_short != (opt->short_name != 0)) continue;
    stream << blanks;

    assign_option_value(option.case_label, *opt, long_only_seen);
    field_helpers::assign_comment_body(option.option_comment,
                                       text_of(opt->description));
    option.long_option = text_of(opt->long_name);
    if (opt->short_name)
      assign_char_literal_body(option.short_option, opt->short_name);
    else
      option.short_option = "-";
    option.option_var_name = field_helpers::var_of(*opt);
    option.final_instructions.clear();

    const AutomaticOption *automatic = automatic_option(opt->long_name);
    if (automatic && !(automatic->is_help ? no_help : no_version)) {
      if (prints_and_exits(*opt)) {
        write_automatic_case(*automatic, option.case_label, parser_name_,
                             stream, indent);
        stream << "\n\n";
        continue;
      }
      // The caller handles the option: its case states what the option
      // does and ends the parse.
      if (automatic->own_letter) option.short_option = automatic->own_letter;
      option.option_comment = automatic->comment;
      if (caller_ends.empty()) {
        fragment_writer::TextSink list_free;
        generate_list_free(list_free.stream(), 0);
        caller_ends = caller_ending(std::move(list_free.text()),
                                    include_getopt, parser_name_);
      }
      option.final_instructions = caller_ends;
    }

    fill_option_details(*opt, parser_name_, option);
    option.generate_generic_option(stream, indent);
    stream << "\n";
  }
}
