// The dump of one multiple option.
#ifndef ARGWRIGHT_SKELS_FILE_SAVE_MULTIPLE_GEN_CLASS_H
#define ARGWRIGHT_SKELS_FILE_SAVE_MULTIPLE_GEN_CLASS_H

#include <ostream>
#include <string>

// Holds the values for a multiple option's dump. save_values starts false, so a caller wanting
// that branch must set it before generating.
class file_save_multiple_gen_class {
 public:
  bool save_values = false;
  std::string long_option;
  std::string option_var_name;
  std::string values_array;

  void generate_file_save_multiple(std::ostream &stream, unsigned indent) const;
};

#endif
