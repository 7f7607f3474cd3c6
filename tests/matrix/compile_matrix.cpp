// Generates parsers from spec files with one set of tool options and
// compiles every generated file with each installed C and C++ compiler,
// warnings as errors, with and without optimisation.
//
//   compile_matrix --tool ARGWRIGHT --src SOURCE_DIR --options "WORDS"
//                  (--spec FILE | --case FILE) [--keep]
//
// --spec takes one spec file; --case takes an end-to-end case file and
// uses every spec it writes in its setup ("file NAME.awr: <<END").
// A spec that argwright rejects with status 1 under these options is
// skipped.  Exit status 0 when everything compiled, 1 when something failed,
// 77 when every spec was skipped, 2 when the run could not be set up.
#include <filesystem>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <cctype>
#include <cstdlib>
#include <unistd.h>

#include "case_file.h"
#include "process.h"

namespace fs = std::filesystem;

namespace {

const int kSkipped = 77;

struct Options {
  std::string tool, src, spec_path, case_path;
  std::vector<std::string> tool_options;
  bool keep = false;
};

struct Spec {
  std::string file_name;
  std::string text;
};

// One compiler invocation on generated files.
struct CompileJob {
  std::string compiler;
  std::vector<std::string> flags;
};

Options parse_options(int argc, char **argv) {
  Options options;
  std::string words;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::runtime_error(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--tool") options.tool = value();
    else if (arg == "--src") options.src = value();
    else if (arg == "--options") words = value();
    else if (arg == "--spec") options.spec_path = value();
    else if (arg == "--case") options.case_path = value();
    else if (arg == "--keep") options.keep = true;
    else throw std::runtime_error("unknown argument " + arg);
  }
  if (options.tool.empty() || options.src.empty())
    throw std::runtime_error("--tool and --src are required");
  if (options.spec_path.empty() == options.case_path.empty())
    throw std::runtime_error("give exactly one of --spec and --case");
  options.tool = fs::absolute(options.tool).string();
  options.src = fs::absolute(options.src).string();
  options.tool_options = e2e::split_words(words, options.src, options.src);
  return options;
}

std::string read_file(const fs::path &path) {
  return e2e::read_whole_file(path.string());
}

void write_file(const fs::path &path, const std::string &text) {
  e2e::write_whole_file(path.string(), text);
}

bool ends_with(const std::string &text, const std::string &end) {
  return text.size() >= end.size() &&
         text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::vector<Spec> specs_of_case(const Options &options) {
  std::vector<Spec> specs;
  for (const e2e::WrittenSpec &spec :
       e2e::specs_written_by_case(options.case_path, options.src))
    specs.push_back({spec.name, spec.text});
  if (specs.empty())
    throw std::runtime_error(options.case_path + " writes no spec file");
  return specs;
}

std::vector<Spec> collect_specs(const Options &options) {
  if (!options.case_path.empty()) return specs_of_case(options);
  fs::path path(options.spec_path);
  return {{path.filename().string(), read_file(path)}};
}

std::string command_text(const std::vector<std::string> &argv) {
  std::string text;
  for (const std::string &arg : argv) text += (text.empty() ? "" : " ") + arg;
  return text;
}

// The compilers and flag sets every generated source goes through: each
// language mode unoptimised, and once more per compiler at -O2, where gcc
// adds the warnings of its optimiser (uninitialised values, overflowing
// string operations); the language mode barely changes those.  The header
// is also included from C++ on its own (see compile_header_as_cxx).
std::vector<CompileJob> source_jobs() {
  std::vector<CompileJob> jobs = {
      {"gcc", {"-std=c99", "-pedantic", "-O0"}},
      {"gcc", {"-std=c11", "-O0"}},
      {"gcc", {"-std=c99", "-pedantic", "-O2"}},
      {"clang", {"-std=c99", "-pedantic", "-O0"}},
      {"clang", {"-std=c11", "-O0"}},
      {"clang", {"-std=c99", "-pedantic", "-O2"}},
      {"g++", {"-std=c++17", "-x", "c++", "-O0"}},
      {"g++", {"-std=c++17", "-x", "c++", "-O2"}},
      {"clang++", {"-std=c++17", "-x", "c++", "-O0"}},
  };
  const std::vector<std::string> warnings = {"-Wall", "-Wextra", "-Werror"};
  for (CompileJob &job : jobs)
    job.flags.insert(job.flags.begin(), warnings.begin(), warnings.end());
  return jobs;
}

class SpecRun {
 public:
  SpecRun(const Options &options, const Spec &spec, fs::path work)
      : options_(options), spec_(spec), work_(std::move(work)) {}

  // Returns false when something failed; sets skipped() when argwright
  // refused the spec.
  bool run() {
    fs::create_directories(work_);
    write_file(work_ / spec_.file_name, spec_.text);
    if (!generate()) return false;
    if (skipped_) return true;
    std::vector<std::string> sources, headers;
    if (!find_outputs(sources, headers)) return false;
    if (skipped_) return true;
    std::vector<std::string> macros = macros_needed(headers);
    for (const std::string &source : sources)
      for (const CompileJob &job : source_jobs())
        compile(job, macros, source);
    compile_header_as_cxx(headers, macros);
    return failures_ == 0;
  }

  bool skipped() const { return skipped_; }
  int compiled() const { return compiled_; }
  int failed_compilations() const { return failed_compilations_; }

 private:
  const Options &options_;
  const Spec &spec_;
  fs::path work_;
  bool skipped_ = false;
  int compiled_ = 0;
  int failed_compilations_ = 0;
  int failures_ = 0;
  std::set<std::string> missing_compilers_;

  std::string label() const {
    return spec_.file_name + " [" + command_text(options_.tool_options) + "]";
  }

  void fail(const std::string &what, const std::string &detail) {
    ++failures_;
    std::cout << "FAIL " << label() << ": " << what << "\n" << detail;
    if (!detail.empty() && detail.back() != '\n') std::cout << "\n";
  }

  bool generate() {
    e2e::ProcessRequest request;
    request.program = options_.tool;
    request.argv = {"argwright", "--input", spec_.file_name};
    request.argv.insert(request.argv.end(), options_.tool_options.begin(),
                        options_.tool_options.end());
    request.cwd = work_.string();
    request.extra_env = {"LC_ALL=C"};
    e2e::ProcessResult result = e2e::run_process(request);
    if (!result.timed_out && result.status == 1) {
      skipped_ = true;
      std::cout << "skipped " << label() << ": argwright rejects it: "
                << result.err;
      return true;
    }
    if (result.timed_out || result.status != 0) {
      fail("generation ended with status " + std::to_string(result.status) +
               (result.timed_out ? " (timed out)" : ""),
           result.out + result.err);
      return false;
    }
    return true;
  }

  // Every file the tool wrote: sources end in ".c", anything else is a
  // header (the extension can be changed by options in the spec).
  bool find_outputs(std::vector<std::string> &sources,
                    std::vector<std::string> &headers) {
    for (const fs::directory_entry &entry : fs::directory_iterator(work_)) {
      std::string name = entry.path().filename().string();
      if (name == spec_.file_name) continue;
      (ends_with(name, ".c") ? sources : headers).push_back(name);
    }
    if (!sources.empty() && !headers.empty()) return true;
    if (sources.empty() && headers.empty() && !options_.case_path.empty()) {
      // A spec whose own options ask for a preview writes no files.
      skipped_ = true;
      std::cout << "skipped " << label() << ": no files generated\n";
      return true;
    }
    fail("expected a source and a header", "found " +
                                               command_text(sources) + " " +
                                               command_text(headers));
    return false;
  }

  // Whether text holds "#define <name>_<macro> <macro>" followed by white
  // space, <name> made of identifier characters.
  static bool defines_as(const std::string &text, const std::string &macro) {
    const std::string directive = "#define ";
    const std::string suffix = "_" + macro;
    const std::string value = " " + macro;
    for (size_t at = text.find(directive); at != std::string::npos;
         at = text.find(directive, at + 1)) {
      const size_t start = at + directive.size();
      size_t end = start;
      while (end < text.size() && is_identifier_char(text[end])) ++end;
      const std::string name = text.substr(start, end - start);
      if (name.size() > suffix.size() &&
          name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
          text.compare(end, value.size(), value) == 0 &&
          end + value.size() < text.size() &&
          std::isspace(static_cast<unsigned char>(text[end + value.size()])))
        return true;
    }
    return false;
  }
  static bool is_identifier_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  }

  // Without a package statement the header falls back on the build's
  // PACKAGE and VERSION macros, as an autoconf build would define them.
  std::vector<std::string> macros_needed(
      const std::vector<std::string> &headers) const {
    std::vector<std::string> macros;
    for (const std::string &header : headers) {
      std::string text = read_file(work_ / header);
      if (defines_as(text, "PACKAGE"))
        macros.push_back("-DPACKAGE=\"matrix\"");
      if (defines_as(text, "VERSION"))
        macros.push_back("-DVERSION=\"0.0\"");
    }
    return macros;
  }

  void compile(const CompileJob &job, const std::vector<std::string> &macros,
               const std::string &file) {
    std::string compiler = e2e::find_in_path(job.compiler);
    if (compiler.empty()) {
      if (missing_compilers_.insert(job.compiler).second)
        std::cout << "note: " << job.compiler << " is not installed\n";
      return;
    }
    e2e::ProcessRequest request;
    request.program = compiler;
    request.argv = {job.compiler};
    request.argv.insert(request.argv.end(), job.flags.begin(), job.flags.end());
    request.argv.insert(request.argv.end(), macros.begin(), macros.end());
    request.argv.insert(request.argv.end(),
                        {"-I.", "-c", file, "-o", "/dev/null"});
    request.cwd = work_.string();
    request.timeout_seconds = 120;
    e2e::ProcessResult result = e2e::run_process(request);
    ++compiled_;
    if (result.timed_out || result.status != 0) {
      ++failed_compilations_;
      fail("compilation failed", "in " + work_.string() + ": " +
                                     command_text(request.argv) + "\n" +
                                     result.out + result.err);
    }
  }

  void compile_header_as_cxx(const std::vector<std::string> &headers,
                             const std::vector<std::string> &macros) {
    std::string user;
    for (const std::string &header : headers)
      user += "#include \"" + header + "\"\n";
    write_file(work_ / "header_user.cpp", user);
    for (const std::string cxx : {"g++", "clang++"})
      compile({cxx, {"-std=c++17", "-Wall", "-Wextra", "-Werror", "-x", "c++"}},
              macros, "header_user.cpp");
  }
};

fs::path make_work_dir() {
  std::string pattern =
      (fs::temp_directory_path() / "argwright-matrix-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data()))
    throw std::runtime_error("cannot create a work directory");
  return fs::path(buffer.data());
}

int run(const Options &options) {
  std::vector<Spec> specs = collect_specs(options);
  fs::path work = make_work_dir();
  int failed = 0, skipped = 0, compiled = 0, failed_compilations = 0;
  for (size_t i = 0; i < specs.size(); ++i) {
    SpecRun spec_run(options, specs[i],
                     work / (std::to_string(i) + "-" + specs[i].file_name));
    if (!spec_run.run()) ++failed;
    if (spec_run.skipped()) ++skipped;
    compiled += spec_run.compiled();
    failed_compilations += spec_run.failed_compilations();
  }
  std::cout << compiled << " compilations, " << failed_compilations
            << " failed; " << specs.size() << " spec(s), " << failed
            << " failed, " << skipped << " skipped\n";
  if (failed == 0 && !options.keep) fs::remove_all(work);
  else std::cout << "work directory kept: " << work.string() << "\n";
  if (failed) return 1;
  if (compiled == 0 && skipped == static_cast<int>(specs.size()))
    return kSkipped;
  return compiled == 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char **argv) {
  try {
    return run(parse_options(argc, argv));
  } catch (const std::exception &error) {
    std::cout << "compile_matrix: " << error.what() << "\n";
    return 2;
  }
}
