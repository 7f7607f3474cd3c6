// argwright's entry point: reads the tool options and the spec file,
// completes the option model and either writes the parser files or prints
// what the generated parser would print for --help or --version.
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <getopt.h>

#include "cmdline.h"
#include "frontend.h"
#include "generated_names.h"
#include "generator/creator.h"
#include "model.h"
#include "names.h"
#include "registration.h"
#include "spec/grammar.h"
#include "spec_input.h"
#include "spec_reading.h"
#include "tool_notes.h"
#include "tool_words.h"

namespace {

struct argwright_args_info args_info;

OptText given_text(unsigned int given, const char *value) {
  if (!given || !value) return std::nullopt;
  return std::string(value);
}

std::string text_or_empty(const OptText &text) { return text.value_or(""); }

int release_and_fail() {
  argwright_free();
  return 1;
}

// Steps that end the run before the spec file is read: the tool's own help
// and version.  Returns true when one of them was answered (its output is
// still to be closed).
bool answer_tool_request() {
  if (args_info.help_given) {
    cmdline_parser_print_help();
    print_reportbugs();
  } else if (args_info.detailed_help_given) {
    cmdline_parser_print_detailed_help();
    print_reportbugs();
  } else if (args_info.version_given) {
    cmdline_parser_print_version();
    print_copyright();
  } else {
    return false;
  }
  return true;
}

void note_help_and_version_switches() {
  argwright_model.no_help_given = args_info.no_help_given != 0;
  argwright_model.no_version_given = args_info.no_version_given != 0;
}

bool open_input() {
  return open_spec_input("argwright",
                         args_info.input_given ? args_info.input_arg : nullptr);
}

std::unique_ptr<CmdlineParserCreator> make_creator(
    bool no_options, const std::string &command_line) {
  const auto &a = args_info;
  GeneratorSettings s;
  s.function_name = a.func_name_arg;
  s.struct_name = a.arg_struct_name_arg;
  s.unamed = given_text(a.unamed_opts_given, a.unamed_opts_arg);
  s.filename = a.file_name_arg;
  s.header_ext = a.header_extension_arg;
  s.c_ext = a.c_extension_arg;
  s.long_help = a.long_help_given != 0;
  s.no_handle_help = a.no_handle_help_given != 0;
  s.no_help = a.no_help_given != 0;
  s.no_handle_version = a.no_handle_version_given != 0;
  s.no_version = a.no_version_given != 0;
  s.no_handle_error = a.no_handle_error_given != 0;
  s.strict_hidden = a.strict_hidden_given != 0;
  s.conf_parser = a.conf_parser_given != 0;
  s.string_parser = a.string_parser_given != 0;
  s.gen_version = a.gen_version_flag != 0;
  s.include_getopt = a.include_getopt_given != 0;
  s.no_options = no_options;
  s.command_line = command_line;
  s.output_dir = text_or_empty(given_text(a.output_dir_given, a.output_dir_arg));
  s.header_output_dir = text_or_empty(
      given_text(a.header_output_dir_given, a.header_output_dir_arg));
  s.src_output_dir =
      text_or_empty(given_text(a.src_output_dir_given, a.src_output_dir_arg));
  s.show_required =
      text_or_empty(given_text(a.show_required_given, a.show_required_arg));
  if (a.usage_status_given) s.usage_status = a.usage_status_arg;
  s.helpful_errors = a.helpful_errors_given != 0;
  s.last_wins = a.last_wins_given != 0;
  if (a.gettext_given)
    s.gettext_domain = text_or_empty(given_text(a.gettext_given, a.gettext_arg));
  return std::make_unique<CmdlineParserCreator>(s, argwright_model);
}

bool print_mode_requested() {
  return args_info.show_version_given || args_info.show_help_given ||
         args_info.show_full_help_given || args_info.show_detailed_help_given;
}

bool check_print_mode_texts() {
  if (!print_mode_requested()) return true;
  if (!argwright_model.package) {
    std::fprintf(stderr,
                 "package not defined; please specify it with --set-package\n");
    return false;
  }
  if (!argwright_model.version) {
    std::fprintf(stderr,
                 "version not defined; please specify it with --set-version\n");
    return false;
  }
  return true;
}

// The help as the generated parser prints it, with the package and version
// line in place of its version block.
void show_help(const CmdlineParserCreator &creator) {
  std::cout << version_line(*argwright_model.package, *argwright_model.version)
            << "\n";
  const std::string purpose = compiled_text(creator.generate_purpose());
  if (!purpose.empty()) std::cout << "\n" << purpose << "\n";
  std::cout << "\n"
            << compiled_text("Usage: " + creator.generate_usage_string())
            << "\n\n";
  const std::string description =
      compiled_text(creator.generate_description());
  if (!description.empty()) std::cout << description << "\n\n";
  for (const std::string &line : creator.generate_help_option_list(
           args_info.show_full_help_given != 0,
           args_info.show_detailed_help_given != 0))
    std::cout << compiled_text(line) << "\n";
}

// The generated files declare names made of the name options: each must
// give C identifiers that nothing else in those files declares.
bool check_generated_names() {
  const auto &a = args_info;
  const GeneratedNameOptions names{a.func_name_arg, a.arg_struct_name_arg,
                                   a.file_name_arg, a.header_extension_arg,
                                   a.c_extension_arg};
  const std::vector<NameOptionProblem> problems =
      name_option_problems(names, argwright_model);
  for (const NameOptionProblem &problem : problems) {
    std::fprintf(stderr, "argwright: %s: %s\n", problem.option.c_str(),
                 problem.message.c_str());
    for (const std::string &note : problem.notes)
      std::fprintf(stderr, "argwright: note: %s\n", note.c_str());
  }
  return problems.empty();
}

// A failed parse must still end with a failure status that the shell
// does not reserve for itself.
bool check_usage_status() {
  if (!args_info.usage_status_given ||
      (args_info.usage_status_arg >= 1 && args_info.usage_status_arg <= 125))
    return true;
  std::fprintf(stderr,
               "argwright: --usage-status: not an exit status from 1 to 125: "
               "'%s'\n",
               args_info.usage_status_orig);
  return false;
}

// A text domain names the catalogue files: letters, digits, '-', '_'
// and '.', and it goes into the generated source as a literal.
bool check_gettext_domain() {
  if (!args_info.gettext_given || !args_info.gettext_arg) return true;
  const std::string domain = args_info.gettext_arg;
  const bool valid =
      !domain.empty() &&
      domain.find_first_not_of("abcdefghijklmnopqrstuvwxyz"
                               "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                               "0123456789-_.") == std::string::npos;
  if (valid) return true;
  std::fprintf(stderr,
               "argwright: --gettext: not a text domain (letters, digits, "
               "'-', '_' and '.'): '%s'\n",
               args_info.gettext_arg);
  return false;
}

// Standard output must have been written and closed without error.
bool close_standard_output() {
  std::cout.flush();
  const bool written = !std::cout.fail() && std::fflush(stdout) == 0 &&
                       !std::ferror(stdout);
  if (std::fclose(stdout) == 0 && written) return true;
  std::fprintf(stderr, "argwright: error writing standard output\n");
  return false;
}

// Prints the chosen preview, or generates the files; false on failure.
bool produce_output(CmdlineParserCreator &creator) {
  if (args_info.show_version_given) {
    std::cout << version_line(*argwright_model.package,
                              *argwright_model.version)
              << "\n";
  } else if (args_info.show_help_given || args_info.show_full_help_given ||
             args_info.show_detailed_help_given) {
    show_help(creator);
  } else {
    return check_generated_names() && creator.generate() == 0;
  }
  return close_standard_output();
}

int run(int argc, char **given_argv) {
  // The parser reads the words with the option's own spelling of
  // --unnamed-opts; the generated files record the command line as given.
  std::vector<std::string> words = with_unamed_opts_spelling(
      std::vector<std::string>(given_argv, given_argv + argc),
      options_in_help(argwright_args_info_detailed_help));
  std::vector<char *> parsed_argv = argv_of(words);
  char **argv = parsed_argv.data();
  if (cmdline_parser(argc, argv, &args_info) != 0) {
    note_failed_tool_option(argv[0], std::vector<std::string>(argv, argv + argc));
    return fail_with_help_hint("argwright");
  }
  // The parser stops at the tool's own help or version option, so only
  // after those is the rest of the command line known to be read.
  if (answer_tool_request()) return close_standard_output() ? 0 : 1;
  if (reject_stray_argument(argc, argv)) return fail_with_help_hint("argwright");
  if (!open_input()) return 1;
  note_help_and_version_switches();
  if (parse_spec(argwright_model) != 0) return release_and_fail();

  const bool no_options = argwright_model.options.empty();
  if (!apply_args_statement(args_info)) return 1;
  if (!complete_model(argwright_model, tool_switches(args_info)))
    return release_and_fail();

  const std::string command_line =
      command_line_text(argc, given_argv, argwright_model.current_args);
  std::unique_ptr<CmdlineParserCreator> creator =
      make_creator(no_options, command_line);
  if (!check_print_mode_texts() || !check_usage_status() ||
      !check_gettext_domain())
    return release_and_fail();
  if (!produce_output(*creator)) return release_and_fail();
  argwright_free();
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  try {
    return run(argc, argv);
  } catch (const std::logic_error &error) {
    std::fflush(stdout);
    std::fprintf(stderr, "argwright: bug found in %s!!\n", error.what());
    return 1;
  }
}
