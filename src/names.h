// Name conversions, questions about the option list and output files.
#ifndef ARGWRIGHT_NAMES_H
#define ARGWRIGHT_NAMES_H

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "model.h"
#include "output_file.h"
#include "skels/text_buffer.h"

// A file or function name as part of a C identifier: - . / -> _
std::string canonize_identifier(const std::string &name);
// A group or mode name, which may hold blanks: - . / blank -> _
std::string canonize_group_name(const std::string &name);
std::string canonize_enum(const std::string &value);  // - -> MINUS_, + -> PLUS_
// Appends canonize_enum(value) to the text.
void append_canonized_enum(std::string &text, const std::string &value);
std::string strip_path(const std::string &path);
std::string to_upper(const std::string &text);

bool has_multiple_options(const Model &model);
bool has_multiple_options_with_type(const Model &model);
bool has_multiple_options_string(const Model &model);
bool has_multiple_options_all_string(const Model &model);
bool has_options_with_details(const Model &model, bool strict_hidden);
bool has_options_with_type(const Model &model);
bool has_options_with_mode(const Model &model);
bool has_required(const Model &model);
bool has_dependencies(const Model &model);
bool has_hidden_options(const Model &model);
bool has_values(const Model &model);

bool string_contains(const OptText &text, const std::string &pattern);
std::string create_filename(const std::string &name,
                            const std::string &extension);

// An output file of the generated code, written as OutputFile writes it:
// a failed write leaves no partial file in place of a regular one.
class PendingOutputFile {
 public:
  explicit PendingOutputFile(const std::string &path);
  ~PendingOutputFile();
  PendingOutputFile(const PendingOutputFile &) = delete;
  PendingOutputFile &operator=(const PendingOutputFile &) = delete;

  // The stream to write to; null (after "Error creating %s" with the final
  // path and a note with the system's reason) when it cannot be created.
  std::ostream *open();
  // Closes the file and gives it the final path; false after "Error
  // writing %s" when writing failed, "Error creating %s" and the reason's
  // note when the final path cannot take the file.
  bool commit();

 private:
  // Flushes and closes the file; false when writing failed.
  bool close();

  OutputFile file_;
  std::unique_ptr<skels::FileTextBuffer> buffer_;
  std::unique_ptr<std::ostream> stream_;
};

#endif
