// The whole generated header; per-option parts come from its hooks.
#ifndef ARGWRIGHT_SKELS_HEADER_GEN_CLASS_H
#define ARGWRIGHT_SKELS_HEADER_GEN_CLASS_H

#include <ostream>
#include <string>

// Holds the data and the hooks from which a whole header is generated. A caller fills the fields
// of a derived object, then calls generate_header with the output stream and an indentation. Six
// of the texts are paired with a virtual method, so such a part can come either from a ready
// string or from code that writes to the stream.
class header_gen_class {
 public:
  virtual ~header_gen_class() = default;

  std::string args_info;
  std::string parser_name;
  std::string package_var_name;
  std::string version_var_name;
  std::string package;
  std::string version;
  std::string header_file_name;
  std::string header_file_ext;
  std::string include_guard;
  std::string generator_version;
  bool conf_parser = false;
  bool string_parser = false;
  bool has_hidden = false;
  bool has_details = false;

  // Hook slots: written as text when set, else their hook runs.
  std::string enum_types;
  std::string group_counters;
  std::string mode_counters;
  std::string option_arg;
  std::string option_given;
  std::string option_values_decl;

  // Pure virtual like the other hooks: a derived class must define them all to be instantiated,
  // even when it fills the slot.
  virtual void generate_enum_types(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_group_counters(std::ostream &stream,
                                       unsigned indent) = 0;
  virtual void generate_mode_counters(std::ostream &stream,
                                      unsigned indent) = 0;
  virtual void generate_option_arg(std::ostream &stream, unsigned indent) = 0;
  virtual void generate_option_given(std::ostream &stream,
                                     unsigned indent) = 0;
  virtual void generate_option_values_decl(std::ostream &stream,
                                           unsigned indent) = 0;

  void generate_header(std::ostream &stream, unsigned indent);
};

#endif
