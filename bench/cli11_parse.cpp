// The parsing benchmark's program on CLI11 (a C++ library configured in
// code): the options of workload.awr with the same conversions, accepted
// values and occurrence rules.
#include <CLI/CLI.hpp>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_harness.h"

namespace {

// The initial values are what an option keeps when the command line omits it. Positions follow the
// spec tables below, so numbers[1] = 8 belongs to --depth and strings[2] = "out" to --prefix.
// flags[5] starts at 1, so giving --color turns it off.
struct Result {
  int flags[7] = {0, 0, 0, 0, 0, 1, 0};
  long numbers[6] = {0, 8, 0, 3, 0, 100};
  double doubles[4] = {0, 0.5, 0, 0};
  std::string strings[8] = {"", "", "out", "", "", "balanced", "", "info"};
  std::vector<std::string> include;
  std::vector<int> number;
  std::vector<double> factor;
  std::vector<std::string> inputs;
};

const char *const flag_specs[] = {"-v,--verbose", "-q,--quiet", "-f,--force",
                                  "-n,--dry-run", "-r,--recursive", "--color",
                                  "--keep"};
const char *const number_specs[] = {"-j,--jobs", "-d,--depth", "-p,--port",
                                    "--retries", "--timeout", "-c,--count"};
const char *const double_specs[] = {"-s,--scale", "--ratio", "-t,--threshold",
                                    "-w,--weight"};
const char *const string_specs[] = {"-o,--output", "-I,--input-dir",
                                    "--prefix", "--suffix", "-L,--label",
                                    "-m,--mode", "-F,--format", "--log-level"};
const char *const dump_names[] = {"verbose", "quiet", "force", "dry-run",
  "recursive", "color", "keep", "jobs", "depth", "port", "retries", "timeout",
  "count", "scale", "ratio", "threshold", "weight", "output", "input-dir",
  "prefix", "suffix", "label", "mode", "format", "log-level"};
// Indexed like valued in declare, flags left out: six numbers, then four doubles, then eight
// strings. Entry 12, for example, is strings[12 - 10], the prefix. A default changed in Result has
// to be matched here, or dump reports the wrong state.
const bool has_default[] = {false, true, false, true, false, true,
                            false, true, false, false,
                            false, false, true, false, false, true, false, true};

// Binds each option to a field of r by reference, so r must stay in place until parsing is done.
// The order in which options enter valued is a contract with dump, which finds them by position.
void declare(CLI::App &app, Result &r, std::vector<CLI::Option *> &valued) {
  // The callback captures i by value because it runs during parse, after this loop has ended.
  for (int i = 0; i < 7; ++i)
    app.add_flag_callback(flag_specs[i], [&r, i] { r.flags[i] = !r.flags[i]; });
  for (int i = 0; i < 6; ++i) {
    // The first four numbers are stored as long but limited to the range of int; timeout and count
    // accept any long.
    CLI::Option *o = i < 4 ? app.add_option(number_specs[i], r.numbers[i])
                                 ->check(CLI::Range(INT_MIN, INT_MAX))
                           : app.add_option(number_specs[i], r.numbers[i]);
    valued.push_back(o);
  }
  for (int i = 0; i < 4; ++i)
    valued.push_back(app.add_option(double_specs[i], r.doubles[i]));
  for (int i = 0; i < 8; ++i)
    valued.push_back(app.add_option(string_specs[i], r.strings[i]));
  // The sum skips six numbers and four doubles, so index 15 is strings[5], the mode.
  valued[6 + 4 + 5]->check(CLI::IsMember({"fast", "slow", "balanced"}));
  valued[6 + 4 + 6]->check(CLI::IsMember({"text", "json", "csv", "binary"}));
  valued[6 + 4 + 7]->check(
      CLI::IsMember({"debug", "info", "warning", "error"}));
  // Makes a repeated single option a parse error. The multiple options are added after this loop
  // and never enter valued, so they may recur.
  for (CLI::Option *o : valued)
    o->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  // Each occurrence takes one argument and splits it at commas: "-i a,b c" adds a and b to
  // include. Without allow_extra_args(false) the vector option would also take c, which belongs to
  // the unnamed files.
  app.add_option("-i,--include", r.include)->delimiter(',')->allow_extra_args(false);
  app.add_option("-k,--number", r.number)->delimiter(',')->allow_extra_args(false);
  app.add_option("-x,--factor", r.factor)->delimiter(',')->allow_extra_args(false);
  app.add_flag("-V,--version");
  app.add_option("files", r.inputs);
}

void dump(const Result &r, const std::vector<CLI::Option *> &valued) {
  for (int i = 0; i < 7; ++i) std::printf("%s %d\n", dump_names[i], r.flags[i]);
  // The 18 valued options share one index, rebased for each array: i = 7 reads doubles[1], the
  // ratio, and i = 12 reads strings[2].
  for (int i = 0; i < 18; ++i) {
    const char *name = dump_names[7 + i];
    // An option that was not given still prints its value if it has a default; depth then shows 8.
    if (!valued[i]->count() && !has_default[i])
      std::printf("%s (unset)\n", name);
    else if (i < 6)
      std::printf("%s %ld\n", name, r.numbers[i]);
    else if (i < 10)
      std::printf("%s %.17g\n", name, r.doubles[i - 6]);
    else
      std::printf("%s %s\n", name, r.strings[i - 10].c_str());
  }
  std::printf("include %zu\n", r.include.size());
  for (const auto &v : r.include) std::printf("include %s\n", v.c_str());
  std::printf("number %zu\n", r.number.size());
  for (int v : r.number) std::printf("number %d\n", v);
  std::printf("factor %zu\n", r.factor.size());
  for (double v : r.factor) std::printf("factor %.17g\n", v);
  std::printf("inputs %zu\n", r.inputs.size());
  for (const auto &v : r.inputs) std::printf("input %s\n", v.c_str());
}

}  // namespace

extern "C" __attribute__((noinline)) int run_parse(int argc, char **argv,
                                                   int dump_it) {
  // r and valued are declared before app and so are destroyed after it, which keeps the references
  // held by app valid for its whole life.
  Result r;
  std::vector<CLI::Option *> valued;
  CLI::App app{"Options of the parsing benchmark.", "workload"};
  declare(app, r, valued);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError &e) {
    // app.exit prints the help or error text and returns the exit code. Help counts as success
    // with 0, and every other code is folded into 1.
    std::exit(app.exit(e) == 0 ? 0 : 1);
  }
  if (dump_it) dump(r, valued);
  return 0;
}
