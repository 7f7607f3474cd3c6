// Reads the members of the hand-written <x>_gen_class files, so the class
// generator can check today's templates against them before the templates
// carry their own declarations.  Goes away with the hand-written classes.
#ifndef ARGWRIGHT_SKELS_CODEGEN_HAND_WRITTEN_H
#define ARGWRIGHT_SKELS_CODEGEN_HAND_WRITTEN_H

#include "skels/codegen/fragment_class.h"

#include <string>

namespace skels {
namespace codegen {

// Every class in dir whose source binds a template (skels::skel_<name>):
// its std::string members are text slots, its bool members flags, and a
// member with a virtual generate_<member> a hook; keyed by template name.
ExtraDeclarations read_hand_written_classes(const std::string &dir);

}  // namespace codegen
}  // namespace skels

#endif
