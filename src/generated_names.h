// The names the generated files declare from the tool's name options, and
// the names that C, C++ and the headers the generated files include
// already take: a name option whose names meet one of those would give C
// that does not compile.
#ifndef ARGWRIGHT_GENERATED_NAMES_H
#define ARGWRIGHT_GENERATED_NAMES_H

#include <optional>
#include <string>
#include <vector>

#include "model.h"

// The name options of the tool, as given.
struct GeneratedNameOptions {
  std::string func_name;        // --func-name
  std::string arg_struct_name;  // --arg-struct-name
  std::string file_name;        // --file-name
  std::string header_ext;       // --header-extension
  std::string c_ext;            // --c-extension
};

// A name option the generated files cannot be made with: the option, the
// value as given, the defined message after "<option>: " and the notes
// that say why.
struct NameOptionProblem {
  std::string option;
  std::string value;
  std::string message;
  std::vector<std::string> notes;
};

// What the language or an included header makes of a name, when the
// generated files cannot declare it ("a keyword of C", "declared by
// <stdlib.h>", ...).
std::optional<std::string> taken_name_origin(const std::string &name);

// The problems of the name options with the model's options, in the order
// --func-name, --arg-struct-name, --file-name, --header-extension; at most
// one per option.
std::vector<NameOptionProblem> name_option_problems(
    const GeneratedNameOptions &names, const Model &model);

#endif
