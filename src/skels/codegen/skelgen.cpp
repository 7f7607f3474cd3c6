// skelgen: writes the <x>_gen_class of every fragment from its template.
//
//   skelgen --out DIR [--label TEMPLATE_DIR] [--declared-by CLASS_DIR]
//           TEMPLATE.tmpl...
//
// Each template that no other template includes is a fragment; its class
// gets the members the fragment's templates declare ($#text$, $#flag$,
// $#hook$, see template_reader.h) and the sections it includes (their
// declarations join the class).  Before anything is written the slots are
// checked both ways, each fault reported as "file:line: message" with the
// status 1: a name a template uses that the class does not declare (also
// inside a branch that a given model never takes), a flag written as text
// or compared, and a member no template of the fragment uses.  DIR/skels/
// then holds <x>_gen_class.h and .cpp per fragment (rewritten only when
// they change), and DIR/all_gen_classes.cpp includes every source, so one
// compilation proves they build.  --label is how the banners name the
// template directory (default "src/skels").  --declared-by takes the
// declarations from the hand-written classes in CLASS_DIR instead; see
// hand_written.h.
//
// Plan of the swap (after the other template changes have landed):
//  1. Give every template its declarations from the hand-written class:
//     a "$# ...$" summary from the class comment, then "$#text ...$",
//     "$#flag ...$", "$#hook ...$" and, for custom_getopt, "$#class
//     custom_getopt_gen$".  The engine learns to skip "$#...$" (it shares
//     this reader: skels/engine.cpp keeps only rendering).  The test
//     skelgen.hand_written_classes already proves the hand-written classes
//     and the templates agree, so this step changes no output
//     (golden.outputs).
//  2. Run skelgen from CMake on src/skels/*.tmpl into the build tree
//     (custom command, DEPENDS on the templates and skelgen), put that
//     directory before src/ on argwright_lib's include path, compile its
//     sources instead of src/skels/*_gen_class.cpp, delete the 56
//     hand-written files and --declared-by with hand_written.*.
//  3. Replace the engine's by-name bindings in generate_<x> with a renderer
//     of program(): one output buffer, members bound by index (pointer to
//     member tables written next to the program), literal runs copied
//     whole, each text's indentation applied in one pass.  Op::source and
//     Op::line give the trace comments (ARGWRIGHT_TRACE) for free.
#include "skels/codegen/class_writer.h"
#include "skels/codegen/fragment_class.h"
#include "skels/codegen/hand_written.h"
#include "skels/codegen/template_reader.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace skels::codegen;

namespace {

struct Options {
  std::string out, label = "src/skels", declared_by;
  std::vector<std::string> templates;
};

Options parse_options(int argc, char **argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::runtime_error(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--out") o.out = value();
    else if (arg == "--label") o.label = value();
    else if (arg == "--declared-by") o.declared_by = value();
    else if (!arg.empty() && arg[0] == '-')
      throw std::runtime_error("unknown option " + arg);
    else o.templates.push_back(arg);
  }
  if (o.out.empty() || o.templates.empty())
    throw std::runtime_error(
        "usage: skelgen --out DIR [--label TEMPLATE_DIR] "
        "[--declared-by CLASS_DIR] TEMPLATE.tmpl...");
  return o;
}

std::string read_text(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Rewrites the file only when its content changes, so builds that depend
// on it do not redo work.
void update_file(const fs::path &path, const std::string &text) {
  std::ifstream in(path, std::ios::binary);
  if (in) {
    std::ostringstream old;
    old << in.rdbuf();
    if (old.str() == text) return;
  }
  in.close();
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Reads every template; returns false after reporting those that fail.
bool read_templates(const Options &o, std::vector<TemplateFile> &files) {
  bool ok = true;
  for (const std::string &path : o.templates) {
    TemplateFile file{fs::path(path).stem().string(), path, {}};
    try {
      file.parsed = read_template(read_text(path));
      files.push_back(std::move(file));
    } catch (const TemplateError &e) {
      std::cerr << path << ":" << e.line() << ": " << e.what() << "\n";
      ok = false;
    }
  }
  return ok;
}

int run(const Options &o) {
  std::vector<TemplateFile> files;
  if (!read_templates(o, files)) return 1;
  ExtraDeclarations extra;
  if (!o.declared_by.empty()) extra = read_hand_written_classes(o.declared_by);
  std::vector<FragmentClass> classes;
  try {
    classes = build_classes(files, extra);
  } catch (const CheckError &e) {
    for (const std::string &message : e.messages())
      std::cerr << message << "\n";
    return 1;
  }
  fs::path dir = fs::path(o.out) / "skels";
  fs::create_directories(dir);
  std::string all = "// Every generated fragment class, compiled at once.\n";
  for (const FragmentClass &fc : classes) {
    ClassFiles f = write_class(fc, o.label);
    update_file(dir / f.header_name, f.header);
    update_file(dir / f.source_name, f.source);
    all += "#include \"skels/" + f.source_name + "\"\n";
  }
  update_file(fs::path(o.out) / "all_gen_classes.cpp", all);
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  try {
    return run(parse_options(argc, argv));
  } catch (const std::exception &e) {
    std::cerr << "skelgen: " << e.what() << "\n";
    return 2;
  }
}
