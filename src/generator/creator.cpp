/*
 * Turns the tool settings and the option model into the slots and flags of two templates, then
 * writes a C header and a C source from them. The constructor fixes the names first, then the
 * slots both files share, then those of each file. generate() writes the header and, only if that
 * succeeds, the source; each goes through a PendingOutputFile that is committed last. While a
 * template is written, it calls back hooks of this class, which read the same slots and model. The
 * usage and getopt strings are not settled at construction but just before the source is written.
 */
#include "generator/creator.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

#include "generator/c_text.h"
#include "generator/internal_error.h"
#include "names.h"
#include "skels/custom_getopt_gen_gen_class.h"
#include "skels/exit_failure_gen_class.h"
#include "skels/trace.h"

namespace {

// Gives a C expression, not plain text: a present value becomes an escaped literal with its
// quotes, while the fallback is inserted bare. A missing package thus yields the macro name
// PACKAGE for the C compiler to expand.
std::string quoted(const OptText &text, const char *fallback) {
  return text ? "\"" + c_literal_body(*text) + "\"" : fallback;
}

// Whether the parse function needs a default value holder: only typed
// multiple options store their default through it.
bool has_typed_multiple_options_with_default(const OptionList &options) {
  for (const auto &opt : options)
    if (opt->multiple && opt->arg_type != ARG_NO && opt->default_value)
      return true;
  return false;
}

// Directory prefix chosen for one output file.
std::string output_path(const std::string &specific, const std::string &common,
                        const std::string &file) {
  // The directory of the one file kind beats the common one, and they are never joined: with
  // specific "src", common "out" and file "cmd.c" the path is "src/cmd.c". With both empty the
  // name is used alone, since a leading slash would point to the root.
  if (!specific.empty()) return specific + "/" + file;
  if (!common.empty()) return common + "/" + file;
  return file;
}

// check_modes is called once per pair of modes that have options.
bool modes_can_conflict(const OptionList &options) {
  // The set counts distinct names, so three options in one mode give size 1 and form no pair,
  // while options in two modes give size 2.
  std::set<std::string> modes;
  for (const auto &opt : options)
    if (opt->mode_name) modes.insert(*opt->mode_name);
  return modes.size() >= 2;
}

}  // namespace

CmdlineParserCreator::CmdlineParserCreator(const GeneratorSettings &s,
                                           const Model &model)
    : output_base_name(s.filename),
      args_info_name(s.struct_name),
      output_dir(s.output_dir),
      header_output_dir(s.header_output_dir),
      src_output_dir(s.src_output_dir),
      unamed_options(s.unamed),
      show_required_string(s.show_required),
      long_help(s.long_help),
      no_handle_help(s.no_handle_help),
      no_help(s.no_help),
      no_handle_version(s.no_handle_version),
      no_version(s.no_version),
      no_handle_error(s.no_handle_error),
      strict_hidden(s.strict_hidden),
      gen_version(s.gen_version),
      model_(model) {
  // The order matters: the fill functions read parser_name_, and fill_source_slots uses
  // package_var_name, which fill_shared_slots sets.
  parser_name_ = canonize_identifier(s.function_name);
  c_filename = create_filename(s.filename, s.c_ext);
  header_filename = create_filename(s.filename, s.header_ext);
  fill_shared_slots(s);
  fill_header_slots(s);
  fill_source_slots(s);
}

// The braces fill GeneratorSettings by position. Many neighbouring fields are bool or string, so a
// changed order in the struct could compile and still swap settings. The last four values have no
// parameter here and stay off or absent. The temporary lives only until the other constructor
// returns, so the creator must copy what it keeps.
CmdlineParserCreator::CmdlineParserCreator(
    const std::string &function_name, const std::string &struct_name,
    const std::optional<std::string> &unamed_options_name,
    const std::string &filename, const std::string &header_ext,
    const std::string &c_ext, bool long_help_, bool no_handle_help_,
    bool no_help_, bool no_handle_version_, bool no_version_,
    bool no_handle_error_, bool strict_hidden_, bool conf_parser_,
    bool string_parser_, bool gen_version_, bool include_getopt_,
    bool no_options, const std::string &command_line_,
    const std::string &output_dir_, const std::string &header_output_dir_,
    const std::string &src_output_dir_,
    const std::string &show_required_string_)
    : CmdlineParserCreator(GeneratorSettings{
          function_name, struct_name, unamed_options_name, filename,
          header_ext, c_ext, long_help_, no_handle_help_, no_help_,
          no_handle_version_, no_version_, no_handle_error_, strict_hidden_,
          conf_parser_, string_parser_, gen_version_, include_getopt_,
          no_options, command_line_, output_dir_, header_output_dir_,
          src_output_dir_, show_required_string_, std::nullopt, false,
          false, std::nullopt},
          argwright_model) {}

// The slots the header and the source share (parser_file_gen_slots).
void CmdlineParserCreator::fill_shared_slots(const GeneratorSettings &s) {
  args_info = s.struct_name;
  parser_name = parser_name_;
  package_var_name = to_upper(parser_name_) + "_PACKAGE";
  version_var_name = to_upper(parser_name_) + "_VERSION";
  header_file_ext = s.header_ext;
  generator_version =
      gen_version ? std::string("version ") + ARGWRIGHT_VERSION_TEXT : "";
  conf_parser = s.conf_parser;
  string_parser = s.string_parser;
  // A full-help or detailed-help option handled here calls its print
  // function, so the text it prints exists even when nothing is hidden or
  // detailed.
  has_details = has_options_with_details(model_, strict_hidden) ||
                prints_own_help("detailed-help");
  // Strict hiding suppresses only the first condition; a full-help option that the parser answers
  // itself still turns this on.
  has_hidden = (!strict_hidden && has_hidden_options(model_)) ||
               prints_own_help("full-help");
  copies_full_help = has_hidden && has_details;
  copies_help = has_hidden || has_details;
}

void CmdlineParserCreator::fill_header_slots(const GeneratorSettings &s) {
  // Both base classes have a header_file_name, so each assignment names its base. The header takes
  // the name without its directory, the source slot the name as it was given.
  header_gen_class::header_file_name = strip_path(s.filename);
  include_guard = canonize_identifier(to_upper(strip_path(s.filename)));
  package = quoted(model_.package, "PACKAGE");
  version = quoted(model_.version, "VERSION");
}

// With --gettext the texts shown are wrapped in the translation macros;
// the text domain defaults to the package.
void CmdlineParserCreator::fill_translation_slots(const GeneratorSettings &s) {
  // An absent domain and an empty one differ: absent turns translation off and leaves the slots
  // below untouched, empty turns it on with the default domain.
  gettext = s.gettext_domain.has_value();
  if (!gettext) return;
  // This text, like the next two, opens a parenthesis that tr_end closes, so the opening slots and
  // tr_end must be set together.
  tr = "ARGWRIGHT_GETTEXT (";
  tr_table = "argwright_translate (";
  tr_mark = "ARGWRIGHT_N_ (";
  tr_end = ")";
  // The package macro is written without quotes so that C expands it; a domain given by name
  // becomes a string literal.
  gettext_domain = s.gettext_domain->empty() ? package_var_name
                                             : "\"" + *s.gettext_domain + "\"";
}

void CmdlineParserCreator::fill_source_slots(const GeneratorSettings &s) {
  c_source_gen_class::header_file_name = s.filename;
  // The command line ends up inside a C comment, which an argument holding the closing characters
  // would otherwise end early.
  command_line = c_comment_body(s.command_line);

  // The exit code is a fragment of its own, rendered here once into final_exit. All its slots,
  // usage_status included, must therefore be set before generate_exit_failure runs.
  exit_failure_gen_class exit_failure;
  exit_failure.parser_name = parser_name_;
  exit_failure.handle_error = !no_handle_error;
  exit_failure.helpful_errors = s.helpful_errors;
  helpful_errors = s.helpful_errors;
  last_wins = s.last_wins;
  help_hint = !s.no_help;
  help_hint_option = "--help";
  line_message = s.helpful_errors ? "config_line_message" : "fprintf";
  fill_translation_slots(s);
  exit_failure.usage_status =
      s.usage_status ? std::to_string(*s.usage_status) : "EXIT_FAILURE";
  std::ostringstream final_text;
  exit_failure.generate_exit_failure(final_text, 0);
  final_exit = final_text.str();

  purpose = generate_purpose();
  description = generate_description();
  versiontext = generate_versiontext();

  // Without any declared option (help and version handled here) nothing
  // calls update_arg; the same holds whenever every option is handled
  // without it.
  omit_update_arg =
      (s.no_options && !no_handle_help && !no_handle_version) ||
      !some_option_calls_update_arg();
  include_getopt = s.include_getopt;
  cmd_list = s.conf_parser || s.string_parser;
  handle_unnamed = unamed_options.has_value();
  // argwright_strdup is defined only where something calls it: update_arg,
  // the unnamed arguments or the command-line list.
  strdup_used = (handle_unnamed || cmd_list || !model_.options.empty()) &&
                (!omit_update_arg || handle_unnamed || cmd_list);
  check_possible_values = has_values(model_);
  check_required_options =
      has_required(model_) || has_dependencies(model_) ||
      has_multiple_options(model_);
  // One mode alone needs no check, so two distinct mode names are required as well.
  has_modes =
      has_options_with_mode(model_) && modes_can_conflict(model_.options);
  has_typed_options = has_options_with_type(model_);
  multiple_options = has_multiple_options(model_);
  multiple_options_all_string = has_multiple_options_all_string(model_);
  multiple_options_string = has_multiple_options_string(model_);
  multiple_options_with_default =
      has_typed_multiple_options_with_default(model_.options);
  multiple_options_with_type = has_multiple_options_with_type(model_);
  no_package = !model_.package.has_value();
  version_from_build = !model_.version.has_value();
  handles_printing = prints_and_exits_for_some_option();
  set_has_arg_types();
}

// update_arg stores single options and each value of a typed multiple
// option; a parser without such options must not carry it unused.
bool CmdlineParserCreator::some_option_calls_update_arg() const {
  for (const auto &opt : model_.options) {
    // A multiple option counts only if it is typed, whereas a single one counts even without an
    // argument, unless it prints and exits. A model with just an untyped multiple option and a
    // handled help option gives false.
    if (opt->multiple ? opt->arg_type != ARG_NO : !prints_and_exits(*opt))
      return true;
  }
  return false;
}

// Whether the parser prints the help or the version for some option and
// exits.
bool CmdlineParserCreator::prints_and_exits_for_some_option() const {
  for (const auto &opt : model_.options)
    if (prints_and_exits(*opt)) return true;
  return false;
}

// Whether the parser's own code prints the help of a spec-file option with
// this long name (one that takes the place of an automatic help option).
bool CmdlineParserCreator::prints_own_help(const char *long_name) const {
  // The first option with this name decides, and a model without one gives false.
  for (const auto &opt : model_.options)
    if (opt->long_name == long_name) return prints_and_exits(*opt);
  return false;
}

void CmdlineParserCreator::set_has_arg_types() {
  // The table is indexed by the ArgType value, so it must follow the order of that enumeration.
  // Entry 0 is null, which is why the reset starts at 1 and ARG_NO options are passed over. If
  // kArgTypeCount grew without a new entry here, the last pointer would be null and the reset
  // would write through it.
  bool *flags[kArgTypeCount] = {
      nullptr,           &has_arg_flag,   &has_arg_string,
      &has_arg_int,      &has_arg_short,  &has_arg_long,
      &has_arg_float,    &has_arg_double, &has_arg_longdouble,
      &has_arg_longlong, &has_arg_enum};
  // Clearing first makes a repeated call give the same flags instead of adding to the earlier
  // ones.
  for (size_t i = 1; i < kArgTypeCount; ++i) *flags[i] = false;
  for (const auto &opt : model_.options)
    if (opt->arg_type != ARG_NO)
      *flags[static_cast<size_t>(opt->arg_type)] = true;
}

int CmdlineParserCreator::generate() {
  // The header step also rejects a model without options, a check that generate_source does not
  // repeat. If the source fails afterwards, the header is already committed.
  int head_result = generate_header_file();
  if (head_result) return head_result;
  return generate_source();
}

int CmdlineParserCreator::generate_header_file() {
  // Tested before the output file is opened, so a refused model creates no header.
  if (model_.options.empty()) {
    std::fprintf(stderr, "argwright: none option given\n");
    return 1;
  }
  std::string path =
      output_path(header_output_dir, output_dir, header_filename);
  PendingOutputFile file(path);
  std::ostream *stream = file.open();
  if (!stream) return 1;
  {
    // The inner block destroys the trace session before commit, while the stream it was given is
    // still in use.
    skels::trace::Session trace(*stream);
    generate_header(*stream, 0);
  }
  return file.commit() ? 0 : 1;
}

int CmdlineParserCreator::generate_source() {
  // Both strings must be in place before generate_c_source runs, because the constructor leaves
  // them unset.
  usage_string = generate_usage_string();
  getopt_string = generate_getopt_string();
  std::string path = output_path(src_output_dir, output_dir, c_filename);
  PendingOutputFile file(path);
  std::ostream *stream = file.open();
  if (!stream) return 1;
  {
    skels::trace::Session trace(*stream);
    // Raised only around the template run, so that the help arrays, their copies and the help
    // pointers read the same kept entries. Once it is lowered, help_entries builds its lists anew.
    help_entries_kept_ = true;
    generate_c_source(*stream, 0);
    help_entries_kept_ = false;
  }
  return file.commit() ? 0 : 1;
}

void CmdlineParserCreator::generate_custom_getopt(std::ostream &stream,
                                                  unsigned indent) {
  // The fragment has its own slots and sees none of the creator's, so the values settled by
  // fill_source_slots are copied over. tr and tr_end go together, as one opens the parenthesis the
  // other closes.
  custom_getopt_gen_gen_class getopt_text;
  getopt_text.helpful_errors = helpful_errors;
  getopt_text.tr = tr;
  getopt_text.tr_end = tr_end;
  getopt_text.generate_custom_getopt_gen(stream, indent);
}
