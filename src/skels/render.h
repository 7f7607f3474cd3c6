// The renderer of the pre-parsed templates (skels/codegen/program.h) that
// every <fragment>_gen_class calls: members are bound by index, literal runs
// are copied whole, and each text is indented in one pass.
//
// Indentation: every newline of the literal text is followed by the
// fragment's indentation.  A slot that begins a line is written at the
// fragment's indentation plus its column; a slot after other text at the
// fragment's indentation.  A hook slot whose text is empty calls its hook
// with that indentation instead.  An included section is indented by the
// column of its $include$ on top of that.
#ifndef ARGWRIGHT_SKELS_RENDER_H
#define ARGWRIGHT_SKELS_RENDER_H

#include <ostream>
#include <string>

#include "skels/codegen/program.h"

namespace skels {

// One member of a fragment class: a text (text and hook slots) or a flag.
struct Slot {
  const std::string *text;
  const bool *flag;
};

// Calls the hook of member number `member` of `object`.
using HookCall = void (*)(void *object, unsigned member, std::ostream &out,
                          unsigned indent);

// Writes text; after each inner newline that is followed by more text,
// writes indent blanks.
void generate_string(const std::string &text, std::ostream &out,
                     unsigned indent);

// Writes indent blanks.
void write_blanks(std::ostream &out, unsigned indent);

// Renders program with slots[i] bound to member i.  Slots are read when
// the renderer reaches them, so a hook may change a slot read later.
void render(const codegen::Program &program, const Slot *slots,
            HookCall call_hook, void *object, std::ostream &out,
            unsigned indent);

}  // namespace skels

#endif
