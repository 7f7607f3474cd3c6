// Name conversions, questions about the option list and output files.
#include "names.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

namespace {

// Each match becomes one underscore, so the length stays the same and different names can meet:
// "a-b" and "a.b" both give "a_b".
std::string replace_chars(const std::string &text, const std::string &from) {
  std::string result = text;
  for (char &c : result)
    if (from.find(c) != std::string::npos) c = '_';
  return result;
}

template <typename Predicate>
bool any_option(const Model &model, Predicate pred) {
  for (const auto &opt : model.options)
    if (pred(*opt)) return true;
  return false;
}

// An option without an argument counts too, so it does not spoil the all-string answer below.
bool is_string_like(ArgType type) {
  return type == ARG_NO || type == ARG_STRING;
}

}  // namespace

// Blanks and leading digits stay as they are; the result is an identifier only if the rest of the
// name already fits one.
std::string canonize_identifier(const std::string &name) {
  return replace_chars(name, "-./");
}

std::string canonize_group_name(const std::string &name) {
  return replace_chars(name, "-./ ");
}

std::string canonize_enum(const std::string &value) {
  std::string result;
  append_canonized_enum(result, value);
  return result;
}

// Copies whole stretches between signs: for "a-b+c" it appends "a", "MINUS_", "b", "PLUS_" and,
// after the loop, "c". The value must not be the text itself, which grows meanwhile.
void append_canonized_enum(std::string &text, const std::string &value) {
  size_t run = 0;  // start of the characters kept as they are
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '-' && value[i] != '+') continue;
    text.append(value, run, i - run);
    text.append(value[i] == '-' ? "MINUS_" : "PLUS_");
    run = i + 1;
  }
  // After a final sign run equals the size, which append accepts and adds nothing.
  text.append(value, run, std::string::npos);
}

// A backslash counts only when there is no slash at all: "d/a\b" gives "a\b". A path ending in its
// separator gives an empty string.
std::string strip_path(const std::string &path) {
  std::string::size_type pos = path.rfind('/');
  if (pos == std::string::npos) pos = path.rfind('\\');
  return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string to_upper(const std::string &text) {
  std::string result = text;
  // toupper is undefined for negative values other than EOF, hence the cast through unsigned char.
  for (char &c : result)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

bool has_multiple_options(const Model &model) {
  return any_option(model,
                    [](const argwright_option &o) { return o.multiple; });
}

bool has_multiple_options_with_type(const Model &model) {
  return any_option(model, [](const argwright_option &o) {
    return o.multiple && o.arg_type != ARG_NO;
  });
}

bool has_multiple_options_string(const Model &model) {
  return any_option(model, [](const argwright_option &o) {
    return o.multiple && o.arg_type == ARG_STRING;
  });
}

bool has_multiple_options_all_string(const Model &model) {
  // Without this test a model with no multiple option would answer true, as nothing would
  // contradict it.
  if (!has_multiple_options(model)) return false;
  return !any_option(model, [](const argwright_option &o) {
    return o.multiple && !is_string_like(o.arg_type);
  });
}

bool has_options_with_details(const Model &model, bool strict_hidden) {
  return any_option(model, [strict_hidden](const argwright_option &o) {
    return o.details.has_value() && !(strict_hidden && o.hidden);
  });
}

bool has_options_with_type(const Model &model) {
  return any_option(model, [](const argwright_option &o) {
    return o.arg_type != ARG_NO && o.arg_type != ARG_FLAG;
  });
}

bool has_options_with_mode(const Model &model) {
  return any_option(model, [](const argwright_option &o) {
    return o.mode_name.has_value();
  });
}

// An option with no requirement set yet counts as required, so the answer can change once the
// defaults are applied. A required group is enough by itself.
bool has_required(const Model &model) {
  if (any_option(model, [](const argwright_option &o) { return o.required(); }))
    return true;
  for (const auto &entry : model.groups)
    if (entry.second.required) return true;
  return false;
}

bool has_dependencies(const Model &model) {
  return any_option(model, [](const argwright_option &o) {
    return o.depends_on.has_value();
  });
}

bool has_hidden_options(const Model &model) {
  return any_option(model, [](const argwright_option &o) { return o.hidden; });
}

// Asks whether a set exists, not whether it holds anything.
bool has_values(const Model &model) {
  return any_option(model, [](const argwright_option &o) {
    return o.accepted_values != nullptr;
  });
}

bool string_contains(const OptText &text, const std::string &pattern) {
  return text.has_value() && text->find(pattern) != std::string::npos;
}

std::string create_filename(const std::string &name,
                            const std::string &extension) {
  return name + "." + extension;
}

namespace {

// "Error creating <path>", then the system's reason as a note.
void report_not_created(const std::string &path, int error) {
  // The code arrives as a parameter because this call may change errno before the reason is
  // printed.
  std::fprintf(stderr, "Error creating %s\n", path.c_str());
  std::fprintf(stderr, "argwright: note: %s\n", std::strerror(error));
}

}  // namespace

PendingOutputFile::PendingOutputFile(const std::string &path) : file_(path) {}

// Without a commit() the file is closed but never put in place.
PendingOutputFile::~PendingOutputFile() { close(); }

std::ostream *PendingOutputFile::open() {
  std::FILE *file = file_.open();
  if (!file) {
    report_not_created(file_.path(), errno);
    return nullptr;
  }
  // The text buffer writes in large pieces; a second buffer would only
  // copy them again.
  std::setvbuf(file, nullptr, _IONBF, 0);
  // The stream keeps a plain pointer to this buffer, so the buffer is made first and released
  // last.
  buffer_ = std::make_unique<skels::FileTextBuffer>(file);
  stream_ = std::make_unique<std::ostream>(buffer_.get());
  return stream_.get();
}

bool PendingOutputFile::close() {
  // No stream means never opened or already closed, which makes the destructor's call after
  // commit() harmless.
  if (!stream_) return false;
  bool written = stream_->flush().good() && buffer_->drain_all();
  stream_.reset();
  buffer_.reset();
  // close() stands first so that the file is closed even when writing failed.
  return file_.close() && written;
}

bool PendingOutputFile::commit() {
  if (!stream_) return false;
  if (!close()) {
    std::fprintf(stderr, "Error writing %s\n", file_.path().c_str());
    return false;
  }
  // Reached only after a clean close, so incomplete output never takes the final path.
  if (!file_.put_in_place()) {
    report_not_created(file_.path(), errno);
    return false;
  }
  return true;
}
