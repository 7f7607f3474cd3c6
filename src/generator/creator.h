// CmdlineParserCreator: fills the header and source templates from the tool
// options and the option model, and writes the per-option parts through the
// templates' hooks.  Each concern lives in its own unit:
//   creator.cpp          construction, output files, flags
//   header_fields.cpp    enumerations, structure fields, values arrays
//   help_text.cpp        help, usage, purpose, description, version texts
//   option_handling.cpp  long options table, short string, parsing cases
//   checks.cpp           groups, modes, required options, dependencies
//   multiple.cpp         options given more than once
//   lifecycle.cpp        init, clear, free and dump of the structure
#ifndef ARGWRIGHT_GENERATOR_CREATOR_H
#define ARGWRIGHT_GENERATOR_CREATOR_H

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generator/help_text.h"
#include "generator/settings.h"
#include "model.h"
#include "skels/c_source_gen_class.h"
#include "skels/header_gen_class.h"
#include "skels/print_help_string_gen_class.h"

// One entry of a help array, with the identity of what produced it, so that
// two lists of different completeness can be aligned.
// The arrays that hold texts too long for one literal: the name of each,
// by its prefix and literal body.
using LongTextArrays = std::map<std::string, std::string>;

struct HelpEntry {
  enum Kind {
    SECTION,
    SECTION_DESC,
    GROUP,
    MODE,
    TEXT_BEFORE,
    OPTION_LINE,
    DETAILS,
    TEXT_AFTER
  };
  Kind kind;
  const argwright_option *option;  // the option the entry belongs to
  std::string_view text;           // body of a C string literal
};

// The escaped help texts of one option, the same in every help list.
struct OptionHelpTexts {
  std::optional<std::string_view> line, details, before, after;
};

class CmdlineParserCreator : public header_gen_class,
                             public c_source_gen_class {
 public:
  // The generator writes from model, which must outlive it, and never
  // changes it.
  CmdlineParserCreator(const GeneratorSettings &settings, const Model &model);
  // The same settings one by one, in the order of GeneratorSettings, for
  // the program's model.
  CmdlineParserCreator(const std::string &function_name,
                       const std::string &struct_name,
                       const std::optional<std::string> &unamed_options_name,
                       const std::string &filename,
                       const std::string &header_ext,
                       const std::string &c_ext, bool long_help,
                       bool no_handle_help, bool no_help,
                       bool no_handle_version, bool no_version,
                       bool no_handle_error, bool strict_hidden,
                       bool conf_parser, bool string_parser, bool gen_version,
                       bool include_getopt, bool no_options,
                       const std::string &command_line,
                       const std::string &output_dir,
                       const std::string &header_output_dir,
                       const std::string &src_output_dir,
                       const std::string &show_required_string);

  int generate();
  int generate_header_file();
  int generate_source();

  // Texts (bodies of C string literals), Part of help_text.cpp.
  std::string generate_purpose() const;
  std::string generate_description() const;
  std::string generate_versiontext() const;
  std::string generate_usage_string() const;
  std::vector<HelpEntry> generate_help_entries(bool generate_hidden,
                                               bool generate_details) const;
  // The same, kept while a file is written (the help arrays, their copies
  // and the _help pointers all read them), else built anew.
  const std::vector<HelpEntry> &help_entries(bool generate_hidden,
                                             bool generate_details) const;
  std::vector<std::string> generate_help_option_list(
      bool generate_hidden, bool generate_details) const;
  std::string generate_getopt_string() const;

  // For each option, in model order, the index of its own line in the
  // array that the _help pointers use (detailed if it exists, else full,
  // else plain), or -1 when the option has no line there (hidden under
  // strict hiding).
  std::vector<int> help_line_indexes() const;

  // Whether the parser's own help or version code answers this option
  // (it prints and exits, and never stores anything).
  bool prints_and_exits(const argwright_option &opt) const;

  void set_has_arg_types();

  // header hooks
  void generate_enum_types(std::ostream &stream, unsigned indent) override;
  void generate_group_counters(std::ostream &stream, unsigned indent) override;
  void generate_mode_counters(std::ostream &stream, unsigned indent) override;
  void generate_option_arg(std::ostream &stream, unsigned indent) override;
  void generate_option_given(std::ostream &stream, unsigned indent) override;
  void generate_option_values_decl(std::ostream &stream,
                                   unsigned indent) override;

  // source hooks
  void generate_check_modes(std::ostream &stream, unsigned indent) override;
  void generate_clear_arg(std::ostream &stream, unsigned indent) override;
  void generate_config_file_names(std::ostream &stream,
                                  unsigned indent) override;
  void generate_custom_getopt(std::ostream &stream, unsigned indent) override;
  void generate_detailed_help_option_print(std::ostream &stream,
                                           unsigned indent) override;
  void generate_file_save_loop(std::ostream &stream, unsigned indent) override;
  void generate_free(std::ostream &stream, unsigned indent) override;
  void generate_full_help_option_print(std::ostream &stream,
                                       unsigned indent) override;
  void generate_given_init(std::ostream &stream, unsigned indent) override;
  void generate_handle_dependencies(std::ostream &stream,
                                    unsigned indent) override;
  void generate_handle_group(std::ostream &stream, unsigned indent) override;
  void generate_handle_no_short_option(std::ostream &stream,
                                       unsigned indent) override;
  void generate_handle_option(std::ostream &stream, unsigned indent) override;
  void generate_handle_required(std::ostream &stream,
                                unsigned indent) override;
  void generate_help_option_print(std::ostream &stream,
                                  unsigned indent) override;
  void generate_init_args_info(std::ostream &stream, unsigned indent) override;
  void generate_list_def(std::ostream &stream, unsigned indent) override;
  void generate_list_free(std::ostream &stream, unsigned indent) override;
  void generate_long_option_struct(std::ostream &stream,
                                   unsigned indent) override;
  void generate_multiple_fill_array(std::ostream &stream,
                                    unsigned indent) override;
  void generate_option_values(std::ostream &stream, unsigned indent) override;
  void generate_reset_groups(std::ostream &stream, unsigned indent) override;
  void generate_long_texts(std::ostream &stream, unsigned indent) override;
  void generate_update_multiple_given(std::ostream &stream,
                                      unsigned indent) override;

  // Used by generate_given_init (lifecycle) and defined in checks.cpp.
  void generate_counter_init(std::ostream &stream, unsigned indent,
                             bool groups) const;

  using ModeOptionMap =
      std::map<std::string, std::vector<std::pair<std::string, std::string>>>;
  const ModeOptionMap &getModeOptionMap();

  // What the settings ask for (the slots live in the bases).
  std::string output_base_name;
  std::string args_info_name;
  std::string header_filename;
  std::string c_filename;
  std::string output_dir;
  std::string header_output_dir;
  std::string src_output_dir;
  std::optional<std::string> unamed_options;
  std::string show_required_string;
  bool long_help;
  bool no_handle_help;
  bool no_help;
  bool no_handle_version;
  bool no_version;
  bool no_handle_error;
  bool strict_hidden;
  bool gen_version;

 private:
  const Model &model_;
  std::string parser_name_;  // canonized function name

  void fill_shared_slots(const GeneratorSettings &s);
  void fill_header_slots(const GeneratorSettings &s);
  void fill_source_slots(const GeneratorSettings &s);
  void fill_translation_slots(const GeneratorSettings &s);
  print_help_string_gen_class help_line_fragment() const;

  bool some_option_calls_update_arg() const;
  bool prints_and_exits_for_some_option() const;
  bool prints_own_help(const char *long_name) const;
  void handle_options(std::ostream &stream, unsigned indent, bool with_short);
  void generate_help_option_print_from_lists(
      std::ostream &stream, unsigned indent,
      const std::vector<HelpEntry> &larger,
      const std::vector<HelpEntry> &smaller, const std::string &target_array,
      const std::string &source_array);

  mutable std::optional<std::vector<HelpEntry>> help_entries_[2][2];
  mutable std::vector<OptionHelpTexts> help_texts_;
  // Every help text written, at a fixed address: the entries view them.
  mutable HelpTextStore help_text_store_;
  bool help_entries_kept_ = false;
  // The array that holds a literal body too long for one literal
  // (prefix and body as the key), or null; named by generate_long_texts.
  const std::string *long_text_array(std::string_view prefix,
                                     const std::string &body) const;
  // Names an array for prefix and body when they are too long for one
  // literal; the name, or "" for a text that fits.
  std::string name_long_text(std::string_view prefix, const std::string &body,
                             std::ostream &stream, unsigned indent);
  // The same without the length check.
  std::string name_text_array(std::string_view prefix, const std::string &body,
                              std::ostream &stream, unsigned indent);
  // The parts of generate_long_texts.
  void name_long_program_texts(std::ostream &stream, unsigned indent);
  void name_long_help_texts(std::ostream &stream, unsigned indent);
  void define_long_defaults(std::ostream &stream, unsigned indent);
  LongTextArrays long_text_arrays_;
  mutable std::optional<ModeOptionMap> mode_option_map_;
};

#endif
