// What argwright's own options ask of the generator: the names of the
// parser, its structure and files, what the parser handles itself and
// which optional parts it gets.  The defaults are the tool's.
#ifndef ARGWRIGHT_GENERATOR_SETTINGS_H
#define ARGWRIGHT_GENERATOR_SETTINGS_H

#include <optional>
#include <string>

struct GeneratorSettings {
  std::string function_name = "cmdline_parser";
  std::string struct_name = "argwright_args_info";
  std::optional<std::string> unamed;  // name of the non-option arguments
  std::string filename = "cmdline";
  std::string header_ext = "h";
  std::string c_ext = "c";
  bool long_help = false;
  bool no_handle_help = false;
  bool no_help = false;
  bool no_handle_version = false;
  bool no_version = false;
  bool no_handle_error = false;
  bool strict_hidden = false;
  bool conf_parser = false;
  bool string_parser = false;
  bool gen_version = true;
  bool include_getopt = false;
  bool no_options = false;  // the spec file declares no option
  std::string command_line;
  std::string output_dir;
  std::string header_output_dir;
  std::string src_output_dir;
  std::string show_required;  // text after required options in the help
  std::optional<int> usage_status;  // exit status of a failed parse
  bool helpful_errors = false;  // messages that name options and suggest
  bool last_wins = false;  // a repeated single option takes the new value
  // texts shown go through gettext: the text domain, empty for the package
  std::optional<std::string> gettext_domain;
};

#endif
