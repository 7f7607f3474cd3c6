// A template pre-parsed at build time: literal runs and slot indices, for a
// renderer that binds slots by index instead of by name.  The class
// generator writes one Program per fragment class; its members are numbered
// in declaration order (the order of the class's data members).
#ifndef ARGWRIGHT_SKELS_CODEGEN_PROGRAM_H
#define ARGWRIGHT_SKELS_CODEGEN_PROGRAM_H

namespace skels {
namespace codegen {

// How deep $include$ may nest (the renderer keeps one indentation each).
constexpr unsigned max_section_depth = 7;

struct Op {
  enum Code : unsigned char {
    LITERAL,      // a: offset into the literals, b: length; no newline
    LINE,         // the same, ending in its only newline
    TEXT,         // a: member, b: extra column (the text slot's)
    HOOK,         // a: member, b: extra column; its text, else its hook
    JUMP_UNLESS,  // a: condition, b: the op to go on with when it fails
    JUMP,         // b: the op to go on with
    INDENT,       // an included section begins: a: extra column
    OUTDENT       // the included section ends
  };
  Code code;
  unsigned a;
  unsigned b;
  unsigned source;  // index into Program::sources, for tracing
  unsigned line;    // line of that template, for tracing
};

struct OpCondition {
  unsigned member;
  bool negate;
  const char *literal;  // compared with the text; nullptr: flag or non-empty
  unsigned literal_size;
};

// Bytes after the last literal that may be read, so that the renderer can
// copy literals in whole blocks of this size.
constexpr unsigned literal_padding = 16;

struct Program {
  const char *literals;  // followed by literal_padding readable bytes
  const Op *ops;
  unsigned op_count;
  const OpCondition *conditions;
  unsigned condition_count;
  const char *const *sources;  // template files, root first
  unsigned source_count;
};

}  // namespace codegen
}  // namespace skels

#endif
