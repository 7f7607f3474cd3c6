// The included copy of getopt_long (a fragment without slots).
#ifndef ARGWRIGHT_SKELS_CUSTOM_GETOPT_GEN_GEN_CLASS_H
#define ARGWRIGHT_SKELS_CUSTOM_GETOPT_GEN_GEN_CLASS_H

#include <ostream>

class custom_getopt_gen_gen_class {
 public:
  void generate_custom_getopt_gen(std::ostream &stream, unsigned indent) const;
};

#endif
