// Writes the included getopt_long text, exactly as the generator emits it,
// to the file named on the command line; the C test drivers include it.
#include <fstream>
#include <iostream>

#include "skels/custom_getopt_gen_gen_class.h"

int main(int argc, char **argv) {
  if (argc != 2) {
    std::cerr << "usage: emit_getopt OUTPUT\n";
    return 1;
  }
  std::ofstream out(argv[1]);
  custom_getopt_gen_gen_class().generate_custom_getopt_gen(out, 0);
  out.close();
  if (!out) {
    std::cerr << "emit_getopt: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
