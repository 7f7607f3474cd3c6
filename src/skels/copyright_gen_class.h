// The tool's legal notice, printed after its version line.
#ifndef ARGWRIGHT_SKELS_COPYRIGHT_GEN_CLASS_H
#define ARGWRIGHT_SKELS_COPYRIGHT_GEN_CLASS_H

#include <ostream>
#include <string>

class copyright_gen_class {
 public:
  std::string copyright_years;

  void generate_copyright(std::ostream &stream, unsigned indent) const;
};

#endif
