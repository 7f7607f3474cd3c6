/*
 * Writes the embedded getopt fragment with nothing bound, so a slot reached in that text would
 * throw.
 */
#include "skels/custom_getopt_gen_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void custom_getopt_gen_gen_class::generate_custom_getopt_gen(
    std::ostream &stream, unsigned indent) const {
  skels::Template(skels::skel_custom_getopt).generate(stream, indent);
}
