// The parsing case of an automatically handled help, full-help or
// detailed-help option: print the text and exit.
#ifndef ARGWRIGHT_SKELS_HANDLE_HELP_GEN_CLASS_H
#define ARGWRIGHT_SKELS_HANDLE_HELP_GEN_CLASS_H

#include <ostream>
#include <string>

class handle_help_gen_class {
 public:
  bool detailed_help = false;
  bool full_help = false;
  bool short_opt = false;
  std::string parser_name;
  std::string short_option;  // the letter of the case label

  void generate_handle_help(std::ostream &stream, unsigned indent) const;
};

#endif
