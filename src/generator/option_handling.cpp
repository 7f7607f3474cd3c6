// The code the generated parser runs when getopt_long reports an option:
// the long_options table, the short-option string and the parsing cases.
#include <sstream>

#include "generator/c_text.h"
#include "generator/creator.h"
#include "generator/field_helpers.h"
#include "names.h"
#include "skels/generic_option_gen_class.h"
#include "skels/handle_help_gen_class.h"
#include "skels/handle_version_gen_class.h"
#include "skels/long_option_gen_class.h"

namespace {

using field_helpers::takes_argument;

// The short letter as the body of a C character literal.
std::string char_literal_body(char letter) {
  if (letter == '\'' || letter == '\\') return std::string("\\") + letter;
  return std::string(1, letter);
}

// The short letter as part of the body of a C string literal.
std::string string_literal_body(char letter) {
  if (letter == '"' || letter == '\\') return std::string("\\") + letter;
  return std::string(1, letter);
}

std::string long_name_of(const argwright_option &opt) {
  return opt.long_name.value_or("");
}

// The slots that depend only on the option record: values, default,
// type, group or mode counter and the structure receiving the value.
void fill_option_details(const argwright_option &opt,
                         const std::string &parser_name,
                         generic_option_gen_class &option) {
  const std::string &var = field_helpers::var_of(opt);
  option.possible_values = field_helpers::values_array_name(parser_name, opt);
  option.default_value_text =
      opt.default_value ? "\"" + c_literal_body(*opt.default_value) + "\""
                        : "0";
  field_helpers::check_type(opt);
  option.arg_type_constant = arg_type_constants[opt.arg_type];
  option.option_has_group = opt.group_name.has_value();
  if (option.option_has_group) option.counter_name = canonize_name(*opt.group_name);
  option.option_has_mode = opt.mode_name.has_value();
  if (option.option_has_mode) option.counter_name = canonize_name(*opt.mode_name);
  option.option_has_type = opt.arg_type != ARG_NO;
  option.is_multiple = opt.multiple;
  option.structure = opt.multiple ? var + "_list" : "args_info";
}

// The options the parser can handle itself: the help options print a help
// text, the version option the version text, and each then exits.
struct AutomaticOption {
  const char *long_name;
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

const AutomaticOption *automatic_option(const std::string &long_name) {
  for (const AutomaticOption &automatic : automatic_options)
    if (long_name == automatic.long_name) return &automatic;
  return nullptr;
}

}  // namespace

bool CmdlineParserCreator::prints_and_exits(
    const argwright_option &opt) const {
  const AutomaticOption *automatic = automatic_option(long_name_of(opt));
  if (!automatic) return false;
  if (automatic->is_help) return !no_help && !no_handle_help;
  return !no_version && !no_handle_version;
}

namespace {

// The case that prints the help or version text and exits: a case label
// for an option with a short letter, else a test of the long name.
void write_automatic_case(const AutomaticOption &automatic,
                          const argwright_option &opt,
                          const std::string &parser_name,
                          std::ostream &stream, unsigned indent) {
  const bool short_opt = opt.short_name != 0;
  const std::string letter = short_opt ? char_literal_body(opt.short_name) : "";
  if (automatic.is_help) {
    handle_help_gen_class help;
    help.parser_name = parser_name;
    help.short_option = letter;
    help.full_help = automatic.long_name == std::string("full-help");
    help.detailed_help = automatic.long_name == std::string("detailed-help");
    help.short_opt = short_opt;
    help.generate_handle_help(stream, indent);
  } else {
    handle_version_gen_class version;
    version.parser_name = parser_name;
    version.short_opt = short_opt;
    version.generate_handle_version(stream, indent);
  }
}

}  // namespace

void CmdlineParserCreator::generate_long_option_struct(std::ostream &stream,
                                                       unsigned indent) {
  const std::string blanks(indent, ' ');
  long_option_gen_class entry;
  for (const auto &opt : model_.options) {
    entry.long_name = long_name_of(*opt);
    entry.argument_mode =
        takes_argument(*opt) ? (opt->arg_optional ? "2" : "1") : "0";
    entry.has_short_letter = opt->short_name != 0;
    entry.short_letter =
        opt->short_name ? char_literal_body(opt->short_name) : "";
    stream << blanks;
    entry.generate_long_option(stream, 0);
  }
}

// The configuration-file reader's table of names: every long name, with
// the short letter of an option that takes an argument (0 otherwise).
void CmdlineParserCreator::generate_config_file_names(std::ostream &stream,
                                                      unsigned indent) {
  const std::string blanks(indent, ' ');
  for (const auto &opt : model_.options) {
    stream << blanks << "{ \"" << long_name_of(*opt) << "\", ";
    if (opt->short_name && takes_argument(*opt))
      stream << "'" << char_literal_body(opt->short_name) << "'";
    else
      stream << "0";
    stream << " },\n";
  }
}

std::string CmdlineParserCreator::generate_getopt_string() const {
  std::string result;
  for (const auto &opt : model_.options) {
    if (!opt->short_name) continue;
    result += string_literal_body(opt->short_name);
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

void CmdlineParserCreator::handle_options(std::ostream &stream,
                                          unsigned indent, bool with_short) {
  const std::string blanks(indent, ' ');
  // Help and version options that the caller handles end the parse at
  // once: the temporary lists of multiple options are released first.
  std::ostringstream list_free_text;
  generate_list_free(list_free_text, 0);
  // The included getopt_long then also puts the arguments in order.
  const std::string finish_getopt =
      include_getopt ? "finish_scan (argv, &custom_getopt_state);\n" : "";
  const std::string early_return = list_free_text.str() + finish_getopt +
                                   parser_name_ +
                                   "_free (&local_args_info);\nreturn 0;";
  generic_option_gen_class option;
  option.has_short_option = with_short;
  handle_question_mark = true;
  bool first = true;
  // Whether anything went under "case 0", so that it ends with a break
  // instead of falling through into the next label.
  bool wrote_long_only = false;

  for (const auto &opt : model_.options) {
    if (opt->short_name == '?') handle_question_mark = false;
    if (with_short != (opt->short_name != 0)) continue;
    if (with_short || first) stream << blanks;

    const std::string long_name = long_name_of(*opt);
    option.option_comment = c_comment_body(opt->description.value_or(""));
    option.long_option = long_name;
    option.short_option =
        opt->short_name ? char_literal_body(opt->short_name) : "-";
    option.option_var_name = field_helpers::var_of(*opt);
    option.final_instructions.clear();

    const AutomaticOption *automatic = automatic_option(long_name);
    if (automatic && !(automatic->is_help ? no_help : no_version)) {
      if (prints_and_exits(*opt)) {
        write_automatic_case(*automatic, *opt, parser_name_, stream, indent);
        stream << "\n\n";
        wrote_long_only = wrote_long_only || !with_short;
        continue;
      }
      // The caller handles the option: its case states what the option
      // does and ends the parse.
      if (automatic->own_letter) option.short_option = automatic->own_letter;
      option.option_comment = automatic->comment;
      option.final_instructions = early_return;
    }

    fill_option_details(*opt, parser_name_, option);
    option.generate_generic_option(stream, indent);
    if (with_short) stream << "\n";
    wrote_long_only = wrote_long_only || !with_short;
    if (!with_short && first) {
      option.else_prefix = "else ";
      first = false;
    }
  }

  if (!with_short && wrote_long_only) {
    generateBreak(stream, indent);
    stream << "\n";
  }
}
