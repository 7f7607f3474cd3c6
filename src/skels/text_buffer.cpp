/*
 * Implements the shared put area behind generated text. Short pieces are stored in place by the
 * inline appends, and the slower paths here take over when room runs out, passing the held text to
 * the virtual drain. Live buffers form a linked list, through which a plain ostream is matched to
 * its buffer. The first failed drain is remembered, and later text is dropped.
 */
#include "skels/text_buffer.h"

namespace skels {

namespace {

// The buffers alive, innermost first, for TextBuffer::of.
TextBuffer *innermost = nullptr;

}  // namespace

const char TextBuffer::blank_block[32] = {
    ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
    ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

TextBuffer::TextBuffer(size_t capacity)
    : storage_(new char[capacity]), outer_(innermost) {
  setp(storage_.get(), storage_.get() + capacity);
  innermost = this;
}

TextBuffer::~TextBuffer() {
  // Searches the whole list, because buffers need not be destroyed in reverse order of creation.
  // Held text is not drained here: the derived class, and its drain, is already gone.
  for (TextBuffer **link = &innermost; *link; link = &(*link)->outer_) {
    if (*link == this) {
      *link = outer_;
      break;
    }
  }
}

TextBuffer *TextBuffer::of(std::ostream &out) {
  std::streambuf *target = out.rdbuf();
  for (TextBuffer *buffer = innermost; buffer; buffer = buffer->outer_)
    if (buffer == target) return buffer;
  return nullptr;
}

void TextBuffer::append_lines(const char *text, size_t size, size_t indent,
                              bool after_last) {
  const char *end = text + size;
  while (const void *found = std::memchr(text, '\n', end - text)) {
    const char *next = static_cast<const char *>(found) + 1;
    append(text, static_cast<size_t>(next - text));
    text = next;
    // With indent 2 and after_last false, "a\nb\n" becomes "a\n  b\n": the final newline gets no
    // blanks.
    if (text < end || after_last) blanks(indent);
  }
  append(text, static_cast<size_t>(end - text));
}

bool TextBuffer::drain_all() {
  const size_t held = static_cast<size_t>(pptr() - pbase());
  if (held && !failed_ && !drain(pbase(), held)) failed_ = true;
  // Empties the put area even after a failure, so that callers waiting for room can go on.
  setp(pbase(), epptr());
  return !failed_;
}

void TextBuffer::append_large(const char *text, size_t size) {
  drain_all();
  // Earlier text is out by now, so a piece that fills or exceeds the whole area can go straight to
  // drain without changing the order.
  if (size < room()) {
    std::memcpy(pptr(), text, size);
    advance(size);
  } else if (!failed_ && !drain(text, size)) {
    failed_ = true;
  }
}

void TextBuffer::blanks_large(size_t count) {
  while (count) {
    if (!room()) drain_all();
    const size_t part = count < room() ? count : room();
    std::memset(pptr(), ' ', part);
    advance(part);
    count -= part;
  }
}

TextBuffer::int_type TextBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof()))
    return traits_type::not_eof(c);
  if (!room()) drain_all();
  *pptr() = traits_type::to_char_type(c);
  advance(1);
  return failed_ ? traits_type::eof() : c;
}

std::streamsize TextBuffer::xsputn(const char *text, std::streamsize size) {
  if (size > 0) append(text, static_cast<size_t>(size));
  return failed_ ? 0 : size;
}

int TextBuffer::sync() { return drain_all() ? 0 : -1; }

bool write_to(std::FILE *file, const char *text, size_t size) {
  return std::fwrite(text, 1, size, file) == size;
}

bool write_to(std::streambuf *target, const char *text, size_t size) {
  auto n = static_cast<std::streamsize>(size);
  return target && target->sputn(text, n) == n;
}

}  // namespace skels
