// The parsing case of an automatically handled version option.
#ifndef ARGWRIGHT_SKELS_HANDLE_VERSION_GEN_CLASS_H
#define ARGWRIGHT_SKELS_HANDLE_VERSION_GEN_CLASS_H

#include <ostream>
#include <string>

class handle_version_gen_class {
 public:
  bool short_opt = false;
  std::string parser_name;

  void generate_handle_version(std::ostream &stream, unsigned indent) const;
};

#endif
