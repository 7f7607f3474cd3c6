// skelgen: writes the <x>_gen_class of every fragment from its template.
//
//   skelgen --out DIR [--label TEMPLATE_DIR] [--stamp FILE] TEMPLATE.tmpl...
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
// they change), and DIR/all_gen_classes.cpp includes every source, so the
// build compiles them at once.  --label is how the banners name the
// template directory (default "src/skels").  --stamp names a file written
// on every successful run, for build rules whose outputs only change with
// their content.
#include "skels/codegen/class_writer.h"
#include "skels/codegen/fragment_class.h"
#include "skels/codegen/template_reader.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace skels::codegen;

namespace {

struct Options {
  std::string out, label = "src/skels", stamp;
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
    else if (arg == "--stamp") o.stamp = value();
    else if (!arg.empty() && arg[0] == '-')
      throw std::runtime_error("unknown option " + arg);
    else o.templates.push_back(arg);
  }
  if (o.out.empty() || o.templates.empty())
    throw std::runtime_error(
        "usage: skelgen --out DIR [--label TEMPLATE_DIR] [--stamp FILE] "
        "TEMPLATE.tmpl...");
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
  std::vector<FragmentClass> classes;
  try {
    classes = build_classes(files);
  } catch (const CheckError &e) {
    for (const std::string &message : e.messages())
      std::cerr << message << "\n";
    return 1;
  }
  fs::path dir = fs::path(o.out) / "skels";
  fs::create_directories(dir);
  std::string all = "// Every generated fragment class, compiled at once.\n";
  std::set<std::string> groups;
  for (const FragmentClass &fc : classes) {
    for (const SharedGroup &g : fc.shared_groups) {
      if (!groups.insert(g.name).second) continue;
      SlotsFile f = write_shared_slots(g);
      update_file(dir / f.name, f.text);
    }
    ClassFiles f = write_class(fc, o.label);
    update_file(dir / f.header_name, f.header);
    update_file(dir / f.source_name, f.source);
    all += "#include \"skels/" + f.source_name + "\"\n";
  }
  update_file(fs::path(o.out) / "all_gen_classes.cpp", all);
  if (!o.stamp.empty()) std::ofstream(o.stamp, std::ios::binary) << "";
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
