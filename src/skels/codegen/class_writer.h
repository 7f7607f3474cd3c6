// Writes the C++ of a fragment class: a header with its members and
// operations, and a source whose program() returns the template pre-parsed
// into a Program and whose generate_<name> hands it to the renderer
// (skels/render.h) with the members bound by index.
#ifndef ARGWRIGHT_SKELS_CODEGEN_CLASS_WRITER_H
#define ARGWRIGHT_SKELS_CODEGEN_CLASS_WRITER_H

#include "skels/codegen/fragment_class.h"
#include "skels/codegen/program.h"

#include <string>
#include <vector>

namespace skels {
namespace codegen {

struct ClassFiles {
  std::string header_name;  // e.g. "generic_option_gen_class.h"
  std::string header;
  std::string source_name;
  std::string source;
};

// The templates of a class flattened into ops (the data behind program()).
struct ProgramCondition {
  unsigned member = 0;
  bool negate = false;
  bool compare = false;
  std::string literal;
};
struct BuiltProgram {
  std::string literals;
  std::vector<Op> ops;
  std::vector<ProgramCondition> conditions;
  std::vector<std::string> sources;  // template file names, root first
};
BuiltProgram build_program(const FragmentClass &fc);

// template_dir names the templates' directory in the "generated from"
// banner (relative to the source tree, so the output is the same on every
// machine).
ClassFiles write_class(const FragmentClass &fc,
                       const std::string &template_dir);

// The struct of a shared group (GROUP_gen_slots.h).
struct SlotsFile {
  std::string name;
  std::string text;
};
SlotsFile write_shared_slots(const SharedGroup &group);

}  // namespace codegen
}  // namespace skels

#endif
