// The closing lines of the parser entry points.
#ifndef ARGWRIGHT_SKELS_EXIT_FAILURE_GEN_CLASS_H
#define ARGWRIGHT_SKELS_EXIT_FAILURE_GEN_CLASS_H

#include <ostream>
#include <string>

class exit_failure_gen_class {
 public:
  bool handle_error = false;
  std::string parser_name;

  void generate_exit_failure(std::ostream &stream, unsigned indent) const;
};

#endif
