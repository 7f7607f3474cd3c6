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
  Output(std::ostream &out, TextBuffer &text, bool owned)
      : out_(out), tracer_(trace::tracer_of(out)), text_(text), owned_(owned) {}
  ~Output() { flush(); }
  Output(const Output &) = delete;
  Output &operator=(const Output &) = delete;

  TextBuffer &text() { return text_; }
  void flush() {
    if (owned_ && !text_.drain_all()) out_.setstate(std::ios::badbit);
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
  TextBuffer &text_;
  bool owned_;
};

// Runs write with the Output for stream.  The buffer of its own, when the
// stream has no text buffer, lives on this frame: it is created only on
// that path, so no object has to be constructed conditionally.
template <typename Write>
void with_output(std::ostream &stream, Write write) {
  if (TextBuffer *text = TextBuffer::of(stream)) {
    Output out(stream, *text, false);
    write(out);
    return;
  }
  ForwardingTextBuffer own(stream.rdbuf());
  Output out(stream, own, true);
  write(out);
}

}  // namespace

void write_blanks(std::ostream &out, unsigned indent) {
  with_output(out, [indent](Output &o) { o.text().blanks(indent); });
}

void generate_string(const std::string &text, std::ostream &out,
                     unsigned indent) {
  with_output(out, [&text, indent](Output &o) {
    o.text().append_indented(text.data(), text.size(), indent, false);
  });
}

namespace {

// The loop keeps what it reads in locals: every character stored into the
// buffer could otherwise alias them and make the compiler read them again.
void run(const Program &program, const Slot *slots, HookCall call_hook,
         void *object, Output &out, unsigned indent) {
  TextBuffer &text = out.text();
  const bool traced = out.traced();
  const Op *const ops = program.ops;
  const unsigned op_count = program.op_count;
  const char *const literals = program.literals;
  unsigned outer[codegen::max_section_depth];
  unsigned depth = 0;
  for (unsigned pc = 0; pc < op_count; ++pc) {
    const Op &op = ops[pc];
    if (traced) out.origin(program.sources[op.source], op.line);
    switch (op.code) {
      case Op::LITERAL:
        text.append_padded(literals + op.a, op.b);
        break;
      case Op::LINE:
        text.append_padded(literals + op.a, op.b);
        text.blanks(indent);
        break;
      case Op::TEXT: {
        const std::string &value = *slots[op.a].text;
        text.append_indented(value.data(), value.size(), indent + op.b, false);
        break;
      }
      case Op::HOOK: {
        const std::string &value = *slots[op.a].text;
        if (value.empty()) {
          out.origin(nullptr, 0);
          out.flush();
          call_hook(object, op.a, out.stream(), indent + op.b);
        } else {
          text.append_indented(value.data(), value.size(), indent + op.b,
                               false);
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
        text.blanks(op.a);
        outer[depth++] = indent;
        indent += op.a;
        break;
      case Op::OUTDENT:
        indent = outer[--depth];
        break;
    }
  }
  out.origin(nullptr, 0);
}

}  // namespace

void render(const Program &program, const Slot *slots, HookCall call_hook,
            void *object, std::ostream &stream, unsigned indent) {
  with_output(stream, [&](Output &out) {
    run(program, slots, call_hook, object, out, indent);
  });
}

}  // namespace skels
