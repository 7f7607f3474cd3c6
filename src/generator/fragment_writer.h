// Writing template fragments into a hook's output, shared by the hooks
// that put one fragment per option, group or mode on a line.
#ifndef ARGWRIGHT_GENERATOR_FRAGMENT_WRITER_H
#define ARGWRIGHT_GENERATOR_FRAGMENT_WRITER_H

#include <ostream>
#include <string>

#include "generator/field_helpers.h"
#include "model.h"
#include "skels/clear_given_gen_class.h"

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

// A fragment about the option's fields in the structure that args_info
// points to.
template <typename Fragment>
Fragment args_info_fragment(const argwright_option &opt) {
  Fragment fragment;
  fragment.structure_expr = "args_info";
  fragment.option_var_name = field_helpers::var_of(opt);
  return fragment;
}

// The reset of the option's occurrence counter, and of its group flag if
// it is a multiple option of a group.
inline void write_clear_given(const argwright_option &opt,
                              std::ostream &stream, unsigned indent) {
  auto clear = args_info_fragment<clear_given_gen_class>(opt);
  clear.group = opt.multiple && opt.group_name.has_value();
  clear.generate_clear_given(stream, indent);
}

}  // namespace fragment_writer

#endif
