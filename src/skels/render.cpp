#include "skels/render.h"

#include <cstring>

#include "skels/trace.h"

namespace skels {

namespace {

using codegen::Op;
using codegen::OpCondition;
using codegen::Program;

// Writes straight into the stream's buffer: the stream's own write() would
// set up and check the stream for every piece.
void put(std::ostream &out, const char *text, size_t size) {
  auto n = static_cast<std::streamsize>(size);
  if (n && out.rdbuf()->sputn(text, n) != n) out.setstate(std::ios::badbit);
}

// Writes text[0, size), with indent blanks after every newline; with a
// tracer, tells it the template line of each line.
void write_literal(const char *text, size_t size, std::ostream &out,
                   unsigned indent, trace::Tracer *tracer,
                   const char *source, unsigned line) {
  const char *end = text + size;
  while (text < end) {
    if (tracer) tracer->origin(source, line++);
    const void *found = std::memchr(text, '\n', static_cast<size_t>(end - text));
    if (!found) {
      put(out, text, static_cast<size_t>(end - text));
      return;
    }
    const char *newline = static_cast<const char *>(found);
    put(out, text, static_cast<size_t>(newline + 1 - text));
    write_blanks(out, indent);
    text = newline + 1;
  }
}

bool holds(const OpCondition &c, const Slot &slot) {
  bool result;
  if (c.literal) result = *slot.text == c.literal;
  else if (slot.flag) result = *slot.flag;
  else result = !slot.text->empty();
  return c.negate ? !result : result;
}

}  // namespace

void write_blanks(std::ostream &out, unsigned indent) {
  static const char blanks[] = "                                        "
                               "                                        ";
  const unsigned chunk = sizeof blanks - 1;
  for (; indent > chunk; indent -= chunk) put(out, blanks, chunk);
  put(out, blanks, indent);
}

void generate_string(const std::string &text, std::ostream &out,
                     unsigned indent) {
  const char *begin = text.data();
  const char *end = begin + text.size();
  while (begin < end) {
    const void *found =
        indent ? std::memchr(begin, '\n', static_cast<size_t>(end - begin))
               : nullptr;
    const char *newline = static_cast<const char *>(found);
    if (!newline || newline + 1 == end) {
      put(out, begin, static_cast<size_t>(end - begin));
      return;
    }
    put(out, begin, static_cast<size_t>(newline + 1 - begin));
    write_blanks(out, indent);
    begin = newline + 1;
  }
}

void render(const Program &program, const Slot *slots, HookCall call_hook,
            void *object, std::ostream &out, unsigned indent) {
  trace::Tracer *tracer = trace::tracer_of(out);
  unsigned indents[8];  // sections nest no deeper than their templates
  unsigned depth = 0;
  indents[0] = indent;
  for (unsigned pc = 0; pc < program.op_count; ++pc) {
    const Op &op = program.ops[pc];
    const char *source = tracer ? program.sources[op.source] : nullptr;
    switch (op.code) {
      case Op::LITERAL:
        write_literal(program.literals + op.a, op.b, out, indents[depth],
                      tracer, source, op.line);
        break;
      case Op::TEXT:
        if (tracer) tracer->origin(source, op.line);
        generate_string(*slots[op.a].text, out, indents[depth] + op.b);
        break;
      case Op::HOOK:
        if (slots[op.a].text->empty()) {
          if (tracer) tracer->origin(nullptr, 0);
          call_hook(object, op.a, out, indents[depth] + op.b);
        } else {
          if (tracer) tracer->origin(source, op.line);
          generate_string(*slots[op.a].text, out, indents[depth] + op.b);
        }
        break;
      case Op::JUMP_UNLESS: {
        const OpCondition &c = program.conditions[op.a];
        if (!holds(c, slots[c.member])) pc = op.b - 1;
        break;
      }
      case Op::JUMP:
        pc = op.b - 1;
        break;
      case Op::INDENT:
        write_blanks(out, op.a);
        indents[depth + 1] = indents[depth] + op.a;
        ++depth;
        break;
      case Op::OUTDENT:
        --depth;
        break;
    }
  }
  if (tracer) tracer->origin(nullptr, 0);
}

}  // namespace skels
