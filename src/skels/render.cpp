#include "skels/render.h"

#include <cstring>
#include <optional>

#include "skels/text_buffer.h"
#include "skels/trace.h"

namespace skels {

namespace {

using codegen::Op;
using codegen::OpCondition;
using codegen::Program;

bool holds(const OpCondition &c, const Slot &slot) {
  bool result;
  if (c.literal)
    result = slot.text->size() == c.literal_size &&
             std::memcmp(slot.text->data(), c.literal, c.literal_size) == 0;
  else if (slot.flag) result = *slot.flag;
  else result = !slot.text->empty();
  return c.negate ? !result : result;
}

// Where a render call writes: straight into the stream's own text buffer
// when it has one (the generated files), else into a buffer of its own
// that is handed to the stream before a hook writes (hooks write to the
// stream) and at the end.  With a tracer the text is handed over before
// each change of origin, so the tracer sees every line with its own
// origin.
class Output {
 public:
  explicit Output(std::ostream &out)
      : out_(out), tracer_(trace::tracer_of(out)), text_(TextBuffer::of(out)) {
    if (!text_) {
      own_.emplace(out.rdbuf());
      text_ = &*own_;
    }
  }
  ~Output() { flush(); }

  TextBuffer &text() { return *text_; }
  void flush() {
    if (own_ && !own_->drain_all()) out_.setstate(std::ios::badbit);
  }
  void origin(const codegen::Program &program, const Op &op) {
    if (tracer_) origin(program.sources[op.source], op.line);
  }
  void origin(const char *source, unsigned line) {
    if (!tracer_) return;
    flush();
    tracer_->origin(source, line);
  }
  bool traced() const { return tracer_ != nullptr; }
  std::ostream &stream() { return out_; }

 private:
  std::ostream &out_;
  trace::Tracer *tracer_;
  TextBuffer *text_;
  std::optional<ForwardingTextBuffer> own_;
};

}  // namespace

void write_blanks(std::ostream &out, unsigned indent) {
  Output(out).text().blanks(indent);
}

void generate_string(const std::string &text, std::ostream &out,
                     unsigned indent) {
  Output(out).text().append_indented(text.data(), text.size(), indent, false);
}

void render(const Program &program, const Slot *slots, HookCall call_hook,
            void *object, std::ostream &stream, unsigned indent) {
  Output out(stream);
  unsigned indents[codegen::max_section_depth + 1];
  unsigned depth = 0;
  indents[0] = indent;
  for (unsigned pc = 0; pc < program.op_count; ++pc) {
    const Op &op = program.ops[pc];
    switch (op.code) {
      case Op::LITERAL:
        out.origin(program, op);
        out.text().append_padded(program.literals + op.a, op.b);
        break;
      case Op::LINE:
        out.origin(program, op);
        out.text().append_padded(program.literals + op.a, op.b);
        out.text().blanks(indents[depth]);
        break;
      case Op::TEXT: {
        const std::string &text = *slots[op.a].text;
        out.origin(program, op);
        out.text().append_indented(text.data(), text.size(),
                                   indents[depth] + op.b, false);
        break;
      }
      case Op::HOOK: {
        const std::string &text = *slots[op.a].text;
        if (text.empty()) {
          out.origin(nullptr, 0);
          out.flush();
          call_hook(object, op.a, out.stream(), indents[depth] + op.b);
        } else {
          out.origin(program, op);
          out.text().append_indented(text.data(), text.size(),
                                     indents[depth] + op.b, false);
        }
        break;
      }
      case Op::JUMP_UNLESS: {
        const OpCondition &c = program.conditions[op.a];
        if (!holds(c, slots[c.member])) pc = op.b - 1;
        break;
      }
      case Op::JUMP:
        pc = op.b - 1;
        break;
      case Op::INDENT:
        out.text().blanks(op.a);
        indents[depth + 1] = indents[depth] + op.a;
        ++depth;
        break;
      case Op::OUTDENT:
        --depth;
        break;
    }
  }
  out.origin(nullptr, 0);
}

}  // namespace skels
