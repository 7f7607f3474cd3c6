/*
 * Passes generated text through to its target while inserting origin comments. A Session swaps the
 * stream's buffer for a Tracer and puts the old one back at its end. Marking an origin only stores
 * it; the comment is written when the next line starting in C code arrives. Each character is
 * followed through a small state machine, which tells code from comments and literals. One tracer
 * is active at a time, held in a global pointer.
 */
#include "skels/trace.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace skels {
namespace trace {

namespace {

Tracer *active = nullptr;

bool requested() {
  const char *value = std::getenv("ARGWRIGHT_TRACE");
  return value && std::strcmp(value, "1") == 0;
}

// The part of a source path from its "src/" on, the same on every machine.
const char *relative_source(const char *file) {
  const char *best = nullptr;
  // Keeps the last "src/" that starts a path component: "/src/app/src/gen/a.cpp" gives
  // "src/gen/a.cpp", while "/mysrc/a.cpp" is returned whole.
  for (const char *p = std::strstr(file, "src/"); p; p = std::strstr(p + 1, "src/"))
    if (p == file || p[-1] == '/') best = p;
  return best ? best : file;
}

}  // namespace

// Keeps the pointer, not a copy, so the name must stay valid until the comment is written.
void Tracer::origin(const char *file, unsigned line) {
  file_ = file;
  line_ = line;
  fresh_ = true;
}

Tracer::int_type Tracer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  put(traits_type::to_char_type(c));
  return failed_ ? traits_type::eof() : c;
}

std::streamsize Tracer::xsputn(const char *s, std::streamsize n) {
  for (std::streamsize i = 0; i < n; ++i) put(s[i]);
  return failed_ ? 0 : n;
}

int Tracer::sync() { return target_->pubsync(); }

void Tracer::put(char c) {
  // Indentation passes first, so the comment lands just before the first visible character. Blank
  // lines get none and leave the origin pending.
  if (line_start_ && c != ' ' && c != '\t') {
    line_start_ = false;
    if (c != '\n') annotate();
  }
  if (target_->sputc(c) == traits_type::eof()) failed_ = true;
  track(c);
}

void Tracer::annotate() {
  // Returning before fresh_ is cleared keeps an origin set inside a comment or literal for the
  // next line of code.
  if (!fresh_ || !file_ || state_ != State::CODE) return;
  fresh_ = false;
  std::string comment =
      "/* " + std::string(file_) + ":" + std::to_string(line_) + " */ ";
  auto size = static_cast<std::streamsize>(comment.size());
  // Goes directly to the target, bypassing track, so the inserted comment does not disturb the
  // state.
  if (target_->sputn(comment.data(), size) != size) failed_ = true;
}

// Follows comments and literals of C, so comments go only where C code
// begins a line.
void Tracer::track(char c) {
  char previous = previous_;
  previous_ = c;
  if (c == '\n') line_start_ = true;
  switch (state_) {
    case State::CODE:
      if (previous == '/' && c == '*') {
        state_ = State::BLOCK_COMMENT;
        previous_ = '\0';  // "/*/" does not close the comment
      } else if (previous == '/' && c == '/') {
        state_ = State::LINE_COMMENT;
      } else if (c == '"') {
        state_ = State::STRING;
      } else if (c == '\'') {
        state_ = State::CHAR;
      }
      break;
    case State::BLOCK_COMMENT:
      if (previous == '*' && c == '/') {
        state_ = State::CODE;
        previous_ = '\0';
      }
      break;
    case State::LINE_COMMENT:
      // A backslash before the newline continues the comment on the next line.
      if (c == '\n' && previous != '\\') state_ = State::CODE;
      break;
    case State::STRING:
    case State::CHAR:
      if (previous == '\\') {
        previous_ = '\0';  // the escaped character ends nothing
      } else if (c == '\n' ||
                 c == (state_ == State::STRING ? '"' : '\'')) {
        state_ = State::CODE;
      }
      break;
  }
}

Session::Session(std::ostream &out) : out_(out), target_(out.rdbuf()) {
  // A nested Session leaves tracer_ null, so its destructor does nothing and the outer one stays
  // in charge.
  if (!requested() || active) return;
  tracer_ = new Tracer(target_);
  active = tracer_;
  out_.rdbuf(tracer_);
}

Session::~Session() {
  if (!tracer_) return;
  // Flushes through the tracer while it is still attached; it may be deleted only once the stream
  // no longer points to it.
  out_.flush();
  out_.rdbuf(target_);
  active = nullptr;
  delete tracer_;
}

Tracer *tracer_of(std::ostream &out) {
  return active && out.rdbuf() == active ? active : nullptr;
}

void here(std::ostream &out, const char *file, unsigned line) {
  if (Tracer *tracer = tracer_of(out)) tracer->origin(relative_source(file), line);
}

}  // namespace trace
}  // namespace skels
