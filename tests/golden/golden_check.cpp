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

class Generation {
 public:
  Generation(const Options &o, Manifest &results, PendingSums &sums)
      : o_(o), results_(results), sums_(sums) {}

  void run(const OptionSet &set, const Spec &spec, int index) {
    fs::path dir = fs::path(o_.work) / ("run-" + std::to_string(index));
    fs::create_directories(dir);
    write_file(dir / spec.file_name, spec.text);
    std::string prefix = set.name + " " + spec.label + " ";

    e2e::ProcessRequest request;
    request.program = o_.tool;
    request.argv = {"argwright", "--input", spec.file_name};
    std::vector<std::string> words = e2e::split_words(set.words, o_.src, o_.src);
    request.argv.insert(request.argv.end(), words.begin(), words.end());
    request.cwd = dir.string();
    request.extra_env = {"LC_ALL=C"};
    e2e::ProcessResult result = e2e::run_process(request);
    if (result.timed_out)
      throw std::runtime_error(prefix + "timed out");

    results_[prefix + ":status"] = std::to_string(result.status);
    record_stream(dir, prefix, "stdout", result.out);
    record_stream(dir, prefix, "stderr", result.err);
    std::vector<std::string> outputs;
    for (const fs::directory_entry &e : fs::recursive_directory_iterator(dir))
      if (e.is_regular_file() && e.path() != dir / spec.file_name &&
          e.path().parent_path() != dir / ":streams")
        outputs.push_back(fs::relative(e.path(), dir).generic_string());
    std::sort(outputs.begin(), outputs.end());
    for (const std::string &name : outputs)
      sums_.files.push_back({prefix + name, (dir / name).string()});
  }

 private:
  void record_stream(const fs::path &dir, const std::string &prefix,
                     const std::string &stream, const std::string &text) {
    if (text.empty()) return;
    fs::create_directories(dir / ":streams");
    fs::path path = dir / ":streams" / stream;
    write_file(path, text);
    sums_.files.push_back({prefix + ":" + stream, path.string()});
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

// Prints every result that differs from the manifest; returns their count.
int compare(const Manifest &expected, const Manifest &actual) {
  int differences = 0;
  for (const auto &entry : expected) {
    auto it = actual.find(entry.first);
    if (it == actual.end()) {
      std::cout << "no longer written: " << entry.first << "\n";
      ++differences;
    } else if (it->second != entry.second) {
      std::cout << "differs: " << entry.first << " (was " << entry.second
                << ", now " << it->second << ")\n";
      ++differences;
    }
  }
  for (const auto &entry : actual) {
    if (expected.count(entry.first)) continue;
    std::cout << "new: " << entry.first << " " << entry.second << "\n";
    ++differences;
  }
  return differences;
}

int run(const Options &o) {
  std::vector<Spec> specs = collect_specs(o);
  if (specs.empty()) throw std::runtime_error("no specs given");
  fs::remove_all(o.work);
  fs::create_directories(o.work);
  Manifest results;
  PendingSums sums;
  Generation generation(o, results, sums);
  int index = 0;
  for (const OptionSet &set : o.sets)
    for (const Spec &spec : specs) generation.run(set, spec, index++);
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
  int differences = compare(expected, results);
  std::cout << results.size() << " results, " << differences
            << " differ from " << o.manifest << "\n";
  if (differences == 0) {
    fs::remove_all(o.work);
    return 0;
  }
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
