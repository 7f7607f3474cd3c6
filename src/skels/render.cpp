#include "skels/render.h"

#include <cstring>
#include <new>
#include <utility>
#include <vector>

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

void append_blanks(std::string &to, unsigned count) { to.append(count, ' '); }

// Appends text[0, size) with indent blanks after each newline; after a
// final newline only when after_last.
void append_indented(std::string &to, const char *text, size_t size,
                     unsigned indent, bool after_last) {
  const char *end = text + size;
  while (text < end) {
    const void *found =
        indent ? std::memchr(text, '\n', static_cast<size_t>(end - text))
               : nullptr;
    const char *newline = static_cast<const char *>(found);
    if (!newline) break;
    to.append(text, static_cast<size_t>(newline + 1 - text));
    text = newline + 1;
    if (text < end || after_last) append_blanks(to, indent);
  }
  to.append(text, static_cast<size_t>(end - text));
}

bool holds(const OpCondition &c, const Slot &slot) {
  bool result;
  if (c.literal) result = *slot.text == c.literal;
  else if (slot.flag) result = *slot.flag;
  else result = !slot.text->empty();
  return c.negate ? !result : result;
}

// The buffers of finished render calls, kept for the next ones.  Render
// calls nest through hooks, so several buffers are in use at a time.
std::vector<std::string> &spare_buffers() {
  static std::vector<std::string> spare;
  return spare;
}

// The text a render call writes, collected and handed to the stream in one
// piece before a hook writes (hooks write to the stream) and at the end.
// With a tracer it is handed over before each change of origin, so the
// tracer sees every line with its own origin.
class Output {
 public:
  explicit Output(std::ostream &out) : out_(out), tracer_(trace::tracer_of(out)) {
    std::vector<std::string> &spare = spare_buffers();
    if (spare.empty()) {
      text_.reserve(1024);
    } else {
      text_.swap(spare.back());
      spare.pop_back();
    }
  }
  ~Output() {
    flush();
    try {
      spare_buffers().push_back(std::move(text_));
    } catch (const std::bad_alloc &) {
      // the buffer is simply not kept
    }
  }

  std::string &text() { return text_; }
  void flush() {
    put(out_, text_.data(), text_.size());
    text_.clear();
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
  std::string text_;
};

// A literal run: every newline takes the indentation, the last one too.
// Traced, each line is told its template line.
void write_literal(Output &out, const char *text, size_t size,
                   unsigned indent, const char *source, unsigned line) {
  if (!out.traced()) {
    append_indented(out.text(), text, size, indent, true);
    return;
  }
  const char *end = text + size;
  while (text < end) {
    out.origin(source, line++);
    const void *found = std::memchr(text, '\n', static_cast<size_t>(end - text));
    const char *next = found ? static_cast<const char *>(found) + 1 : end;
    append_indented(out.text(), text, static_cast<size_t>(next - text), indent,
                    true);
    text = next;
  }
}

}  // namespace

void write_blanks(std::ostream &out, unsigned indent) {
  std::string blanks(indent, ' ');
  put(out, blanks.data(), blanks.size());
}

void generate_string(const std::string &text, std::ostream &out,
                     unsigned indent) {
  if (!indent || text.find('\n') == std::string::npos) {
    put(out, text.data(), text.size());
    return;
  }
  std::string indented;
  append_indented(indented, text.data(), text.size(), indent, false);
  put(out, indented.data(), indented.size());
}

void render(const Program &program, const Slot *slots, HookCall call_hook,
            void *object, std::ostream &stream, unsigned indent) {
  Output out(stream);
  unsigned indents[codegen::max_section_depth + 1];
  unsigned depth = 0;
  indents[0] = indent;
  for (unsigned pc = 0; pc < program.op_count; ++pc) {
    const Op &op = program.ops[pc];
    const char *source = program.sources[op.source];
    switch (op.code) {
      case Op::LITERAL:
        write_literal(out, program.literals + op.a, op.b, indents[depth],
                      source, op.line);
        break;
      case Op::TEXT: {
        const std::string &text = *slots[op.a].text;
        out.origin(source, op.line);
        append_indented(out.text(), text.data(), text.size(),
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
          out.origin(source, op.line);
          append_indented(out.text(), text.data(), text.size(),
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
        append_blanks(out.text(), op.a);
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
