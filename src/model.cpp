// Storage of the option model: the type name tables, the accepted-values
// set and the global tables filled while a spec file is read.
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

OptionList argwright_options;
std::map<std::string, Group> argwright_groups;
std::map<std::string, Mode> argwright_modes;

OptText argwright_package;
OptText argwright_version;
OptText argwright_purpose;
OptText argwright_description;
OptText argwright_usage;
OptText argwright_versiontext;

OptText current_section;
OptText current_section_desc;
OptText current_text;
OptText current_args;

bool default_to_optional = false;
OptText argwright_input_filename;
int argwright_count_line = 1;

bool argwright_no_help_given = false;
bool argwright_no_version_given = false;
