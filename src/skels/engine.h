// A template interpreter that binds slots by name and walks the template's
// tree, the reference that the pre-parsed programs of the fragment classes
// (skels/render.h) are checked against.
//
// A template is C text with directives between dollar signs:
//   $name$                a text slot or a hook slot
//   $if name$ ... $endif$ a flag (or a non-empty text slot); "!name" negates
//   $if name == "lit"$    a text slot compared with a literal (also !=)
//   $else$                the other branch
//   $name:N$              a slot written with N extra blanks of indentation
//                         (for hooks that write their own first indentation)
//   $$                    a literal dollar sign
//   $# ...$               a comment or declaration, emits nothing (see
//                         skels/codegen/template_reader.h)
// A directive that stands alone on its line removes that whole line.
//
// Indentation: every newline of the literal text is followed by the
// fragment's indentation.  A slot that begins a line (only blanks before it)
// is written at the fragment's indentation plus its column; a slot after
// other text at the fragment's indentation.  A hook slot whose text is empty
// calls its hook with that indentation instead.
#ifndef ARGWRIGHT_SKELS_ENGINE_H
#define ARGWRIGHT_SKELS_ENGINE_H

#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "skels/render.h"

namespace skels {

using Hook = std::function<void(std::ostream &, unsigned)>;

class Template {
 public:
  // template_text must outlive the object (the embedded texts do).
  explicit Template(const char *template_text);

  // Slots are bound by address and read when the engine reaches them, so a
  // hook may change a slot that the template reads later.
  Template &text(const std::string &name, const std::string *value);
  Template &flag(const std::string &name, const bool *value);
  Template &hook(const std::string &name, const std::string *value,
                 Hook function);

  void generate(std::ostream &out, unsigned indent) const;

 private:
  struct Binding {
    const std::string *text = nullptr;
    const bool *flag = nullptr;
    Hook hook;
  };
  const Binding &binding(const std::string &name) const;

  const char *template_text_;
  std::map<std::string, Binding> bindings_;
};

}  // namespace skels

#endif
