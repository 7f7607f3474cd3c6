// Generates every given spec under every given set of tool options and
// compares what came out with a committed manifest of SHA-256 sums, so a
// change of the generator that should not change its output can prove it.
//
//   golden_check --tool ARGWRIGHT --src SOURCE_DIR --cmake CMAKE
//                --manifest FILE --work DIR [--update]
//                (--set NAME=WORDS)... (--spec FILE | --case FILE)...
//
// --case takes an end-to-end case file and uses every spec it writes in its
// setup.  Each spec runs alone in a scratch directory as "argwright --input
// NAME WORDS" (argv[0] "argwright", a relative input name), so the recorded
// command lines do not depend on the machine.  The manifest has one line
// per result: set, spec, what, value; "what" is a file the tool wrote
// (relative to the scratch directory), ":stdout" or ":stderr" when not
// empty, ":status" with the exit status as the value.  The sums come from
// "cmake -E sha256sum".  With --update the manifest is rewritten; without
// it every differing, new or vanished result is printed and the exit
// status is 1.  Status 2: the run could not be set up.
//
// To show what changed, --baseline-tool OLD_ARGWRIGHT (or --baseline-rev
// REV, which builds the tool of that git revision with
// tools/build_tool_at.sh) regenerates each run that differs with the old
// tool and prints a unified diff of every changed output; all of them are
// also written to changes.diff in the work directory.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "case_file.h"
#include "process.h"

namespace fs = std::filesystem;

namespace {

struct OptionSet {
  std::string name;
  std::string words;
};

struct Spec {
  std::string label;      // where it comes from, relative to the sources
  std::string file_name;  // its name in the scratch directory
  std::string text;
};

struct Options {
  std::string tool, src, cmake, manifest, work;
  bool update = false;
  std::string baseline_tool, baseline_rev;
  std::vector<OptionSet> sets;
  std::vector<std::string> spec_paths, case_paths;
};

// Result key ("set spec what") -> value (a sum or a status).
using Manifest = std::map<std::string, std::string>;

Options parse_options(int argc, char **argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::runtime_error(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--tool") o.tool = fs::absolute(value()).string();
    else if (arg == "--src") o.src = fs::absolute(value()).string();
    else if (arg == "--cmake") o.cmake = value();
    else if (arg == "--manifest") o.manifest = value();
    else if (arg == "--work") o.work = fs::absolute(value()).string();
    else if (arg == "--update") o.update = true;
    else if (arg == "--baseline-tool")
      o.baseline_tool = fs::absolute(value()).string();
    else if (arg == "--baseline-rev") o.baseline_rev = value();
    else if (arg == "--spec") o.spec_paths.push_back(value());
    else if (arg == "--case") o.case_paths.push_back(value());
    else if (arg == "--set") {
      std::string set = value();
      size_t eq = set.find('=');
      if (eq == 0 || eq == std::string::npos)
        throw std::runtime_error("--set needs NAME=WORDS: " + set);
      o.sets.push_back({set.substr(0, eq), set.substr(eq + 1)});
    } else {
      throw std::runtime_error("unknown argument " + arg);
    }
  }
  if (o.tool.empty() || o.src.empty() || o.cmake.empty() ||
      o.manifest.empty() || o.work.empty() || o.sets.empty())
    throw std::runtime_error(
        "--tool, --src, --cmake, --manifest, --work and --set are required");
  return o;
}

std::string read_file(const fs::path &path) {
  return e2e::read_whole_file(path.string());
}

void write_file(const fs::path &path, const std::string &text) {
  e2e::write_whole_file(path.string(), text);
}

std::string relative_label(const Options &o, const std::string &path) {
  return fs::relative(fs::absolute(path), o.src).generic_string();
}

std::vector<Spec> collect_specs(const Options &o) {
  std::vector<Spec> specs;
  for (const std::string &path : o.spec_paths)
    specs.push_back({relative_label(o, path),
                     fs::path(path).filename().string(), read_file(path)});
  for (const std::string &path : o.case_paths)
    for (const e2e::WrittenSpec &spec : e2e::specs_written_by_case(path, o.src))
      specs.push_back(
          {relative_label(o, path) + "/" + spec.name, spec.name, spec.text});
  return specs;
}

// Files whose sums the manifest records, by result key.
struct PendingSums {
  std::vector<std::pair<std::string, std::string>> files;  // key, path
};

// One spec generated under one option set.
struct Run {
  const OptionSet *set;
  const Spec *spec;
  std::string prefix;  // "set spec " of its result keys
  fs::path dir;
};

fs::path run_directory(const Options &o, const std::string &kind, int index) {
  return fs::path(o.work) / (kind + "-" + std::to_string(index));
}

class Generation {
 public:
  Generation(const Options &o, Manifest &results, PendingSums &sums)
      : o_(o), results_(results), sums_(sums) {}

  Run run(const OptionSet &set, const Spec &spec, int index) {
    Run run{&set, &spec, set.name + " " + spec.label + " ",
            run_directory(o_, "run", index)};
    generate(o_, o_.tool, set, spec, run.dir, results_, sums_, run.prefix);
    return run;
  }

  // Runs TOOL on the spec in DIR; records its status and the files and
  // streams it wrote under PREFIX.
  static void generate(const Options &o, const std::string &tool,
                       const OptionSet &set, const Spec &spec,
                       const fs::path &dir, Manifest &results,
                       PendingSums &sums, const std::string &prefix) {
    fs::create_directories(dir);
    write_file(dir / spec.file_name, spec.text);

    e2e::ProcessRequest request;
    request.program = tool;
    request.argv = {"argwright", "--input", spec.file_name};
    std::vector<std::string> words = e2e::split_words(set.words, o.src, o.src);
    request.argv.insert(request.argv.end(), words.begin(), words.end());
    request.cwd = dir.string();
    request.extra_env = {"LC_ALL=C"};
    e2e::ProcessResult result = e2e::run_process(request);
    if (result.timed_out)
      throw std::runtime_error(prefix + "timed out");

    results[prefix + ":status"] = std::to_string(result.status);
    record_stream(dir, prefix, "stdout", result.out, sums);
    record_stream(dir, prefix, "stderr", result.err, sums);
    std::vector<std::string> outputs;
    for (const fs::directory_entry &e : fs::recursive_directory_iterator(dir))
      if (e.is_regular_file() && e.path() != dir / spec.file_name &&
          e.path().parent_path() != dir / ":streams")
        outputs.push_back(fs::relative(e.path(), dir).generic_string());
    std::sort(outputs.begin(), outputs.end());
    for (const std::string &name : outputs)
      sums.files.push_back({prefix + name, (dir / name).string()});
  }

 private:
  static void record_stream(const fs::path &dir, const std::string &prefix,
                            const std::string &stream, const std::string &text,
                            PendingSums &sums) {
    if (text.empty()) return;
    fs::create_directories(dir / ":streams");
    fs::path path = dir / ":streams" / stream;
    write_file(path, text);
    sums.files.push_back({prefix + ":" + stream, path.string()});
  }

  const Options &o_;
  Manifest &results_;
  PendingSums &sums_;
};

// "cmake -E sha256sum" over the files, a batch at a time.
void compute_sums(const Options &o, const PendingSums &sums,
                  Manifest &results) {
  const size_t batch = 200;
  for (size_t first = 0; first < sums.files.size(); first += batch) {
    size_t last = std::min(first + batch, sums.files.size());
    e2e::ProcessRequest request;
    request.program = o.cmake;
    request.argv = {o.cmake, "-E", "sha256sum"};
    for (size_t i = first; i < last; ++i)
      request.argv.push_back(sums.files[i].second);
    request.cwd = o.work;
    request.timeout_seconds = 120;
    e2e::ProcessResult result = e2e::run_process(request);
    if (result.status != 0)
      throw std::runtime_error("cmake -E sha256sum failed: " + result.err);
    std::istringstream lines(result.out);
    std::string sum, path;
    for (size_t i = first; i < last; ++i) {
      if (!(lines >> sum) || !std::getline(lines >> std::ws, path) ||
          path != sums.files[i].second)
        throw std::runtime_error("unexpected output of cmake -E sha256sum");
      results[sums.files[i].first] = sum;
    }
  }
}

Manifest read_manifest(const std::string &path) {
  Manifest manifest;
  std::ifstream in(path);
  if (!in) return manifest;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    size_t blank = line.rfind(' ');
    if (blank == std::string::npos)
      throw std::runtime_error(path + ": malformed line: " + line);
    manifest[line.substr(0, blank)] = line.substr(blank + 1);
  }
  return manifest;
}

void write_manifest(const Options &o, const Manifest &results) {
  std::ofstream out(o.manifest, std::ios::binary);
  out << "# Sums of what argwright writes for each spec and option set;\n"
         "# checked by the test golden.outputs, rewritten by the target\n"
         "# update_golden.  Lines: set, spec, output (or :status, :stdout,\n"
         "# :stderr), value.\n";
  for (const OptionSet &set : o.sets)
    out << "# set " << set.name << ":" << (set.words.empty() ? "" : " ")
        << set.words << "\n";
  for (const auto &entry : results)
    out << entry.first << " " << entry.second << "\n";
  if (!out) throw std::runtime_error("cannot write " + o.manifest);
}

// Prints every result that differs from the manifest; returns their keys.
std::vector<std::string> compare(const Manifest &expected,
                                 const Manifest &actual) {
  std::vector<std::string> differing;
  for (const auto &entry : expected) {
    auto it = actual.find(entry.first);
    if (it == actual.end()) {
      std::cout << "no longer written: " << entry.first << "\n";
      differing.push_back(entry.first);
    } else if (it->second != entry.second) {
      std::cout << "differs: " << entry.first << " (was " << entry.second
                << ", now " << it->second << ")\n";
      differing.push_back(entry.first);
    }
  }
  for (const auto &entry : actual) {
    if (expected.count(entry.first)) continue;
    std::cout << "new: " << entry.first << " " << entry.second << "\n";
    differing.push_back(entry.first);
  }
  return differing;
}

// Where a result of a run is kept: a written file or a captured stream.
fs::path result_file(const fs::path &dir, const std::string &what) {
  if (what == ":stdout" || what == ":stderr")
    return dir / ":streams" / what.substr(1);
  return dir / what;
}

// "diff -u" of two results; a missing side is an empty file.
std::string unified_diff(const Options &o, const fs::path &old_file,
                         const fs::path &new_file, const std::string &label) {
  e2e::ProcessRequest request;
  request.program = e2e::find_in_path("diff");
  if (request.program.empty()) return "(no diff program on PATH)\n";
  request.argv = {"diff", "-u", "--label", "a/" + label, "--label",
                  "b/" + label,
                  fs::exists(old_file) ? old_file.string() : "/dev/null",
                  fs::exists(new_file) ? new_file.string() : "/dev/null"};
  request.cwd = o.work;
  request.timeout_seconds = 60;
  return e2e::run_process(request).out;
}

// The tool that wrote the manifest's outputs, when one is asked for.
std::string baseline_tool(const Options &o) {
  if (!o.baseline_tool.empty()) return o.baseline_tool;
  if (o.baseline_rev.empty()) return "";
  std::cout << "building argwright at " << o.baseline_rev
            << " to show the changes...\n" << std::flush;
  e2e::ProcessRequest request;
  request.program = "/bin/sh";
  request.argv = {"sh", (fs::path(o.src) / "tools" / "build_tool_at.sh").string(),
                  o.baseline_rev, (fs::path(o.work) / "baseline").string()};
  request.cwd = o.work;
  request.timeout_seconds = 1200;
  e2e::ProcessResult result = e2e::run_process(request);
  if (result.status != 0) {
    std::cout << "could not build argwright at " << o.baseline_rev << ":\n"
              << result.err;
    return "";
  }
  std::string path = result.out;
  while (!path.empty() && path.back() == '\n') path.pop_back();
  path = path.substr(path.rfind('\n') + 1);
  return path;
}

// Regenerates every run with a differing result by the baseline tool and
// prints the unified diffs, the first ones in full, all of them into
// changes.diff.
void show_changes(const Options &o, const std::vector<Run> &runs,
                  const std::vector<std::string> &differing) {
  std::string tool = baseline_tool(o);
  if (tool.empty()) return;
  const size_t shown_files = 20, shown_lines = 150;
  size_t files = 0;
  std::string all;
  int index = 0;
  for (const Run &run : runs) {
    std::vector<std::string> whats;
    for (const std::string &key : differing)
      if (key.compare(0, run.prefix.size(), run.prefix) == 0)
        whats.push_back(key.substr(run.prefix.size()));
    if (whats.empty()) continue;
    fs::path old_dir = run_directory(o, "baseline-run", index++);
    Manifest old_results;
    PendingSums unused;
    Generation::generate(o, tool, *run.set, *run.spec, old_dir, old_results,
                         unused, run.prefix);
    for (const std::string &what : whats) {
      if (what == ":status") continue;
      std::string diff =
          unified_diff(o, result_file(old_dir, what), result_file(run.dir, what),
                       run.set->name + "/" + run.spec->label + "/" + what);
      all += diff;
      if (++files > shown_files) continue;
      std::istringstream lines(diff);
      std::string line;
      size_t count = 0;
      while (std::getline(lines, line) && count++ < shown_lines)
        std::cout << line << "\n";
      if (count > shown_lines) std::cout << "... (diff cut here)\n";
    }
  }
  write_file(fs::path(o.work) / "changes.diff", all);
  if (files > shown_files)
    std::cout << "... " << files - shown_files << " more changed outputs\n";
  if (files == 0 || all.empty())
    std::cout << "the baseline tool writes the same outputs: the manifest is "
                 "out of date with it\n";
  std::cout << "every diff is in " << (fs::path(o.work) / "changes.diff").string()
            << "\n";
}

int run(const Options &o) {
  std::vector<Spec> specs = collect_specs(o);
  if (specs.empty()) throw std::runtime_error("no specs given");
  fs::remove_all(o.work);
  fs::create_directories(o.work);
  Manifest results;
  PendingSums sums;
  Generation generation(o, results, sums);
  std::vector<Run> runs;
  int index = 0;
  for (const OptionSet &set : o.sets)
    for (const Spec &spec : specs) runs.push_back(generation.run(set, spec, index++));
  compute_sums(o, sums, results);

  if (o.update) {
    write_manifest(o, results);
    std::cout << "wrote " << results.size() << " results to " << o.manifest
              << "\n";
    fs::remove_all(o.work);
    return 0;
  }
  Manifest expected = read_manifest(o.manifest);
  if (expected.empty()) {
    std::cout << o.manifest << " is missing or empty\n";
    return 1;
  }
  std::vector<std::string> differing = compare(expected, results);
  std::cout << results.size() << " results, " << differing.size()
            << " differ from " << o.manifest << "\n";
  if (differing.empty()) {
    fs::remove_all(o.work);
    return 0;
  }
  show_changes(o, runs, differing);
  std::cout << "the outputs are kept in " << o.work
            << "; if the change is intended, build the target update_golden\n";
  return 1;
}

}  // namespace

int main(int argc, char **argv) {
  try {
    return run(parse_options(argc, argv));
  } catch (const std::exception &e) {
    std::cerr << "golden_check: " << e.what() << "\n";
    return 2;
  }
}
