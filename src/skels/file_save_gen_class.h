// The dump of one single-occurrence option.
#ifndef ARGWRIGHT_SKELS_FILE_SAVE_GEN_CLASS_H
#define ARGWRIGHT_SKELS_FILE_SAVE_GEN_CLASS_H

#include <ostream>
#include <string>

// Holds the values for one option's dump; has_arg starts false and the texts empty, so set them
// before generating.
class file_save_gen_class {
 public:
  bool has_arg = false;
  std::string long_option;
  std::string option_var_name;
  std::string values_array;

  void generate_file_save(std::ostream &stream, unsigned indent) const;
};

#endif
