// Name conversions, questions about the option list and output files.
#ifndef ARGWRIGHT_NAMES_H
#define ARGWRIGHT_NAMES_H

#include <fstream>
#include <memory>
#include <string>

#include "model.h"

std::string canonize_names(const std::string &name);  // - . /  -> _
std::string canonize_name(const std::string &name);   // - . / blank -> _
std::string canonize_enum(const std::string &value);  // - -> MINUS_, + -> PLUS_
std::string strip_path(const std::string &path);
std::string to_upper(const std::string &text);

bool has_multiple_options();
bool has_multiple_options_with_type();
bool has_multiple_options_with_default();
bool has_multiple_options_string();
bool has_multiple_options_all_string();
bool has_options_with_details(bool strict_hidden);
bool has_options_with_type();
bool has_options_with_mode();
bool has_required();
bool has_dependencies();
bool has_hidden_options();
bool has_values();

bool string_contains(const OptText &text, const std::string &pattern);
std::string create_filename(const std::string &name,
                            const std::string &extension);
// Creates or truncates the file; prints "Error creating %s" and returns
// null when it cannot.
std::unique_ptr<std::ofstream> open_fstream(const std::string &filename);

#endif
