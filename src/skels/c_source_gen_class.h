// The whole generated source file; per-option parts come from its hooks.
#ifndef ARGWRIGHT_SKELS_C_SOURCE_GEN_CLASS_H
#define ARGWRIGHT_SKELS_C_SOURCE_GEN_CLASS_H

#include <ostream>
#include <string>

// Holds everything one generated C source needs and leaves the option-dependent parts to a
// subclass. A caller fills the string and bool fields of a concrete subclass, then calls
// generate_c_source, which binds them to the template and writes the result to a stream. Where the
// template reaches a hook slot, the text in the slot's string is used if set; otherwise the pure
// virtual method with the same name after generate_ is called. The fields are public and
// unchecked, so setting them consistently is up to the caller.
class c_source_gen_class {
 public:
  // Virtual so that deleting a subclass object through a pointer to this class also runs the
  // subclass's destructor.
  virtual ~c_source_gen_class() = default;

  // Plain text slots, bound by name in generate_c_source. They start empty and have no method to
  // fall back on, so one that is not set simply stays an empty string.
  std::string args_info;
  std::string parser_name;
  std::string package_var_name;
  std::string version_var_name;
  std::string header_file_name;
  std::string header_file_ext;
  std::string generator_version;
  std::string command_line;
  std::string purpose;
  std::string usage_string;
  std::string versiontext;
  std::string description;
  std::string getopt_string;
  // A string despite the name, because it is bound as a text slot; the caller has to format the
  // value before storing it.
  std::string help_string_num;
  std::string final_exit;

  // Switches for the template, all off until the caller turns them on. Nothing in this class
  // derives one from another: setting has_arg_int, for example, leaves has_typed_options false, so
  // related switches have to be set together.
  bool conf_parser = false;
  bool string_parser = false;
  bool cmd_list = false;
  bool include_getopt = false;
  bool handle_unnamed = false;
  bool generate_strdup = false;
  bool has_arg_flag = false;
  bool has_arg_string = false;
  bool has_arg_int = false;
  bool has_arg_short = false;
  bool has_arg_long = false;
  bool has_arg_float = false;
  bool has_arg_double = false;
  bool has_arg_longdouble = false;
  bool has_arg_longlong = false;
  bool has_arg_enum = false;
  bool has_typed_options = false;
  bool check_possible_values = false;
  bool check_required_options = false;
  bool has_details = false;
  bool has_hidden = false;
  bool has_modes = false;
  bool multiple_options = false;
  bool multiple_options_with_type = false;
  bool multiple_options_string = false;
  bool multiple_options_all_string = false;
  bool multiple_options_with_default = false;
  bool handle_question_mark = false;
  bool omit_update_arg = false;
  bool no_package = false;

  // Hook slots: written as text when set, else their hook runs.
  std::string check_modes;
  // Setting one of these strings replaces the whole output of its hook. For example, a non-empty
  // clear_arg is written as it stands and generate_clear_arg is not called, while an empty one
  // lets the method run.
  std::string clear_arg;
  std::string config_file_names;
  std::string custom_getopt;
  std::string detailed_help_option_print;
  std::string file_save_loop;
  // Hides the C library function of the same name within this class and its subclasses. A method
  // there that needs to release memory has to write ::free or std::free, since a plain free(p)
  // would find this string and not compile.
  std::string free;
  std::string full_help_option_print;
  std::string given_init;
  std::string handle_dependencies;
  std::string handle_group;
  std::string handle_no_short_option;
  std::string handle_option;
  std::string handle_required;
  std::string help_option_print;
  std::string init_args_info;
  std::string list_def;
  std::string list_free;
  std::string long_option_struct;
  std::string multiple_fill_array;
  std::string option_values;
  std::string reset_groups;
  std::string update_multiple_given;

  // The hooks are pure virtual, so a subclass has to define every one before it can be
  // instantiated, even those whose slot it fills with text or that have nothing to write; an empty
  // body will do for these. Each writes to the stream it is given, using the indent passed along
  // with it.
  virtual void generate_check_modes(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_clear_arg(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_config_file_names(std::ostream &stream,
                                         unsigned indent) = 0;
  virtual void generate_custom_getopt(std::ostream &stream,
                                      unsigned indent) = 0;
  virtual void generate_detailed_help_option_print(std::ostream &stream,
                                                   unsigned indent) = 0;
  virtual void generate_file_save_loop(std::ostream &stream,
                                       unsigned indent) = 0;
  // Runs for the free slot when that string is empty. It emits text for the generated program and
  // releases nothing in the generator itself.
  virtual void generate_free(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_full_help_option_print(std::ostream &stream,
                                               unsigned indent) = 0;
  virtual void generate_given_init(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_handle_dependencies(std::ostream &stream,
                                            unsigned indent) = 0;
  virtual void generate_handle_group(std::ostream &stream,
                                     unsigned indent) = 0;
  virtual void generate_handle_no_short_option(std::ostream &stream,
                                               unsigned indent) = 0;
  virtual void generate_handle_option(std::ostream &stream,
                                      unsigned indent) = 0;
  virtual void generate_handle_required(std::ostream &stream,
                                        unsigned indent) = 0;
  virtual void generate_help_option_print(std::ostream &stream,
                                          unsigned indent) = 0;
  virtual void generate_init_args_info(std::ostream &stream,
                                       unsigned indent) = 0;
  virtual void generate_list_def(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_list_free(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_long_option_struct(std::ostream &stream,
                                           unsigned indent) = 0;
  virtual void generate_multiple_fill_array(std::ostream &stream,
                                            unsigned indent) = 0;
  virtual void generate_option_values(std::ostream &stream,
                                      unsigned indent) = 0;
  virtual void generate_reset_groups(std::ostream &stream,
                                     unsigned indent) = 0;
  // A further hook takes three matching pieces: a string slot, a virtual method like this one, and
  // a hook line in generate_c_source that joins them under the template's name.
  virtual void generate_update_multiple_given(std::ostream &stream,
                                              unsigned indent) = 0;

  // Writes the source: c_source.tmpl, which pulls in its sections with
  // $include$ (all sections see the same slots, flags and hooks).
  void generate_c_source(std::ostream &stream, unsigned indent);
};

#endif
