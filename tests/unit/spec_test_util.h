// Helpers for feeding spec texts to the scanner and the grammar.
#ifndef ARGWRIGHT_TESTS_SPEC_TEST_UTIL_H
#define ARGWRIGHT_TESTS_SPEC_TEST_UTIL_H

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "registration.h"
#include "spec/grammar.h"
#include "spec/scanner.h"

// A temporary file holding the text (NUL bytes included), positioned at
// its start; closed when the object goes.
class SpecInput {
 public:
  explicit SpecInput(const std::string &text) : file_(std::tmpfile()) {
    std::fwrite(text.data(), 1, text.size(), file_);
    std::rewind(file_);
  }
  ~SpecInput() { std::fclose(file_); }
  SpecInput(const SpecInput &) = delete;
  SpecInput &operator=(const SpecInput &) = delete;
  FILE *get() const { return file_; }

 private:
  FILE *file_;
};

struct ParseRun {
  int result;
  std::string errors;  // everything written to standard error
};

// Parses the text with a fresh model; file names the spec in messages
// (empty: read from standard input).
inline ParseRun parse_spec(const std::string &text,
                           const std::string &file = "") {
  argwright_free();
  if (!file.empty()) argwright_model.input_filename = file;
  SpecInput input(text);
  scanner_reset(input.get());
  testing::internal::CaptureStderr();
  int result = parse_spec(argwright_model);
  std::string errors = testing::internal::GetCapturedStderr();
  scanner_reset(nullptr);
  return {result, errors};
}

// The messages without the note lines that follow them, for tests of the
// message lines themselves.
inline std::string defined_lines(const std::string &errors) {
  std::string kept;
  size_t start = 0;
  while (start < errors.size()) {
    size_t end = errors.find('\n', start);
    end = end == std::string::npos ? errors.size() : end + 1;
    std::string line = errors.substr(start, end - start);
    if (line.find(": note: ") == std::string::npos) kept += line;
    start = end;
  }
  return kept;
}

#endif
