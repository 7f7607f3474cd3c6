// The text buffer the generated files are written through: every kind of
// append, at every length around its short-piece paths and across the end
// of the put area, against a plain string model of the same operations.
#include "skels/text_buffer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using skels::ForwardingTextBuffer;
using skels::TextBuffer;

// What append_indented must give.
std::string indented(const std::string &text, size_t indent, bool after_last) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '\n' && (i + 1 < text.size() || after_last))
      out.append(indent, ' ');
  }
  return out;
}

// A text of the given length whose bytes differ, with a newline at
// newline_at (none when it is past the end).
std::string sample(size_t size, size_t newline_at) {
  std::string text;
  for (size_t i = 0; i < size; ++i)
    text += i == newline_at ? '\n' : static_cast<char>('a' + i % 26);
  return text;
}

// Pieces of every length up to 40, with a newline nowhere, first, last and
// at each place in between, appended in every way; the put area (1024
// bytes) fills many times over, so every piece also meets its end.
TEST(TextBuffer, AppendsLikeTheStringModel) {
  std::stringbuf target;
  std::string expected;
  {
    ForwardingTextBuffer buffer(&target);
    for (size_t size = 0; size <= 40; ++size) {
      for (size_t newline_at = 0; newline_at <= size; ++newline_at) {
        const std::string text = sample(size, newline_at);
        const std::string padded = text + std::string(16, '\0');
        buffer.append(text.data(), text.size());
        expected += text;
        buffer.append_padded(padded.data(), text.size());
        expected += text;
        for (size_t indent : {0, 3, 40}) {
          buffer.append_indented(text.data(), text.size(), indent, false);
          expected += indented(text, indent, false);
          buffer.append_indented(text.data(), text.size(), indent, true);
          expected += indented(text, indent, true);
        }
        buffer.blanks(size);
        expected.append(size, ' ');
      }
    }
    std::ostream stream(&buffer);
    stream << "through the stream " << 42 << '\n';
    expected += "through the stream 42\n";
    const std::string big(5000, 'x');
    buffer.append(big.data(), big.size());
    buffer.blanks(3000);
    expected += big + std::string(3000, ' ');
  }
  EXPECT_EQ(target.str(), expected);
}

// The newline search reads whole words of short texts: a newline at
// every place of a text of 8 to 16 bytes is found, and no other byte value
// is taken for one.
TEST(TextBuffer, FindsEveryNewlineInShortTexts) {
  for (size_t size = 1; size <= 17; ++size) {
    for (int byte = 0; byte < 256; ++byte) {
      for (size_t at = 0; at < size; ++at) {
        std::string text(size, 'a');
        text[at] = static_cast<char>(byte);
        std::stringbuf target;
        {
          ForwardingTextBuffer buffer(&target);
          buffer.append_indented(text.data(), text.size(), 2, false);
        }
        ASSERT_EQ(target.str(), indented(text, 2, false))
            << "size " << size << " byte " << byte << " at " << at;
      }
    }
  }
}

// A stream buffer that takes nothing.
class RefusingBuffer : public std::streambuf {
 protected:
  std::streamsize xsputn(const char *, std::streamsize) override { return 0; }
  int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(TextBuffer, ReportsATargetThatTakesNothing) {
  RefusingBuffer target;
  ForwardingTextBuffer buffer(&target);
  buffer.append("text", 4);
  EXPECT_FALSE(buffer.failed());
  EXPECT_FALSE(buffer.drain_all());
  EXPECT_TRUE(buffer.failed());
  std::ostream stream(&buffer);
  stream << std::string(2000, 'x');
  EXPECT_FALSE(stream.good());
}

TEST(TextBuffer, IsFoundOnlyFromItsOwnStream) {
  std::stringbuf target;
  ForwardingTextBuffer buffer(&target);
  std::ostream own(&buffer);
  std::ostream other(&target);
  EXPECT_EQ(TextBuffer::of(own), &buffer);
  EXPECT_EQ(TextBuffer::of(other), nullptr);
  {
    ForwardingTextBuffer inner(&target);
    std::ostream inner_stream(&inner);
    EXPECT_EQ(TextBuffer::of(inner_stream), &inner);
    EXPECT_EQ(TextBuffer::of(own), &buffer);
  }
  EXPECT_EQ(TextBuffer::of(own), &buffer);
}

}  // namespace
