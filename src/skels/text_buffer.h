// The buffer generated text is written into: a stream buffer with a large
// put area that the renderer fills directly, a piece at a time, without a
// stream call per piece.  Streams writing to it (hooks use operator<<) and
// the renderer's direct appends share the one put area, so their order is
// kept.  A full put area is handed to drain(); the kinds of buffer differ
// only in where drain() sends the text.
#ifndef ARGWRIGHT_SKELS_TEXT_BUFFER_H
#define ARGWRIGHT_SKELS_TEXT_BUFFER_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>
#include <streambuf>

namespace skels {

class TextBuffer : public std::streambuf {
 public:
  explicit TextBuffer(size_t capacity);
  ~TextBuffer() override;
  TextBuffer(const TextBuffer &) = delete;
  TextBuffer &operator=(const TextBuffer &) = delete;

  // The text buffer that out writes into, or null when out writes into a
  // buffer of another kind (a string stream, the tracer).
  static TextBuffer *of(std::ostream &out);

  void append(const char *text, size_t size) {
    if (size <= 16 && 16 <= room()) {
      copy_short(pptr(), text, size);
      advance(size);
    } else if (size <= room()) {
      std::memcpy(pptr(), text, size);
      advance(size);
    } else {
      append_large(text, size);
    }
  }
  // The same for text that may be read up to block_size bytes past its
  // end: copied in whole blocks, which the compiler writes as a few moves
  // instead of a call.
  static constexpr size_t block_size = 16;
  void append_padded(const char *text, size_t size) {
    if (size + block_size > room()) return append(text, size);
    char *to = pptr();
    for (size_t done = 0; done < size; done += block_size)
      std::memcpy(to + done, text + done, block_size);
    advance(size);
  }
  void blanks(size_t count) {
    if (!count) return;
    if (count <= sizeof blank_block && sizeof blank_block <= room()) {
      std::memcpy(pptr(), blank_block, sizeof blank_block);
      advance(count);
    } else if (count <= room()) {
      std::memset(pptr(), ' ', count);
      advance(count);
    } else {
      blanks_large(count);
    }
  }
  // Appends text with indent blanks after each newline; after a final
  // newline only when after_last.
  void append_indented(const char *text, size_t size, size_t indent,
                       bool after_last) {
    if (indent && has_newline(text, size))
      append_lines(text, size, indent, after_last);
    else
      append(text, size);
  }

  // Hands the text held so far to drain(); false once a drain failed.
  bool drain_all();
  bool failed() const { return failed_; }

 protected:
  // Sends text[0, size) on; false when it could not.
  virtual bool drain(const char *text, size_t size) = 0;

  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char *text, std::streamsize size) override;
  int sync() override;

 private:
  size_t room() const { return static_cast<size_t>(epptr() - pptr()); }

  // Most pieces are short names: for those two overlapping word moves
  // copy or search them, where a library call would cost more than the
  // work.  size at most 16.
  static void copy_short(char *to, const char *text, size_t size) {
    if (size >= 8) {
      copy_word<8>(to, text);
      copy_word<8>(to + size - 8, text + size - 8);
    } else if (size >= 4) {
      copy_word<4>(to, text);
      copy_word<4>(to + size - 4, text + size - 4);
    } else {
      for (size_t i = 0; i < size; ++i) to[i] = text[i];
    }
  }
  template <size_t N>
  static void copy_word(char *to, const char *text) {
    char word[N];
    std::memcpy(word, text, N);
    std::memcpy(to, word, N);
  }
  static bool has_newline(const char *text, size_t size) {
    if (size < 8 || size > 16) return std::memchr(text, '\n', size) != nullptr;
    return word_has_newline(text) || word_has_newline(text + size - 8);
  }
  // Whether one of the 8 bytes at text is a newline: a byte of the word
  // xor newlines is zero exactly there.
  static bool word_has_newline(const char *text) {
    std::uint64_t word;
    std::memcpy(&word, text, sizeof word);
    word ^= 0x0a0a0a0a0a0a0a0aULL;
    return ((word - 0x0101010101010101ULL) & ~word & 0x8080808080808080ULL) != 0;
  }
  // Never more than the put area, which is far below INT_MAX.
  void advance(size_t size) { pbump(static_cast<int>(size)); }
  void append_large(const char *text, size_t size);
  void append_lines(const char *text, size_t size, size_t indent,
                    bool after_last);
  void blanks_large(size_t count);

  static const char blank_block[32];

  std::unique_ptr<char[]> storage_;
  bool failed_ = false;
  TextBuffer *outer_;  // the buffer registered before this one
};

// Where the text buffers below send their text: an open C stream (not
// closed here) or another stream buffer; false when it took less.
bool write_to(std::FILE *file, const char *text, size_t size);
bool write_to(std::streambuf *target, const char *text, size_t size);
// A file is written in large pieces; a render into another buffer
// collects only what it writes between hooks.
constexpr size_t capacity_for(const std::FILE *) { return 128 * 1024; }
constexpr size_t capacity_for(const std::streambuf *) { return 1024; }

template <typename Target>
class TextBufferTo final : public TextBuffer {
 public:
  explicit TextBufferTo(Target *target)
      : TextBuffer(capacity_for(target)), target_(target) {}
  ~TextBufferTo() override { drain_all(); }

 protected:
  bool drain(const char *text, size_t size) override {
    return write_to(target_, text, size);
  }

 private:
  Target *target_;
};

using FileTextBuffer = TextBufferTo<std::FILE>;
using ForwardingTextBuffer = TextBufferTo<std::streambuf>;

}  // namespace skels

#endif
