// Small questions about one option record shared by the header-field and
// lifecycle hooks.
#ifndef ARGWRIGHT_GENERATOR_FIELD_HELPERS_H
#define ARGWRIGHT_GENERATOR_FIELD_HELPERS_H

#include <climits>
#include <string>

#include "generator/internal_error.h"
#include "model.h"

namespace field_helpers {

inline const std::string &text_of(const OptText &text) {
  static const std::string empty;
  return text ? *text : empty;
}

// The option's C identifier; identifiers are derived before generation,
// so a missing one is an internal error.
inline const std::string &var_of(const argwright_option &opt) {
  if (!opt.arg_var) ARGWRIGHT_BUG();
  return *opt.arg_var;
}

inline void check_type(const argwright_option &opt) {
  if (opt.arg_type < 0 || opt.arg_type >= ARG_TYPE_COUNT) ARGWRIGHT_BUG();
}

// Whether the generated source defines <P>_<v>_values for the option.
inline bool has_accepted_values(const argwright_option &opt) {
  return opt.accepted_values != nullptr;
}

inline std::string values_array_name(const std::string &parser_name,
                                     const argwright_option &opt) {
  return has_accepted_values(opt)
             ? parser_name + "_" + var_of(opt) + "_values"
             : "0";
}

// Options whose value is stored from an argument (not flags, not ARG_NO).
inline bool takes_argument(const argwright_option &opt) {
  return opt.arg_type != ARG_NO && opt.arg_type != ARG_FLAG;
}

// A numeric default as a C constant of the option's type ("0" when empty):
// long double and long long constants carry their suffix, so that they
// keep their range and precision, and the most negative long long, whose
// magnitude no signed constant holds, is written as a subtraction.
inline std::string numeric_constant(const std::string &text, int type) {
  if (text.empty()) return "0";
  const std::string suffix =
      type == ARG_LONGDOUBLE ? "L" : (type == ARG_LONGLONG ? "LL" : "");
  const size_t start = text.find_first_not_of(" \t\n\v\f\r");
  if ((type == ARG_LONG || type == ARG_LONGLONG) &&
      start != std::string::npos &&
      text.compare(start, std::string::npos, std::to_string(LLONG_MIN)) == 0)
    return "(" + std::to_string(LLONG_MIN + 1) + suffix + " - 1)";
  return text + suffix;
}

}  // namespace field_helpers

#endif
