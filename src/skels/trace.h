// Tracing of the generated text: with ARGWRIGHT_TRACE=1 in the environment
// every line of a generated file that begins in C code is preceded by a C
// comment naming where it comes from: "/* generic_option.tmpl:12 */" for a
// template line, "/* src/generator/checks.cpp:49 */" for a line written
// from C++ (the writer marks it with ARGWRIGHT_TRACE_HERE).  Lines inside
// comments and string literals stay as they are, so the traced output
// compiles like the plain one; without the variable nothing changes.
#ifndef ARGWRIGHT_SKELS_TRACE_H
#define ARGWRIGHT_SKELS_TRACE_H

#include <ostream>
#include <streambuf>

namespace skels {
namespace trace {

// Passes the text through to target and inserts the origin comments.
class Tracer : public std::streambuf {
 public:
  explicit Tracer(std::streambuf *target) : target_(target) {}

  // Where the text written next comes from; file null: unknown, no
  // comment.  A line gets a comment when an origin was set since the last
  // one was written.
  void origin(const char *file, unsigned line);

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char *s, std::streamsize n) override;
  int sync() override;

 private:
  enum class State { CODE, BLOCK_COMMENT, LINE_COMMENT, STRING, CHAR };
  void put(char c);
  void annotate();
  void track(char c);

  std::streambuf *target_;
  const char *file_ = nullptr;
  unsigned line_ = 0;
  bool fresh_ = false;
  bool line_start_ = true;
  State state_ = State::CODE;
  char previous_ = '\0';
  bool failed_ = false;
};

// While it lives, out writes through a Tracer when ARGWRIGHT_TRACE=1.
class Session {
 public:
  explicit Session(std::ostream &out);
  ~Session();
  Session(const Session &) = delete;
  Session &operator=(const Session &) = delete;

 private:
  std::ostream &out_;
  std::streambuf *target_;
  Tracer *tracer_ = nullptr;
};

// The tracer that out writes through, or null (always without tracing).
Tracer *tracer_of(std::ostream &out);

// Marks the text written next to out as coming from file:line.
void here(std::ostream &out, const char *file, unsigned line);

}  // namespace trace
}  // namespace skels

// Marks the lines that the C++ code writes next as coming from here.
#define ARGWRIGHT_TRACE_HERE(stream) \
  ::skels::trace::here((stream), __FILE__, __LINE__)

#endif
