// Storage of the option model: the type name tables, the accepted-values
// set and the one Model object, with the names that refer into it.
#include "model.h"

const char *const arg_type_constants[ARG_TYPE_COUNT] = {
    "ARG_NO",     "ARG_FLAG",   "ARG_STRING",     "ARG_INT",
    "ARG_SHORT",  "ARG_LONG",   "ARG_FLOAT",      "ARG_DOUBLE",
    "ARG_LONGDOUBLE", "ARG_LONGLONG", "ARG_ENUM"};

const char *const arg_types[ARG_TYPE_COUNT] = {
    nullptr, "int",    "char *",      "int",           "short", "long",
    "float", "double", "long double", "long long int", "enum"};

const char *const arg_names[ARG_TYPE_COUNT] = {
    nullptr, nullptr,  "STRING",     "INT",      "SHORT", "LONG",
    "FLOAT", "DOUBLE", "LONGDOUBLE", "LONGLONG", "ENUM"};

const char *const arg_types_names[ARG_TYPE_COUNT] = {
    nullptr, "int",    "string",     "int",      "short", "long",
    "float", "double", "longdouble", "longlong", "int"};

void AcceptedValues::insert(const std::string &value) {
  ordered_.push_back(value);
  members_.insert(value);
}

bool AcceptedValues::contains(const std::string &value) const {
  return members_.count(value) != 0;
}

std::string AcceptedValues::toString(bool escape) const {
  const char *quote = escape ? "\\\"" : "\"";
  std::string result;
  for (const std::string &value : ordered_) {
    if (!result.empty()) result += ", ";
    result += quote;
    result += value;
    result += quote;
  }
  return result;
}

void OptionIndex::sync(const OptionList &options) {
  const argwright_option *front =
      options.empty() ? nullptr : options.front().get();
  if (front != front_ || indexed_ > options.size()) *this = OptionIndex();
  front_ = front;
  for (; indexed_ < options.size(); ++indexed_) {
    const argwright_option &opt = *options[indexed_];
    if (opt.long_name) by_long_.emplace(*opt.long_name, indexed_);
    if (opt.short_name != 0) by_short_.emplace(opt.short_name, indexed_);
  }
}

size_t OptionIndex::long_position(const OptText &name) const {
  if (!name) return npos;
  auto it = by_long_.find(*name);
  return it == by_long_.end() ? npos : it->second;
}

size_t OptionIndex::short_position(char letter) const {
  if (letter == 0) return npos;
  auto it = by_short_.find(static_cast<signed char>(letter));
  return it == by_short_.end() ? npos : it->second;
}

Model argwright_model;

OptionList &argwright_options = argwright_model.options;
std::map<std::string, Group> &argwright_groups = argwright_model.groups;
std::map<std::string, Mode> &argwright_modes = argwright_model.modes;

OptText &argwright_package = argwright_model.package;
OptText &argwright_version = argwright_model.version;
OptText &argwright_purpose = argwright_model.purpose;
OptText &argwright_description = argwright_model.description;
OptText &argwright_usage = argwright_model.usage;
OptText &argwright_versiontext = argwright_model.versiontext;

OptText &current_section = argwright_model.current_section;
OptText &current_section_desc = argwright_model.current_section_desc;
OptText &current_text = argwright_model.current_text;
OptText &current_args = argwright_model.current_args;

bool &default_to_optional = argwright_model.default_to_optional;
OptText &argwright_input_filename = argwright_model.input_filename;
int &argwright_count_line = argwright_model.reader.scanner.line;

bool &argwright_no_help_given = argwright_model.no_help_given;
bool &argwright_no_version_given = argwright_model.no_version_given;
