// Fuzz target: arbitrary bytes as a spec file, through the same steps as a
// run of the tool (parse, then the tool's completion of the model) and on
// to both generated files, written to memory.
// The first byte also selects the tool switches of the run, so that the
// optional parts of the generated source are reached as well.  A sample of
// the accepted inputs is compiled with the strict flags (-std=c99 -Wall
// -Wextra -pedantic -Werror): an accepted spec whose C does not compile
// cleanly aborts the run.  ARGWRIGHT_FUZZ_COMPILE_EVERY=N compiles one
// input in N (by a hash of the input; default 16, 0 compiles none);
// ARGWRIGHT_FUZZ_CC names the compiler (default cc).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "generator/creator.h"
#include "model.h"
#include "model_completion.h"
#include "names.h"
#include "registration.h"
#include "spec/grammar.h"
#include "spec/scanner.h"

namespace {

struct Switches {
  bool conf_parser, string_parser, include_getopt, unamed_opts;
  bool long_help, strict_hidden, no_help, no_version;

  explicit Switches(uint8_t bits)
      : conf_parser(bits & 1), string_parser(bits & 2),
        include_getopt(bits & 4), unamed_opts(bits & 8),
        long_help(bits & 16), strict_hidden(bits & 32), no_help(bits & 64),
        no_version(bits & 128) {}
};

bool read_spec(const uint8_t *data, size_t size) {
  std::vector<char> bytes(data, data + size);
  FILE *in = size ? fmemopen(bytes.data(), size, "r")
                  : std::fopen("/dev/null", "r");
  if (!in) return false;
  scanner_reset(in);
  int result = parse_spec(argwright_model);
  std::fclose(in);
  return result == 0;
}

struct Generated {
  std::string header, source;
};

unsigned long compile_period() {
  const char *every = std::getenv("ARGWRIGHT_FUZZ_COMPILE_EVERY");
  return every ? std::strtoul(every, nullptr, 10) : 16;
}

bool in_compile_sample(const uint8_t *data, size_t size) {
  static const unsigned long period = compile_period();
  if (period == 0) return false;
  uint32_t hash = 2166136261u;  // FNV-1a
  for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash % period == 0;
}

void write_file(const std::string &path, const std::string &text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) std::abort();
}

// Compiles the generated source with the strict flags, in a directory of
// its own that is removed afterwards; a warning or error is printed (on
// standard output, which the fuzz runs keep) and aborts.  PACKAGE and
// VERSION stand in for a build's config.h, which a spec without package or
// version relies on.
void compile_strictly(const Generated &files) {
  char name[] = "/tmp/fz_spec_XXXXXX";
  if (!mkdtemp(name)) std::abort();
  const std::string dir = name;
  const char *cc = std::getenv("ARGWRIGHT_FUZZ_CC");
  write_file(dir + "/cmdline.h", files.header);
  write_file(dir + "/cmdline.c", files.source);
  const std::string command =
      "cd '" + dir + "' && " + (cc ? cc : "cc") +
      " -std=c99 -Wall -Wextra -pedantic -Werror -c cmdline.c -o cmdline.o"
      " -DPACKAGE='\"fz\"' -DVERSION='\"1\"' > compile.log 2>&1";
  const bool clean = std::system(command.c_str()) == 0;
  std::ostringstream log;
  log << std::ifstream(dir + "/compile.log").rdbuf();
  for (const char *file : {"/cmdline.h", "/cmdline.c", "/cmdline.o",
                           "/compile.log"})
    std::remove((dir + file).c_str());
  rmdir(dir.c_str());
  if (clean) return;
  std::cout << "fuzz check failed: generated C does not compile cleanly\n"
            << log.str() << std::flush;
  std::abort();
}

Generated generate_into_memory(const Switches &sw, bool no_options) {
  CmdlineParserCreator creator(
      "cmdline_parser", "argwright_args_info",
      sw.unamed_opts ? OptText("FILE") : std::nullopt, "cmdline", "h", "c",
      sw.long_help, false, sw.no_help, false, sw.no_version, false,
      sw.strict_hidden, sw.conf_parser, sw.string_parser, true,
      sw.include_getopt, no_options, "argwright --fuzz ", "", "", "", "");
  for (bool full : {false, true})
    for (bool detailed : {false, true})
      creator.generate_help_option_list(full, detailed);
  if (argwright_model.options.empty()) return {};
  std::ostringstream header, source;
  creator.generate_header(header, 0);
  creator.usage_string = creator.generate_usage_string();
  creator.getopt_string = creator.generate_getopt_string();
  creator.generate_c_source(source, 0);
  return {header.str(), source.str()};
}

void run_tool_steps(const uint8_t *data, size_t size) {
  const Switches sw(size ? data[0] : 0);
  argwright_model.no_help_given = sw.no_help;
  argwright_model.no_version_given = sw.no_version;
  if (!read_spec(data, size)) return;
  const bool no_options = argwright_model.options.empty();
  ToolSwitches switches;
  switches.no_help = sw.no_help;
  switches.no_version = sw.no_version;
  switches.strict_hidden = sw.strict_hidden;
  if (!complete_model(argwright_model, switches)) return;
  const Generated files = generate_into_memory(sw, no_options);
  if (!files.source.empty() && in_compile_sample(data, size))
    compile_strictly(files);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  argwright_free();
  run_tool_steps(data, size);
  argwright_free();
  return 0;
}
