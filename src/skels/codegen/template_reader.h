// Reads a template into a tree of nodes, with the line of every directive.
//
// The directives are the engine's (see skels/engine.h) and, for the class
// generator, template-only ones that emit nothing:
//   $# any text$          a comment; it may span lines but holds no dollar
//   $#text NAME...$       declares text slots (std::string members)
//   $#flag NAME...$       declares flags (bool members, only tested by $if$)
//   $#hook NAME...$       declares hook slots (a std::string member and a
//                         virtual generate_NAME operation, called when the
//                         text is empty)
//   $#class NAME$         the class is NAME_gen_class (default: file name)
//   $#shared GROUP NAME...$  the declared text slots and flags NAME live in
//                         the struct GROUP_gen_slots, a virtual base of
//                         every class that shares them, so an object
//                         deriving from several such classes holds (and
//                         fills) them once
// A comment or declaration that stands alone on its lines removes them, like
// the control directives.  A blank (or line break) after '#' makes a
// comment; a word right after it makes a declaration.  A comment that opens
// the file describes the fragment; the class generator copies it.
#ifndef ARGWRIGHT_SKELS_CODEGEN_TEMPLATE_READER_H
#define ARGWRIGHT_SKELS_CODEGEN_TEMPLATE_READER_H

#include <stdexcept>
#include <string>
#include <vector>

namespace skels {
namespace codegen {

struct Condition {
  std::string name;
  bool negate = false;
  bool compare = false;  // name ==/!= literal
  std::string literal;
};

struct Node {
  enum Kind { LITERAL, SLOT, BRANCH, INCLUDE } kind = LITERAL;
  std::string text;     // literal text, slot name or included template
  unsigned column = 0;  // extra indentation of a slot or an include
  Condition condition;  // of a BRANCH
  std::vector<Node> then_nodes, else_nodes;
  int line = 0;  // where the directive (or the literal run) starts
};

struct Declaration {
  enum Kind { TEXT, FLAG, HOOK, CLASS, SHARED } kind = TEXT;
  std::string name;
  int line = 0;
  std::string group;  // of SHARED
};

struct ParsedTemplate {
  std::vector<Node> nodes;
  std::vector<Declaration> declarations;
  std::string summary;  // a comment that opens the file, without "# "
};

class TemplateError : public std::runtime_error {
 public:
  TemplateError(int line, const std::string &what)
      : std::runtime_error(what), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// Throws TemplateError with the line of the fault.
ParsedTemplate read_template(const std::string &text);

}  // namespace codegen
}  // namespace skels

#endif
