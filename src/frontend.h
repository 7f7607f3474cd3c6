// Output helpers of the tool's run sequence (see main.cpp).
#ifndef ARGWRIGHT_FRONTEND_H
#define ARGWRIGHT_FRONTEND_H

#include <iostream>
#include <optional>
#include <string>

// Writes text turning the two-character sequences backslash-n into a newline
// and backslash-quote into a quote, then a newline.  Any other backslash is
// written as it is.
void output_formatted_string(const std::string &text,
                             std::ostream &out = std::cout);

// What a compiled program prints for a C literal with this body passed to
// printf's "%s": the decoded bytes up to the first NUL.
std::string compiled_text(const std::string &body);

// The line the compiled parser prints first for --version and --help: the
// package and the version, each as its C literal in the header makes it.
std::string version_line(const std::string &package,
                         const std::string &version);

// The command line recorded in generated files: every argument followed by
// one blank, then the spec file's args string, when there is one.
std::string command_line_text(int argc, const char *const *argv,
                              const std::optional<std::string> &args);

// The tool's legal notice and maintainer notice.
void print_copyright(std::ostream &out = std::cout);
void print_reportbugs(std::ostream &out = std::cout);

#endif
