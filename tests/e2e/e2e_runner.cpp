// Runs one end-to-end case file (format: tests/e2e/README.md).
//   e2e_runner --tool ARGWRIGHT --cc C_COMPILER --src SOURCE_DIR
//              --case FILE [--keep] [--sanitize-all]
//              [--platform windows --wine WINE | --platform musl]
// --sanitize-all builds every program with ASan and UBSan, except those of
// a [compile] that asks for valgrind (the two do not mix).
// --platform says that --cc builds for another C library: windows
// (MinGW-w64; the programs run through WINE) or musl; see "Other
// platforms" in tests/e2e/README.md.
// Exit status 0 when every check passed, 1 when one failed, 2 when the case
// could not be run at all, 77 when the platform lacks what the case needs.
#include <fstream>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <cstdlib>
#include <unistd.h>

#include "case_file.h"
#include "process.h"

namespace fs = std::filesystem;
using e2e::Check;
using e2e::Section;

namespace {

// Returned by main when missing_need names a property. No setup step or section has run by then,
// so this status is not mixed with failed checks.
const int kSkipped = 77;

// Filled once by parse_options, which makes tool and src absolute. cc stays as typed, because
// compile decides between a path and a PATH search by looking for a slash in it.
struct Options {
  std::string tool, cc, src, case_path;
  bool keep = false;
  bool sanitize_all = false;
  std::string platform = "native";  // or "windows", "musl"
  std::string wine;  // runs the programs through wine when set
};

// Throws on bad usage, which main turns into exit status 2. An option given twice keeps its last
// value.
Options parse_options(int argc, char **argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Advances the loop's own i, so the value is not read again as an option. Whatever follows is
    // taken as it stands: "--case --keep" makes "--keep" the case path.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::runtime_error(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--tool") options.tool = value();
    else if (arg == "--cc") options.cc = value();
    else if (arg == "--src") options.src = value();
    else if (arg == "--case") options.case_path = value();
    else if (arg == "--keep") options.keep = true;
    else if (arg == "--sanitize-all") options.sanitize_all = true;
    else if (arg == "--wine") options.wine = value();
    else if (arg == "--platform") options.platform = value();
    else throw std::runtime_error("unknown argument " + arg);
  }
  if (options.case_path.empty() || options.src.empty())
    throw std::runtime_error("--case and --src are required");
  // The programs run in the work directory.
  if (!options.tool.empty()) options.tool = fs::absolute(options.tool).string();
  if (options.platform != "native" && options.platform != "windows" &&
      options.platform != "musl")
    throw std::runtime_error("unknown platform " + options.platform);
  // Each side is a bool, so they differ when one of the two options comes without the other. Later
  // code relies on this pairing and tests either the platform or a non-empty wine path to
  // recognise a Windows run.
  if ((options.platform == "windows") != !options.wine.empty())
    throw std::runtime_error("--platform windows goes with --wine");
  // sanitizers_for returns nothing off the native platform, so the option would be silently
  // without effect there.
  if (options.platform != "native" && options.sanitize_all)
    throw std::runtime_error("--sanitize-all needs the native platform");
  // The compiler runs in the work directory, and the driver path built from src must still resolve
  // there.
  options.src = fs::absolute(options.src).string();
  return options;
}

// Returns "" for a file that cannot be opened as well as for an empty one, which is why verify
// tests that the file exists before it looks at the text.
std::string read_file(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The stream is tested after the write, which also catches a failed open: writing to a stream that
// did not open leaves it failed.
void write_file(const fs::path &path, const std::string &text) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty: it would match at every position and,
// with a non-empty replacement, the loop would not end.
std::string replace_all(std::string text, const std::string &from,
                        const std::string &to) {
  for (size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Drops the line ends, and a final newline adds no empty line: "a\nb" and "a\nb\n" both give two
// lines.
std::vector<std::string> split_lines(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Shortens output for failure reports only; checks compare the full text. With 6500 bytes, the
// first 6000 are shown, followed by "[... 500 more bytes]".
std::string shown(const std::string &text) {
  const size_t limit = 6000;
  if (text.size() <= limit) return text;
  return text.substr(0, limit) + "\n[... " +
         std::to_string(text.size() - limit) + " more bytes]\n";
}

// Carries out one parsed case in its work directory: the setup steps first, then the sections in
// file order. A compile section leaves prog in the directory and is remembered in compiled_, which
// tells later run sections how to start it. Each section becomes a ProcessRequest, and its result
// passes through expect or compare_exact, which keep the counts that main reports.
class CaseRun {
 public:
  CaseRun(Options options, e2e::CaseFile case_file, fs::path work)
      : options_(std::move(options)),
        case_(std::move(case_file)),
        work_(std::move(work)) {}

  bool run() {
    for (const e2e::SetupStep &step : case_.setup) setup(step);
    for (const Section &section : case_.sections) {
      bool ok = section.kind == Section::COMPILE ? compile(section)
                                                 : execute(section);
      // Later runs would have no fresh prog, so a failed compilation ends the case. A failed tool
      // or run section does not, and the sections after it still report their own results.
      if (!ok && section.kind == Section::COMPILE) break;
    }
    return failures_ == 0;
  }

  int failures() const { return failures_; }
  int checks() const { return checks_; }
  int skipped_runs() const { return skipped_runs_; }

  // The first platform property the whole case needs and this run lacks,
  // or "".
  std::string missing_need() const {
    for (const std::string &need : case_.needs)
      if (lacks(need)) return need;
    return "";
  }

 private:
  Options options_;
  e2e::CaseFile case_;
  fs::path work_;
  int failures_ = 0;
  // Counts passed and failed checks together. main prints checks_ minus failures_ as the passed
  // number, so whatever adds a failure must add a check too.
  int checks_ = 0;
  // Numbers the files made for inline standard input, so that each section gets its own.
  int stdin_count_ = 0;
  int skipped_runs_ = 0;
  // The latest compile section, or null before the first. It points into case_.sections, so that
  // vector must not change while the case runs.
  const Section *compiled_ = nullptr;

  // The platform properties a case may need are those of GNU/Linux on a
  // 64-bit machine.  Windows has none of them (its C library words
  // getopt_long's messages its own way, its long has 32 bits, it cannot
  // open a directory as a file), but its conversions report a denormal
  // they round as glibc's do; musl words the messages its own way and
  // reports no such denormal.
  bool lacks(const std::string &need) const {
    // On Windows every name but this one counts as lacking, even an unknown one. On the native
    // platform the function returns false for every name.
    if (options_.platform == "windows") return need != "erange-denormals";
    return options_.platform == "musl" &&
           (need == "glibc-getopt-messages" || need == "erange-denormals");
  }

  // Sanitizers and valgrind serve glibc only (musl's allocator is not the
  // one valgrind replaces): on the other platforms programs run plainly.
  bool instrumented() const { return options_.platform == "native"; }

  // Reports the first lacking property and stops there, so a section counts as one skipped run
  // however many properties it lacks.
  bool skip_for_needs(const Section &section) {
    for (const std::string &need : section.needs) {
      if (!lacks(need)) continue;
      ++skipped_runs_;
      std::cout << "skipped " << options_.case_path << ":" << section.line
                << ": the run needs " << need << "\n";
      return true;
    }
    return false;
  }

  fs::path fixtures() const {
    return fs::path(options_.src) / "tests" / "e2e" / "fixtures";
  }

  // Adds to failures_ but not to checks_, so it is reached through expect, which counts the check
  // first.
  void fail(int line, const std::string &what, const std::string &detail) {
    ++failures_;
    std::cout << "FAIL " << options_.case_path << ":" << line << ": " << what
              << "\n" << detail;
    if (!detail.empty() && detail.back() != '\n') std::cout << "\n";
  }

  // Returns the condition so that callers can leave out checks that make no sense after a failure,
  // such as the text of a file that does not exist.
  bool expect(bool condition, int line, const std::string &what,
              const std::string &detail) {
    ++checks_;
    if (!condition) fail(line, what, detail);
    return condition;
  }

  // Filesystem errors are thrown through run to main, which ends with status 2: a case that cannot
  // be prepared is not a failed check.
  void setup(const e2e::SetupStep &step) {
    fs::path target = work_ / step.target;
    switch (step.kind) {
      case e2e::SetupStep::FIXTURE:
        // fs::copy does not create the parent directories of its target.
        if (target.has_parent_path())
          fs::create_directories(target.parent_path());
        // The recursive option lets a fixture be a whole directory, and overwriting lets a later
        // step replace a file that an earlier one put there.
        fs::copy(fixtures() / step.source, target,
                 fs::copy_options::recursive |
                     fs::copy_options::overwrite_existing);
        break;
      case e2e::SetupStep::FILE:
        write_file(target, step.text);
        break;
      case e2e::SetupStep::MKDIR:
        fs::create_directories(target);
        break;
    }
  }

  // Inline text wins over a named file. The empty result means /dev/null to run_process, while an
  // inline text that is present but empty still gets a file of its own.
  std::string stdin_path(const Section &section) {
    if (section.stdin_text) {
      fs::path path = work_ / (".stdin-" + std::to_string(++stdin_count_));
      write_file(path, *section.stdin_text);
      return path.string();
    }
    if (section.stdin_file) return (work_ / *section.stdin_file).string();
    return "";
  }

  // The order of the branches matters. The tool comes first because it runs directly even when
  // wine is set, and wine comes before valgrind, which serves the native platform only.
  e2e::ProcessRequest request_for(const Section &section) {
    e2e::ProcessRequest request;
    request.cwd = work_.string();
    request.stdin_path = stdin_path(section);
    // The C locale keeps library messages untranslated, so checks can match their wording.
    request.extra_env = {"LC_ALL=C", "ASAN_OPTIONS=detect_leaks=1",
                         "UBSAN_OPTIONS=print_stacktrace=1"};
    if (section.kind == Section::TOOL) {
      request.program = options_.tool;
      request.argv = {"argwright"};
      request.timeout_seconds = 30;
    } else if (!options_.wine.empty()) {
      request.program = options_.wine;
      request.argv = {"wine", (work_ / "prog.exe").string()};
      request.extra_env.push_back("WINEDEBUG=-all");
      request.timeout_seconds = 60;
    } else if (compiled_ && compiled_->valgrind && instrumented()) {
      // Status 99 makes memory errors and definite leaks show up as a wrong exit status, and
      // --quiet keeps valgrind's banner out of the stderr that checks read. Without an earlier
      // compile section compiled_ is null, and the program is started directly.
      request.program = e2e::find_in_path("valgrind");
      request.argv = {"valgrind", "--quiet", "--error-exitcode=99",
                      "--leak-check=full", "--errors-for-leak-kinds=definite",
                      "--show-leak-kinds=definite", "./prog"};
      request.timeout_seconds = 120;
    } else {
      request.program = (work_ / "prog").string();
      request.argv = {"./prog"};
      request.timeout_seconds = 30;
    }
    request.argv.insert(request.argv.end(), section.args.begin(),
                        section.args.end());
    // A limit given in the section replaces the default chosen above, whichever branch set it.
    if (section.timeout_seconds) request.timeout_seconds = *section.timeout_seconds;
    return request;
  }

  // The sanitizers a [compile] asks for, plus address and undefined under
  // --sanitize-all unless its runs go through valgrind.
  std::string sanitizers_for(const Section &section) const {
    if (!instrumented()) return "";
    std::string list = section.sanitize;
    if (!options_.sanitize_all || section.valgrind) return list;
    for (const std::string name : {"address", "undefined"}) {
      // Commas on both sides make the search match whole names only. The padded copy is rebuilt on
      // each pass because list may have grown: "address" already holds the first name, then gains
      // the second and becomes "address,undefined".
      std::string padded = "," + list + ",";
      if (padded.find("," + name + ",") == std::string::npos)
        list += (list.empty() ? "" : ",") + name;
    }
    return list;
  }

  bool compile(const Section &section) {
    e2e::ProcessRequest request;
    request.program = options_.cc.find('/') == std::string::npos
                          ? e2e::find_in_path(options_.cc)
                          : options_.cc;
    // With -Werror a mere warning in generated code fails the compilation. The include path lets a
    // driver, which stays in the source tree, find the header generated in the work directory.
    request.argv = {options_.cc, "-Wall", "-Wextra", "-Werror", "-g",
                    "-I" + work_.string()};
    std::string sanitizers = sanitizers_for(section);
    if (!sanitizers.empty()) {
      request.argv.push_back("-fsanitize=" + sanitizers);
      request.argv.push_back("-fno-omit-frame-pointer");
      // Makes an undefined-behaviour report end the program with a failing status; by default it
      // would print the report and carry on, and the status check could pass.
      request.argv.push_back("-fno-sanitize-recover=all");
    }
    // Windows has a 32-bit long: a Windows build tells the header that
    // long long exists, or its long long fields fall back on long.
    if (options_.platform == "windows")
      request.argv.push_back("-DHAVE_LONG_LONG");
    // The case's flags follow the fixed ones, so a -Wno- option here can switch off a warning
    // enabled above. Sources are relative to the work directory, where the compiler runs.
    request.argv.insert(request.argv.end(), section.cflags.begin(),
                        section.cflags.end());
    request.argv.insert(request.argv.end(), section.sources.begin(),
                        section.sources.end());
    if (section.driver)
      request.argv.push_back(
          (fs::path(options_.src) / "tests/e2e/drivers" / *section.driver)
              .string());
    // Under wine request_for starts prog.exe, so it relies on the Windows toolchain adding that
    // suffix to this name.
    request.argv.insert(request.argv.end(), {"-o", "prog"});
    request.cwd = work_.string();
    request.timeout_seconds = section.timeout_seconds.value_or(120);
    e2e::ProcessResult result = e2e::run_process(request);
    // The pointer is stored before the result is judged; after a failure run stops, so no section
    // uses it.
    compiled_ = &section;
    std::string command;
    for (const std::string &arg : request.argv) command += arg + " ";
    return expect(!result.timed_out && result.status == 0, section.line,
                  "compilation failed",
                  command + "\n" + shown(result.out + result.err));
  }

  // A skipped section returns true, so it counts neither as a check nor as a failure.
  bool execute(const Section &section) {
    if (skip_for_needs(section)) return true;
    // verify returns nothing, so success is judged by whether the failure count has moved.
    int failures_before = failures_;
    e2e::ProcessResult result = e2e::run_process(request_for(section));
    if (section.kind == Section::RUN && !options_.wine.empty()) {
      result.out = from_windows(result.out);
      result.err = from_windows(result.err);
    }
    std::string context = "--- stdout ---\n" + shown(result.out) +
                          "--- stderr ---\n" + shown(result.err);
    // A program that was killed has no meaningful status and perhaps only part of its output, so
    // the timeout is reported as the single failure.
    if (!expect(!result.timed_out, section.line, "timed out", context))
      return false;
    // A wrong status does not stop the checks below, whose results may help explain it. A death by
    // signal appears as 128 plus its number, so a segmentation fault (11) gives 139.
    expect(result.status == section.status, section.line,
           "exit status " + std::to_string(result.status) + ", expected " +
               std::to_string(section.status),
           context);
    for (const Check &check : section.checks) verify(section, check, result);
    return failures_ == failures_before;
  }

  // A Windows program's text streams and files end lines with \r\n, and
  // its argv[0] is the DOS path wine gives it; the checks are written for
  // "\n" and "./prog".
  std::string from_windows(std::string text) const {
    // Wine maps drive Z: to the root directory, so /tmp/w/prog.exe becomes Z:\tmp\w\prog.exe.
    std::string dos_path = "Z:" + (work_ / "prog.exe").string();
    for (char &c : dos_path)
      if (c == '/') c = '\\';
    text = replace_all(text, "\r\n", "\n");
    return replace_all(text, dos_path, "./prog");
  }

  // Only files checked by a run section are translated. The tool runs natively, so its files are
  // compared exactly as written.
  std::string file_text(const Section &section, const fs::path &file) const {
    std::string text = read_file(file);
    if (section.kind == Section::RUN && !options_.wine.empty())
      text = from_windows(text);
    return text;
  }

  void verify(const Section &section, const Check &check,
              const e2e::ProcessResult &result) {
    // Any stream name other than "stdout" selects stderr.
    const std::string &stream = check.stream == "stdout" ? result.out
                                                         : result.err;
    fs::path file = work_ / check.path;
    switch (check.kind) {
      case Check::EXACT:
        compare_exact(check, check.stream, stream);
        break;
      case Check::CONTAINS:
        expect(stream.find(check.text) != std::string::npos, check.line,
               check.stream + " lacks \"" + check.text + "\"",
               "--- " + check.stream + " ---\n" + shown(stream));
        break;
      case Check::LACKS:
        expect(stream.find(check.text) == std::string::npos, check.line,
               check.stream + " has \"" + check.text + "\"",
               "--- " + check.stream + " ---\n" + shown(stream));
        break;
      case Check::LINES:
        compare_lines(check, stream);
        break;
      case Check::FILE_EXACT:
        // Existence is a check of its own, so a file that is there and matches adds two to
        // checks_. A missing file adds one failure, and its text is not examined.
        if (expect(fs::exists(file), check.line, check.path + " missing", ""))
          compare_exact(check, check.path, file_text(section, file));
        break;
      case Check::FILE_CONTAINS:
        if (expect(fs::exists(file), check.line, check.path + " missing", ""))
          expect(file_text(section, file).find(check.text) != std::string::npos,
                 check.line, check.path + " lacks \"" + check.text + "\"",
                 "");
        break;
      case Check::FILE_LACKS:
        if (expect(fs::exists(file), check.line, check.path + " missing", ""))
          expect(file_text(section, file).find(check.text) == std::string::npos,
                 check.line, check.path + " has \"" + check.text + "\"", "");
        break;
      case Check::FILE_EXISTS:
        expect(fs::exists(file), check.line, check.path + " missing", "");
        break;
      case Check::FILE_MISSING:
        expect(!fs::exists(file), check.line,
               check.path + " exists but should not", "");
        break;
    }
  }

  // Compares all bytes, line ends included. A match is counted directly, which avoids building the
  // report; a mismatch is counted by expect below.
  void compare_exact(const Check &check, const std::string &name,
                     const std::string &actual) {
    if (actual == check.text) {
      ++checks_;
      return;
    }
    std::vector<std::string> want = split_lines(check.text);
    std::vector<std::string> got = split_lines(actual);
    size_t i = 0;
    while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
    std::string detail = "first difference at line " + std::to_string(i + 1) +
                         "\n  expected: " +
                         (i < want.size() ? "[" + want[i] + "]" : "(end)") +
                         "\n  actual:   " +
                         (i < got.size() ? "[" + got[i] + "]" : "(end)") +
                         "\n--- actual " + name + " ---\n" + shown(actual);
    expect(false, check.line, name + " differs", detail);
  }

  // The expected lines must appear in order, with others allowed between them: a, c is found in a,
  // b, c, but c, a is not. Each expected line is one check.
  void compare_lines(const Check &check, const std::string &actual) {
    std::vector<std::string> got = split_lines(actual);
    size_t at = 0;
    for (const std::string &line : split_lines(check.text)) {
      while (at < got.size() && got[at] != line) ++at;
      // The search has used up the output, so every remaining line would fail as well; only the
      // first missing one is reported.
      if (!expect(at < got.size(), check.line,
                  check.stream + " lacks the line (in order) [" + line + "]",
                  "--- " + check.stream + " ---\n" + shown(actual)))
        return;
      // Steps past the match, so a line expected twice must occur twice.
      ++at;
    }
  }
};

// mkdtemp replaces the X's in place, so it needs a writable, NUL-terminated buffer rather than the
// string itself.
fs::path make_work_dir() {
  std::string pattern =
      (fs::temp_directory_path() / "argwright-e2e-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data()))
    throw std::runtime_error("cannot create a work directory");
  return fs::path(buffer.data());
}

}  // namespace

int main(int argc, char **argv) {
  Options options;
  e2e::CaseFile case_file;
  try {
    options = parse_options(argc, argv);
    std::ifstream in(options.case_path);
    if (!in) throw std::runtime_error("cannot read " + options.case_path);
    case_file = e2e::parse_case_file(
        in, options.src, (fs::path(options.src) / "tests/e2e/fixtures").string());
  } catch (const std::exception &error) {
    // When parse_options throws, options was never assigned and the case path printed here is
    // empty.
    std::cout << "e2e: " << options.case_path << ": " << error.what() << "\n";
    return 2;
  }
  // Declared outside the try block so that the handler can still name the directory.
  fs::path work;
  try {
    work = make_work_dir();
    CaseRun run(options, std::move(case_file), work);
    // Asked before run, so a skipped case performs none of its setup.
    std::string need = run.missing_need();
    if (!need.empty()) {
      std::cout << "e2e: skipped: the case needs " << need
                << ", which this platform lacks\n";
      fs::remove_all(work);
      return kSkipped;
    }
    bool passed = run.run();
    std::cout << run.checks() - run.failures() << " passed, "
              << run.failures() << " failed\n";
    if (run.skipped_runs())
      std::cout << run.skipped_runs() << " run(s) skipped\n";
    // A failed case keeps its directory for inspection, even without --keep.
    if (passed && !options.keep) fs::remove_all(work);
    else std::cout << "e2e: work directory kept: " << work.string() << "\n";
    // Skipped runs do not affect the status: a case whose other checks all pass still returns 0.
    return passed ? 0 : 1;
  } catch (const std::exception &error) {
    std::cout << "e2e: " << error.what() << "\n";
    // The path is empty when make_work_dir itself failed.
    if (!work.empty()) std::cout << "e2e: work directory: " << work << "\n";
    return 2;
  }
}
