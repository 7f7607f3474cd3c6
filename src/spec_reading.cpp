/*
 * Parses option words, handed over as a list or taken from the spec's args statement, into an
 * options struct, and copies from such a struct what model completion takes. The state getopt_long
 * leaves in optind and optopt tells which word failed or was left over, so it must be read before
 * another parse.
 */
#include "spec_reading.h"

#include <cstdio>
#include <optional>

#include <getopt.h>

#include "model.h"
#include "registration.h"
#include "spec/errors.h"
#include "tool_notes.h"
#include "tool_words.h"

// After an unknown or ambiguous long option getopt_long leaves optopt 0
// and optind just past the option (the words before it may have been
// reordered, the option itself has not moved).
void note_failed_tool_option(const char *program,
                             const std::vector<std::string> &words) {
  // The lower bound of 2 keeps optind - 1 from reaching the program name: for {"argwright",
  // "--inptu"} optind is 2 and words[1] is looked up. A nonzero optopt means the error is about a
  // short option or a long one that was recognized, so there is no name to suggest.
  if (optopt != 0 || optind < 2 || optind > static_cast<int>(words.size()))
    return;
  std::optional<std::string> note = tool_option_suggestion(
      words[optind - 1], long_options_in_help(argwright_args_info_detailed_help));
  if (note) std::fprintf(stderr, "%s: note: %s\n", program, note->c_str());
}

namespace {

bool args_failed() {
  std::fprintf(stderr, "Error in the args specification of the input_file.\n");
  return false;
}

}  // namespace

bool apply_tool_options(const std::vector<std::string> &words,
                        struct argwright_args_info &options) {
  std::vector<std::string> parsed = {"argwright"};
  parsed.insert(parsed.end(), words.begin(), words.end());
  std::vector<char *> argv = argv_of(parsed);
  return cmdline_parser2(static_cast<int>(parsed.size()), argv.data(),
                         &options, 0, 0, 0) == 0;
}

bool apply_args_statement(struct argwright_args_info &options) {
  if (!argwright_model.current_args) return true;
  const int line = argwright_model.current_args_line;
  std::optional<std::vector<std::string>> words =
      args_words("argwright", *argwright_model.current_args);
  if (!words) {
    yyerror_at(line, "unterminated quote in the args string");
    return args_failed();
  }
  // The word list is moved from here and must not be read afterwards.
  std::vector<std::string> spelled = with_unamed_opts_spelling(
      std::move(*words), options_in_help(argwright_args_info_detailed_help));
  std::vector<char *> argv = argv_of(spelled);
  const int argc = static_cast<int>(spelled.size());
  if (cmdline_parser2(argc, argv.data(), &options, 1, 0, 0) != 0) {
    // The note takes argv, not spelled, because getopt_long may have reordered argv and optind
    // counts in that order. The last element, the null that closes argv, is no word and is left
    // out.
    note_failed_tool_option(
        "argwright", std::vector<std::string>(argv.begin(), argv.end() - 1));
    return args_failed();
  }
  // The parser moves the words that are no options to the end.
  if (optind < argc) {
    yyerror_at(line, std::string("unexpected argument '") + argv[optind] +
                         "' in the args string: it holds argwright options "
                         "only");
    return args_failed();
  }
  return true;
}

namespace {

// Tests the count as well as the pointer, so a value held without its option having been given
// yields nullopt.
OptText given_text(unsigned int given, const char *value) {
  if (!given || !value) return std::nullopt;
  return std::string(value);
}

}  // namespace

ToolSwitches tool_switches(const struct argwright_args_info &options) {
  ToolSwitches switches;
  switches.no_help = options.no_help_given != 0;
  switches.no_version = options.no_version_given != 0;
  switches.default_optional = options.default_optional_given != 0;
  switches.strict_hidden = options.strict_hidden_given != 0;
  switches.set_package =
      given_text(options.set_package_given, options.set_package_arg);
  switches.set_version =
      given_text(options.set_version_given, options.set_version_arg);
  return switches;
}
