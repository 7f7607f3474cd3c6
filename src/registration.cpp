// Filling, validating and completing the option model.
#include "registration.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "names.h"
#include "spec/errors.h"
#include "spec/notes.h"
#include "text_table.h"

namespace {

// Characters by unsigned value: those of C identifiers and the extra ones
// the name conversions replace with identifier characters.
using CharSet = std::array<bool, 256>;

constexpr CharSet identifier_chars_and(std::string_view extra) {
  CharSet set{};
  for (int c = 0; c < 256; ++c)
    set[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
             (c >= '0' && c <= '9') || c == '_';
  for (char c : extra) set[static_cast<unsigned char>(c)] = true;
  return set;
}

constexpr CharSet kLongNameChars = identifier_chars_and("-.");  // canonize_var
// canonize_group_name
constexpr CharSet kNameChars = identifier_chars_and("-./ ");
constexpr CharSet kEnumValueChars = identifier_chars_and("-+");  // canonize_enum

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether the text gives a C identifier once converted: it is not empty,
// holds only characters of the set and, unless `digit_first`, does not
// start with a digit (a converted enum value is the tail of one).
bool gives_identifier(const std::string &text, const CharSet &chars,
                      bool digit_first) {
  if (text.empty() || (!digit_first && is_digit(text[0]))) return false;
  for (char c : text)
    if (!chars[static_cast<unsigned char>(c)]) return false;
  return true;
}

}  // namespace

// "--" ends the options on a command line, so a long name that starts with
// a dash could only be given after it, where it is no option any more.
bool usable_long_name(const std::string &name) {
  return gives_identifier(name, kLongNameChars, false) && name[0] != '-';
}

namespace {

// The first name of the record that would not give a valid C identifier
// in generated code: long name, group, mode, then each enum value (as
// canonize_var, canonize_group_name and canonize_enum convert them).
std::optional<std::string> find_invalid_identifier(
    const argwright_option &opt) {
  if (opt.long_name && !usable_long_name(*opt.long_name)) return opt.long_name;
  if (opt.group_name && !gives_identifier(*opt.group_name, kNameChars, false))
    return opt.group_name;
  if (opt.mode_name && !gives_identifier(*opt.mode_name, kNameChars, false))
    return opt.mode_name;
  if (opt.arg_type == ARG_ENUM && opt.accepted_values)
    for (const std::string &value : opt.accepted_values->values())
      if (!gives_identifier(value, kEnumValueChars, true)) return value;
  return std::nullopt;
}

CheckResult refused(int code, std::string message,
                    std::vector<std::string> notes = {}) {
  return {code, std::move(message), std::move(notes)};
}

CheckResult check_identifiers(const argwright_option &opt) {
  std::optional<std::string> bad = find_invalid_identifier(opt);
  if (!bad) return {};
  return refused(RES_INVALID_IDENTIFIER,
                 "invalid name for a C identifier: '" + *bad + "'",
                 invalid_identifier_notes(opt));
}

// The first value an enum option lists twice: it would declare the same
// enumerator twice.  Short lists are compared pair by pair.
std::optional<std::string> find_duplicate_value(const argwright_option &opt) {
  if (opt.arg_type != ARG_ENUM || !opt.accepted_values) return std::nullopt;
  const std::vector<std::string> &values = opt.accepted_values->values();
  if (values.size() <= 8) {
    for (size_t i = 1; i < values.size(); ++i)
      for (size_t j = 0; j < i; ++j)
        if (values[i] == values[j]) return values[i];
    return std::nullopt;
  }
  auto value_at = [&values](size_t i) -> const std::string & {
    return values[i];
  };
  TextTable seen;
  seen.reserve(values.size());
  for (size_t i = 0; i < values.size(); ++i)
    if (seen.insert(values[i], i, value_at) != TextTable::npos)
      return values[i];
  return std::nullopt;
}

bool has_accepted_values(const argwright_option &opt) {
  return opt.accepted_values && !opt.accepted_values->empty();
}

bool valid_integer(const std::string &value, ArgType type) {
  const char *begin = value.c_str();
  const char *end = begin + value.size();
  char *stop = nullptr;
  errno = 0;
  long long number = type == ARG_LONGLONG ? std::strtoll(begin, &stop, 0)
                                          : std::strtol(begin, &stop, 0);
  if (stop != end || errno == ERANGE) return false;
  if (type == ARG_INT) return number >= INT_MIN && number <= INT_MAX;
  if (type == ARG_SHORT) return number >= SHRT_MIN && number <= SHRT_MAX;
  return true;
}

// What the generated parser's conversion for the type (strtof, strtod or
// strtold) reads from a text: the value, whether the whole text is the
// number, and whether the conversion reported it out of range (ERANGE).
struct FloatingRead {
  long double value;
  bool whole;
  bool out_of_range;
};

FloatingRead read_floating(const std::string &text, ArgType type) {
  const char *begin = text.c_str();
  char *stop = nullptr;
  errno = 0;
  long double value;
  if (type == ARG_FLOAT)
    value = std::strtof(begin, &stop);
  else if (type == ARG_DOUBLE)
    value = std::strtod(begin, &stop);
  else
    value = std::strtold(begin, &stop);
  return {value, stop == begin + text.size(), errno == ERANGE};
}

// A number that the conversion reads without overflow: it gives an
// infinity then, and an infinity or NaN has no C constant to be written as.
// (An underflow is a question for defaults only.)
bool valid_floating(const std::string &value, ArgType type) {
  const FloatingRead read = read_floating(value, type);
  return read.whole && std::isfinite(read.value);
}

// A default that the conversion reports out of range with a finite result:
// an underflow, refused as the parser refuses the same argument.
bool floating_underflows(const std::string &value, ArgType type) {
  const FloatingRead read = read_floating(value, type);
  return read.out_of_range && std::isfinite(read.value);
}

bool help_switched_off(const Model &model) {
  return model.no_help_given ||
         string_contains(model.current_args, "--no-help");
}

bool version_switched_off(const Model &model) {
  return model.no_version_given ||
         string_contains(model.current_args, "--no-version");
}

CheckResult check_help_version(const Model &model,
                               const argwright_option &opt) {
  const std::string_view name = *opt.long_name;
  if (name == "help" && !help_switched_off(model))
    return refused(
        RES_HELP_REDEFINED,
        "if you want to redefine --help, please use option --no-help");
  if (name == "version" && !version_switched_off(model))
    return refused(
        RES_VERSION_REDEFINED,
        "if you want to redefine --version, please use option --no-version");
  return {};
}

void take_section(const Model &model, argwright_option &opt) {
  opt.section_name = model.current_section;
  opt.section_desc = model.current_section_desc;
}

// Membership in a group or a mode: the record's keyword (groupoption,
// modeoption) and its group= or mode= go together, and what it names is
// defined.
struct Membership {
  const char *kind;  // "group" or "mode"
  int missing, misplaced, undefined;
  const char *misplaced_message;
  std::vector<std::string> (*undefined_notes)(const Model &,
                                              const argwright_option &);
};

const Membership kGroupMembership = {
    "group",
    RES_MISSING_GROUP,
    RES_GROUP_FOR_NON_GROUP,
    RES_GROUP_UNDEFINED,
    "group specification for a non group option",
    undefined_group_notes};
const Membership kModeMembership = {
    "mode",
    RES_MISSING_MODE,
    RES_MODE_FOR_NON_MODE,
    RES_MODE_UNDEFINED,
    "mode specification for an option not belonging to a mode",
    undefined_mode_notes};

CheckResult check_member_keyword(const OptText &name, bool member_keyword,
                                 const Membership &rule) {
  if (!name && member_keyword)
    return refused(rule.missing,
                   std::string("missing ") + rule.kind + " specification");
  if (name && !member_keyword)
    return refused(rule.misplaced, rule.misplaced_message);
  return {};
}

// The description of the group or mode the record names, into desc.
template <typename Table>
CheckResult take_definition(const Model &model, const Table &defined,
                            const argwright_option &opt,
                            const std::string &name, const Membership &rule,
                            OptText &desc) {
  auto found = defined.find(name);
  if (found == defined.end())
    return refused(rule.undefined, std::string(rule.kind) + " undefined",
                   rule.undefined_notes(model, opt));
  desc = found->second.desc;
  return {};
}

CheckResult check_group(const Model &model, argwright_option &opt,
                        bool is_group_option) {
  CheckResult result =
      check_member_keyword(opt.group_name, is_group_option, kGroupMembership);
  if (!result.ok() || !opt.group_name) return result;
  opt.requirement = false;  // one member of a group at most is given
  return take_definition(model, model.groups, opt, *opt.group_name,
                         kGroupMembership, opt.group_desc);
}

CheckResult check_mode(const Model &model, argwright_option &opt,
                       bool is_mode_option) {
  CheckResult result =
      check_member_keyword(opt.mode_name, is_mode_option, kModeMembership);
  if (!result.ok() || !opt.mode_name) return result;
  return take_definition(model, model.modes, opt, *opt.mode_name,
                         kModeMembership, opt.mode_desc);
}

// getopt_long returns '?' for every option it does not know, so an option
// with that letter would be taken for each of them.
CheckResult check_short_letter(const argwright_option &opt) {
  if (opt.short_name != '?') return {};
  return refused(RES_INVALID_SHORT_OPTION, "invalid short option '?'",
                 {"getopt_long reports every unknown option as '?', so the "
                  "option would be taken for each of them; choose another "
                  "letter"});
}

CheckResult not_for_this_kind(const argwright_option &opt) {
  return refused(RES_NOT_FLAG_OPTION,
                 "invalid specification for this kind of option",
                 flag_property_notes(opt));
}

CheckResult check_flag(argwright_option &opt) {
  if (opt.arg_type != ARG_FLAG)
    return opt.flag_state != FlagState::Unset ? not_for_this_kind(opt)
                                              : CheckResult{};
  if (opt.flag_state == FlagState::Unset)
    return refused(RES_FLAG_STATUS, "you must specify the default flag status",
                   {"write 'flag on' or 'flag off'"});
  if (opt.default_value || opt.multiple || opt.arg_optional || opt.type_label ||
      opt.accepted_values || opt.requirement.has_value())
    return not_for_this_kind(opt);
  opt.requirement = false;
  return {};
}

void string_type_for_values(argwright_option &opt) {
  if (opt.accepted_values && opt.arg_type == ARG_NO) opt.arg_type = ARG_STRING;
}

bool default_refused(const argwright_option &opt) {
  const std::string &value = *opt.default_value;
  return !check_numeric_validity(value, opt.arg_type) ||
         default_underflows(value, opt.arg_type) ||
         (opt.accepted_values && !opt.accepted_values->contains(value));
}

CheckResult check_default_and_values(argwright_option &opt) {
  if (opt.default_value && default_refused(opt))
    return refused(RES_INVALID_DEFAULT, "invalid default value",
                   invalid_default_notes(opt));
  if (opt.accepted_values && !check_values(*opt.accepted_values, opt.arg_type))
    return refused(RES_INVALID_NUMERIC, "invalid numeric value",
                   invalid_values_notes(opt));
  if (std::optional<std::string> twice = find_duplicate_value(opt))
    return refused(RES_DUPLICATE_VALUE,
                   "duplicate value in values: '" + *twice + "'");
  return {};
}

// An empty long name is present; the identifier check refuses it.
bool names_present(const OptText &long_name, const OptText &description) {
  return long_name && description;
}

// The index of registered names, brought up to date with the list.
const OptionIndex &option_index(Model &model) {
  model.option_index.sync(model.options);
  return model.option_index;
}

bool has_long_name(Model &model, const std::string &name) {
  return option_index(model).long_position(model.options, name) !=
         OptionIndex::npos;
}

// The first option in list order that matches decides; for one option a
// long-name match is reported before a short-letter match.
int clash_code(const OptionIndex::Taken &taken) {
  if (taken.by_long == OptionIndex::npos && taken.by_short == OptionIndex::npos)
    return RES_OK;
  return taken.by_long <= taken.by_short ? RES_REQ_LONG_OPTION
                                         : RES_REQ_SHORT_OPTION;
}

int find_clash(Model &model, const OptText &long_name, char short_name) {
  const OptionIndex &index = option_index(model);
  return clash_code({index.long_position(model.options, long_name),
                     index.short_position(short_name)});
}

}  // namespace

int argwright_define_package(Model &model, const std::string &text) {
  model.package = text;
  return RES_OK;
}

int argwright_define_version(Model &model, const std::string &text) {
  model.version = text;
  return RES_OK;
}

int argwright_define_purpose(Model &model, const std::string &text) {
  model.purpose = text;
  return RES_OK;
}

int argwright_define_description(Model &model, const std::string &text) {
  model.description = text;
  return RES_OK;
}

int argwright_define_usage(Model &model, const std::string &text) {
  model.usage = text;
  return RES_OK;
}

int argwright_define_versiontext(Model &model, const std::string &text) {
  model.versiontext = text;
  return RES_OK;
}

int argwright_add_group(Model &model, const std::string &name,
                        const OptText &desc, int required) {
  bool added =
      model.groups.emplace(name, Group{desc.value_or(""), required != 0})
          .second;
  return added ? 0 : 1;
}

int argwright_add_mode(Model &model, const std::string &name,
                       const OptText &desc) {
  bool added = model.modes.emplace(name, Mode{desc.value_or("")}).second;
  return added ? 0 : 1;
}

void argwright_set_section(Model &model, const std::string &name,
                           const OptText &desc) {
  model.current_section = name;
  model.current_section_desc = desc;
}

// Texts in a row are appended in place, so that n of them take linear
// time.
void argwright_set_text(Model &model, const OptText &text) {
  OptText &pending = model.current_text;
  if (!text)
    pending.reset();
  else if (pending)
    *pending += *text;
  else
    pending = text;
}

void argwright_set_args(Model &model, const OptText &text) {
  model.current_args = text;
}

int argwright_has_option(Model &model, const std::string &long_name,
                         char short_name) {
  return find_clash(model, long_name, short_name);
}

int argwright_has_option(Model &model, const argwright_option &opt) {
  return find_clash(model, opt.long_name, static_cast<char>(opt.short_name));
}

bool check_numeric_validity(const std::string &value, ArgType type) {
  if (value.empty()) return true;
  if (is_integer_type(type)) return valid_integer(value, type);
  if (is_floating_type(type)) return valid_floating(value, type);
  return true;
}

bool default_underflows(const std::string &value, ArgType type) {
  return is_floating_type(type) && !value.empty() &&
         floating_underflows(value, type);
}

// Accepted values are arguments the parser converts: an underflow would
// be listed and always refused.
bool check_values(const AcceptedValues &values, ArgType type) {
  for (const std::string &value : values.values())
    if (!check_numeric_validity(value, type) ||
        default_underflows(value, type))
      return false;
  return true;
}

namespace {

// Which checks a record gets.  A record declared in a spec file is checked
// against its keyword and gets every check; a record built from its
// properties in one call is a group or mode option when it names one, and
// its help/version name, flag properties and enum values are not checked.
struct Validation {
  bool declared;
  bool group_option;
  bool mode_option;
};

void take_free_text(Model &model, argwright_option &opt) {
  if (model.current_text) opt.text_before = std::move(model.current_text);
  model.current_text.reset();
}

// The one validation path of option records; the first failing step ends
// it with its code, leaving the record as far as it was completed.
CheckResult bug_found() { return refused(RES_BUG, "bug found!!"); }

CheckResult check_enum_values(const argwright_option &opt) {
  if (opt.arg_type != ARG_ENUM || has_accepted_values(opt)) return {};
  return refused(RES_ENUM_WITHOUT_VALUES,
                 "enum type can only be specified for options with values");
}

CheckResult validate_option(Model &model, argwright_option &opt,
                            const Validation &how) {
  if (!names_present(opt.long_name, opt.description)) return bug_found();
  CheckResult result;
  if (how.declared) {
    if (!(result = check_help_version(model, opt)).ok()) return result;
    if (!(result = check_short_letter(opt)).ok()) return result;
  }
  take_section(model, opt);
  if (how.declared) take_free_text(model, opt);
  if (!(result = check_group(model, opt, how.group_option)).ok()) return result;
  if (!(result = check_mode(model, opt, how.mode_option)).ok()) return result;
  if (opt.group_name && opt.mode_name) return bug_found();
  if (how.declared) {
    if (!(result = check_flag(opt)).ok()) return result;
    if (!(result = check_enum_values(opt)).ok()) return result;
  }
  string_type_for_values(opt);
  if (!(result = check_default_and_values(opt)).ok()) return result;
  if (!(result = check_identifiers(opt)).ok()) return result;
  opt.arg_var.reset();
  return {};
}

}  // namespace

CheckResult argwright_check_option(Model &model, argwright_option &opt,
                                   bool is_group_option, bool is_mode_option) {
  return validate_option(model, opt, {true, is_group_option, is_mode_option});
}

CheckResult argwright_create_option(
    Model &model, std::unique_ptr<argwright_option> &out,
    const OptText &long_name, char short_name, const OptText &description,
    ArgType type, FlagState flag_state, int required,
    const OptText &default_value, const OptText &group, const OptText &mode,
    const OptText &type_label, std::unique_ptr<AcceptedValues> values,
    int multiple, int arg_optional) {
  out.reset();
  auto opt = std::make_unique<argwright_option>();
  opt->long_name = long_name;
  opt->description = description;
  opt->short_name =
      static_cast<signed char>(short_name == '-' ? 0 : short_name);
  opt->arg_type = type;
  opt->flag_state = flag_state;
  opt->requirement = required != 0;
  opt->multiple = multiple != 0;
  opt->arg_optional = arg_optional != 0;
  opt->type_label = type_label;
  opt->group_name = group;
  opt->mode_name = mode;
  opt->accepted_values = std::move(values);
  opt->default_value = default_value;
  const Validation built{false, group.has_value(), mode.has_value()};
  CheckResult result = validate_option(model, *opt, built);
  if (result.ok()) out = std::move(opt);
  return result;
}

namespace {

CheckResult redefined(const Model &model, int code,
                      const argwright_option &opt) {
  if (code == RES_REQ_LONG_OPTION)
    return refused(code,
                   "long option redefined '" + opt.long_name.value_or("") + "'",
                   redefinition_notes(model, true, opt));
  return refused(code,
                 std::string("short option redefined '") +
                     static_cast<char>(opt.short_name) + "'",
                 redefinition_notes(model, false, opt));
}

}  // namespace

CheckResult argwright_add_option(Model &model,
                                 std::unique_ptr<argwright_option> &opt) {
  OptionIndex &index = model.option_index;
  index.sync(model.options);
  if (int code = clash_code(index.claim(model.options, *opt)))
    return redefined(model, code, *opt);
  model.options.push_back(std::move(opt));
  return {};
}

CheckResult argwright_add_option(Model &model, const OptText &long_name,
                                 char short_name, const OptText &description,
                                 ArgType type, FlagState flag_state,
                                 int required, const OptText &default_value,
                                 const OptText &group, const OptText &mode,
                                 const OptText &type_label,
                                 std::unique_ptr<AcceptedValues> values,
                                 int multiple, int arg_optional) {
  std::unique_ptr<argwright_option> opt;
  CheckResult result = argwright_create_option(
      model, opt, long_name, short_name, description, type, flag_state,
      required, default_value, group, mode, type_label, std::move(values),
      multiple, arg_optional);
  if (!result.ok()) return result;
  return argwright_add_option(model, opt);
}

bool check_dependencies(Model &model) {
  bool ok = true;
  for (const auto &opt : model.options) {
    if (!opt->depends_on) continue;
    if (opt->depends_on == opt->long_name) {
      yyerror(*opt, "option depends on itself");
      ok = false;
    } else if (!has_long_name(model, *opt->depends_on)) {
      yyerror(*opt, "option depends on undefined option");
      for (const std::string &note : undefined_dependency_notes(model, *opt))
        yynote(*opt, note);
      ok = false;
    }
  }
  return ok;
}

namespace {

bool has_member(const Model &model, const std::string &group) {
  for (const auto &opt : model.options)
    if (opt->group_name == group) return true;
  return false;
}

}  // namespace

// One option of a required group must be given, so a required group without
// options makes every parse fail.
bool check_required_groups(const Model &model) {
  bool ok = true;
  for (const auto &[name, group] : model.groups) {
    if (!group.required || has_member(model, name)) continue;
    yyerror(group.line, "group '" + name + "' is required but has no options");
    ok = false;
  }
  return ok;
}

// The parser stores a default before it reads the command line, and then
// refuses a command line without the required option, unless the caller
// turned that check off.
void warn_unused_defaults(const Model &model) {
  for (const auto &opt : model.options) {
    if (!opt->required() || !opt->default_value) continue;
    yywarning(*opt, "option '" + opt->long_name.value_or("") +
                        "' is required, so its default is never used "
                        "unless the required check is turned off");
    yynote(*opt, "add 'optional', or generate with --default-optional");
  }
}

void set_default_required_prop(const Model &model, argwright_option &opt) {
  if (!opt.requirement.has_value())
    opt.requirement = !model.default_to_optional;
}

void set_default_required_properties(Model &model) {
  for (const auto &opt : model.options) set_default_required_prop(model, *opt);
}

// The long name with '-' and '.' replaced by '_'.
void canonize_var(argwright_option &opt) {
  if (!opt.long_name) {
    opt.arg_var.reset();
    return;
  }
  std::string &var = opt.arg_var.emplace(*opt.long_name);
  for (char &c : var)
    if (c == '-' || c == '.') c = '_';
}

namespace {

// Two options whose names give the same identifier would declare the same
// fields twice; report the later one.
bool identifiers_unique(const Model &model) {
  const OptionList &options = model.options;
  auto identifier_at = [&options](size_t i) -> const std::string & {
    return *options[i]->arg_var;
  };
  TextTable seen;
  seen.reserve(options.size());
  bool ok = true;
  for (size_t i = 0; i < options.size(); ++i) {
    const argwright_option &opt = *options[i];
    if (!opt.arg_var) continue;
    const size_t first = seen.insert(*opt.arg_var, i, identifier_at);
    if (first == TextTable::npos) continue;
    yyerror(opt, "long option '" + opt.long_name.value_or("") +
                     "' gives the same C identifier as '" +
                     options[first]->long_name.value_or("") + "'");
    ok = false;
  }
  return ok;
}

// An enumerator the generated code declares: its place in the text of all
// enumerators and where it comes from, for messages.
struct EnumConstant {
  size_t begin;
  size_t length;
  const argwright_option *opt;
  const std::string *value;  // null for the option's "unset" constant
};

// The enumerators of every enum option in list order, each option's
// "unset" constant first, written one after the other into `text`.
std::vector<EnumConstant> enum_constants(const Model &model,
                                         std::string &text) {
  std::vector<EnumConstant> constants;
  auto add = [&](const argwright_option &opt, const std::string *value) {
    const size_t begin = text.size();
    text += *opt.arg_var;
    if (value)
      append_canonized_enum(text.append("_arg_"), *value);
    else
      text += "__NULL";
    constants.push_back({begin, text.size() - begin, &opt, value});
  };
  for (const auto &opt : model.options) {
    if (opt->arg_type != ARG_ENUM || !opt->arg_var || !opt->accepted_values)
      continue;
    add(*opt, nullptr);
    for (const std::string &value : opt->accepted_values->values())
      add(*opt, &value);
  }
  return constants;
}

std::string enum_constant_origin(const EnumConstant &constant) {
  const std::string option =
      " of option '" + constant.opt->long_name.value_or("") + "'";
  if (constant.value) return "value '" + *constant.value + "'" + option;
  return "constant " + *constant.opt->arg_var + "__NULL" + option;
}

// Enumerators are global: the constants of two enum options (or two values
// of one) must differ, the "unset" constant of each option included.
bool enum_constants_unique(const Model &model) {
  std::string text;
  const std::vector<EnumConstant> constants = enum_constants(model, text);
  auto name_at = [&](size_t i) {
    return std::string_view(text).substr(constants[i].begin,
                                         constants[i].length);
  };
  TextTable seen;
  seen.reserve(constants.size());
  bool ok = true;
  for (size_t i = 0; i < constants.size(); ++i) {
    const EnumConstant &constant = constants[i];
    const size_t first = seen.insert(name_at(i), i, name_at);
    if (first == TextTable::npos) continue;
    yyerror(*constant.opt, "enum " + enum_constant_origin(constant) +
                               " gives the same C identifier as " +
                               enum_constant_origin(constants[first]));
    ok = false;
  }
  return ok;
}

// Likewise for the counters of groups and of modes, which are declared for
// every group and mode, named by an option or not.
bool table_identifiers_unique(const Model &model,
                              const std::vector<std::string> &names,
                              const char *kind) {
  std::map<std::string, std::string> seen;
  bool ok = true;
  const std::string file = model.input_filename.value_or("argwright");
  for (const std::string &name : names) {
    if (!gives_identifier(name, kNameChars, false)) {
      std::fprintf(stderr, "%s: invalid %s name for a C identifier: '%s'\n",
                   file.c_str(), kind, name.c_str());
      ok = false;
      continue;
    }
    auto [it, fresh] = seen.emplace(canonize_group_name(name), name);
    if (fresh) continue;
    std::fprintf(stderr,
                 "%s: %s names '%s' and '%s' give the same C identifier\n",
                 file.c_str(), kind, it->second.c_str(), name.c_str());
    ok = false;
  }
  return ok;
}

template <typename Table>
std::vector<std::string> keys_of(const Table &table) {
  std::vector<std::string> keys;
  for (const auto &entry : table) keys.push_back(entry.first);
  return keys;
}

}  // namespace

int canonize_vars(Model &model) {
  for (const auto &opt : model.options) canonize_var(*opt);
  bool ok = identifiers_unique(model);
  ok = ok && enum_constants_unique(model);
  ok = table_identifiers_unique(model, keys_of(model.groups), "group") && ok;
  ok = table_identifiers_unique(model, keys_of(model.modes), "mode") && ok;
  return ok ? 0 : 1;
}

void argwright_free() { argwright_model = Model(); }
