#include "skels/copyright_gen_class.h"

#include "embedded_skels.h"
#include "skels/engine.h"

void copyright_gen_class::generate_copyright(std::ostream &stream,
                                             unsigned indent) const {
  skels::Template t(skels::skel_copyright);
  // Passes an address, not a copy; generate reads the member through it.
  t.text("copyright_years", &copyright_years);
  t.generate(stream, indent);
}
