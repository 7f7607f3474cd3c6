// Writing template fragments into a hook's output, shared by the hooks
// that put one fragment per option, group or mode on a line.
#ifndef ARGWRIGHT_GENERATOR_FRAGMENT_WRITER_H
#define ARGWRIGHT_GENERATOR_FRAGMENT_WRITER_H

#include <ostream>
#include <streambuf>
#include <string>

#include "generator/field_helpers.h"
#include "model.h"
#include "skels/clear_given_gen_class.h"
#include "skels/free_multiple_gen_class.h"
#include "skels/free_string_gen_class.h"

namespace fragment_writer {

// A fragment whose text does not end its last line, written as lines of
// their own: the hook's indentation before it and a newline after it.
template <typename Fragment>
void write_line(const Fragment &fragment,
                void (Fragment::*generate)(std::ostream &, unsigned) const,
                std::ostream &stream, unsigned indent) {
  stream << std::string(indent, ' ');
  (fragment.*generate)(stream, indent);
  stream << "\n";
}

// A stream whose text is collected in a string, for a hook that puts what
// other fragments write into a slot of its own.
class TextSink : private std::streambuf {
 public:
  TextSink() : stream_(this) {}
  TextSink(const TextSink &) = delete;
  TextSink &operator=(const TextSink &) = delete;

  std::ostream &stream() { return stream_; }
  std::string &text() { return text_; }

 private:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof()))
      text_ += traits_type::to_char_type(c);
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char *s, std::streamsize n) override {
    text_.append(s, static_cast<size_t>(n));
    return n;
  }

  std::string text_;
  std::ostream stream_;
};

// The reset of the occurrence counter of each option, and of its group
// flag if it is a multiple option of a group, in the structure that
// args_info points to.  One fragment serves every option.
class ClearGivenWriter {
 public:
  ClearGivenWriter() { clear_.structure_expr = "args_info"; }

  void write(const argwright_option &opt, std::ostream &stream,
             unsigned indent) {
    clear_.option_var_name = field_helpers::var_of(opt);
    clear_.group = opt.multiple && opt.group_name.has_value();
    clear_.generate_clear_given(stream, indent);
  }

 private:
  clear_given_gen_class clear_;
};

// The release of the value fields of each option that takes an argument:
// the strings of a single option, the arrays of a multiple one.
class ReleaseWriter {
 public:
  ReleaseWriter() {
    single_.structure_expr = "args_info";
    multiple_.structure_expr = "args_info";
  }

  void write(const argwright_option &opt, std::ostream &stream,
             unsigned indent) {
    if (!field_helpers::takes_argument(opt)) return;
    const bool is_string = opt.arg_type == ARG_STRING;
    if (opt.multiple) {
      multiple_.option_var_name = field_helpers::var_of(opt);
      multiple_.string_option = is_string;
      multiple_.generate_free_multiple(stream, indent);
    } else {
      single_.option_var_name = field_helpers::var_of(opt);
      single_.has_string_type = is_string;
      single_.generate_free_string(stream, indent);
    }
  }

 private:
  free_string_gen_class single_;
  free_multiple_gen_class multiple_;
};

}  // namespace fragment_writer

#endif
