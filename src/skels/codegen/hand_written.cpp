/*
 * Recovers member declarations from C++ class files by matching regular expressions, without
 * parsing the language. read_hand_written_classes picks the sources that bind a template and has
 * read_header scan the header beside each, line by line. An unreadable file or a header without a
 * class ends the scan with a runtime_error.
 */
#include "skels/codegen/hand_written.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace skels {
namespace codegen {

namespace {

std::string read_text(const fs::path &path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

ClassDeclarations read_header(const fs::path &path) {
  // The semicolon must follow the name directly, so a string with an initialiser does not match.
  static const std::regex text_member(R"(^\s*std::string (\w+);)");
  static const std::regex flag_member(R"(^\s*bool (\w+)( = false)?;)");
  static const std::regex hook(R"(virtual void generate_(\w+)\()");
  static const std::regex class_name(R"(^class (\w+)_gen_class\b)");
  ClassDeclarations decl;
  std::istringstream lines(read_text(path));
  std::string line;
  std::smatch m;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (std::regex_search(line, m, class_name)) {
      decl.class_name = m[1];
    } else if (std::regex_search(line, m, text_member)) {
      decl.members.push_back({Declaration::TEXT, m[1], path.string(), number});
    } else if (std::regex_search(line, m, flag_member)) {
      decl.members.push_back({Declaration::FLAG, m[1], path.string(), number});
    } else if (std::regex_search(line, m, hook)) {
      // "std::string field;" first enters as TEXT; a later "virtual void generate_field(" turns
      // that entry into a HOOK, keeping its place and line. Without such a member a new hook entry
      // is added.
      bool found = false;
      for (Member &member : decl.members)
        if (member.name == m[1]) {
          member.kind = Declaration::HOOK;
          found = true;
        }
      if (!found)
        decl.members.push_back({Declaration::HOOK, m[1], path.string(), number});
    }
  }
  if (decl.class_name.empty())
    throw std::runtime_error(path.string() + ": no class found");
  return decl;
}

}  // namespace

ExtraDeclarations read_hand_written_classes(const std::string &dir) {
  static const std::regex binds(R"(skels::skel_(\w+))");
  static const std::string suffix = "_gen_class.cpp";
  ExtraDeclarations result;
  for (const fs::directory_entry &e : fs::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    if (name.size() <= suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    std::smatch m;
    std::string source = read_text(e.path());
    // Only the first binding in a source counts: skels::skel_clear_arg in clear_arg_gen_class.cpp
    // gives the key clear_arg.
    if (!std::regex_search(source, m, binds)) continue;
    fs::path header = e.path();
    header.replace_extension(".h");
    result[m[1]] = read_header(header);
  }
  return result;
}

}  // namespace codegen
}  // namespace skels
