// Fuzz target: arbitrary bytes as a spec file, read the way argwright-doc
// reads one, and on to the man page, the Markdown page and the three
// completion scripts, written to memory.  The first byte's lowest bit
// documents hidden options too.  Every accepted input is checked:
//  - the man page: only argwright-doc's own requests start a line, no line
//    is empty, every character outside ASCII is an escape, text lines are
//    cut at 80 bytes;
//  - the Markdown page: nothing inside the synopsis can end its code
//    block.
// A sample of the accepted inputs also goes through the real tools:
// mandoc -Tlint -W warning and groff -man -ww -z must say nothing about the
// man page, bash -n, zsh -n and fish -n must accept the scripts.
// ARGWRIGHT_FUZZ_LINT_EVERY=N lints one input in N (by a hash of the input;
// default 16, 0 lints none).  A failed check prints what failed (on
// standard output, which the fuzz runs keep) and aborts.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cmdline.h"
#include "doc/writers.h"
#include "registration.h"
#include "spec/grammar.h"
#include "spec/scanner.h"
#include "spec_reading.h"

namespace {

[[noreturn]] void fail(const std::string &what, const std::string &text) {
  std::cout << "fuzz check failed: " << what << "\n" << text << std::flush;
  std::abort();
}

std::vector<std::string> lines_of(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The requests argwright-doc writes, each with the only arguments it
// gives them; spec text reaches a request only inside a quoted argument.
bool own_request(const std::string &line) {
  static const std::regex requests(
      R"(\.TH "[^"]*" "[^"]*" "[^"]*" "[^"]*")"
      R"(|\.SH (?:NAME|SYNOPSIS|DESCRIPTION|OPTIONS|VERSION))"
      R"(|\.SS "[^"]*")"
      R"(|\.(?:nh|PP|TP|IP|br|ad l|ad b))"
      R"(|\.if !c\\\[u([0-9A-F]+)\] \.char \\\[u\1\] <U\+\1>)");
  return std::regex_match(line, requests);
}

void check_man_page(const std::string &page) {
  for (const std::string &line : lines_of(page)) {
    if (line.empty()) fail("empty line in the man page", page);
    for (char c : line)
      if (static_cast<unsigned char>(c) >= 0x80 ||
          static_cast<unsigned char>(c) < 0x20)
        fail("raw character in the man page: " + line, page);
    if (line[0] == '.' || line[0] == '\'') {
      if (!own_request(line)) fail("request from spec text: " + line, page);
    } else if (line.size() > 80) {
      fail("text line over 80 bytes: " + line, page);
    }
  }
}

// The synopsis block opens with a fence of backticks that only the line
// after its last line repeats.
void check_markdown(const std::string &page) {
  const std::vector<std::string> lines = lines_of(page);
  size_t at = 0;
  while (at < lines.size() && lines[at] != "## Synopsis") ++at;
  if (at + 2 >= lines.size()) fail("no synopsis in the Markdown page", page);
  const std::string fence = lines[at + 2];
  if (fence.size() < 3 || fence.find_first_not_of('`') != std::string::npos)
    fail("no fence after the synopsis heading", page);
  size_t end = at + 3;
  for (; end < lines.size(); ++end) {
    const std::string &line = lines[end];
    const size_t start = line.find_first_not_of(' ');
    if (start != std::string::npos && start < 4 &&
        line.compare(start, fence.size(), fence) == 0)
      break;
  }
  if (end >= lines.size() || lines[end] != fence ||
      (end + 1 < lines.size() && !lines[end + 1].empty()))
    fail("the synopsis block ends early", page);
}

unsigned long lint_period() {
  const char *every = std::getenv("ARGWRIGHT_FUZZ_LINT_EVERY");
  return every ? std::strtoul(every, nullptr, 10) : 16;
}

bool in_lint_sample(const uint8_t *data, size_t size) {
  static const unsigned long period = lint_period();
  if (period == 0) return false;
  uint32_t hash = 2166136261u;  // FNV-1a
  for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash % period == 0;
}

std::string file_text(const std::string &path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

void write_file(const std::string &path, const std::string &text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) std::abort();
}

struct Outputs {
  std::string man, markdown, bash, zsh, fish;
};

// Each command runs on its file in a directory of its own; it must exit
// with status 0 and print nothing.
void lint(const Outputs &out) {
  char name[] = "/tmp/fz_docs_XXXXXX";
  if (!mkdtemp(name)) std::abort();
  const std::string dir = name;
  const struct {
    const char *file, *command;
    const std::string &text;
  } checks[] = {
      {"page.1", "mandoc -Tlint -W warning page.1", out.man},
      {"page.1", "groff -man -ww -z page.1", out.man},
      {"script.bash", "bash --norc --noprofile -n script.bash", out.bash},
      {"script.zsh", "zsh -f -n script.zsh", out.zsh},
      {"script.fish", "fish --no-config -n script.fish", out.fish},
  };
  for (const auto &check : checks) {
    write_file(dir + "/" + check.file, check.text);
    const std::string command =
        "cd '" + dir + "' && " + check.command + " > lint.log 2>&1 < /dev/null";
    const int status = std::system(command.c_str());
    const std::string log = file_text(dir + "/lint.log");
    for (const char *file : {"/page.1", "/script.bash", "/script.zsh",
                             "/script.fish", "/lint.log"})
      std::remove((dir + file).c_str());
    if (status != 0 || !log.empty()) {
      rmdir(dir.c_str());
      fail(std::string(check.command) + " reports\n" + log, check.text);
    }
  }
  rmdir(dir.c_str());
}

bool read_spec(const uint8_t *data, size_t size, DocSettings &settings) {
  std::vector<char> bytes(data, data + size);
  FILE *in =
      size ? fmemopen(bytes.data(), size, "r") : std::fopen("/dev/null", "r");
  if (!in) return false;
  scanner_reset(in);
  const bool parsed = parse_spec(argwright_model) == 0;
  std::fclose(in);
  struct argwright_args_info tool_args;
  cmdline_parser_init(&tool_args);
  bool read = parsed && apply_args_statement(tool_args) &&
              complete_model(argwright_model, tool_switches(tool_args));
  if (read && tool_args.unamed_opts_given)
    settings.unnamed = std::string(tool_args.unamed_opts_arg);
  cmdline_parser_free(&tool_args);
  return read;
}

void run_doc_steps(const uint8_t *data, size_t size) {
  DocSettings settings;
  settings.hidden = size && (data[0] & 1);
  settings.date = "2000-01-01";
  if (!read_spec(data, size, settings)) return;
  settings.program =
      argwright_model.package ? printed_text(*argwright_model.package) : "prog";
  if (settings.program.empty()) settings.program = "prog";
  const Model &model = argwright_model;
  const Outputs out{man_page(model, settings), markdown_page(model, settings),
                    bash_completion(model, settings),
                    zsh_completion(model, settings),
                    fish_completion(model, settings)};
  check_man_page(out.man);
  check_markdown(out.markdown);
  if (in_lint_sample(data, size)) lint(out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  argwright_free();
  run_doc_steps(data, size);
  argwright_free();
  return 0;
}
