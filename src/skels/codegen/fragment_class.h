// The class of one fragment, built from its template and the sections it
// includes, with the check of its slots both ways: every name a template
// uses must be a declared member of the right kind, and every declared
// member must be used by some template of the fragment.
#ifndef ARGWRIGHT_SKELS_CODEGEN_FRAGMENT_CLASS_H
#define ARGWRIGHT_SKELS_CODEGEN_FRAGMENT_CLASS_H

#include "skels/codegen/template_reader.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace skels {
namespace codegen {

// A template file: its name (the file name without ".tmpl", which is also
// how $include$ names it), its path for messages, and its parse.
struct TemplateFile {
  std::string name;
  std::string path;
  ParsedTemplate parsed;
};

struct Member {
  Declaration::Kind kind = Declaration::TEXT;  // TEXT, FLAG or HOOK
  std::string name;
  std::string file;  // where it is declared
  int line = 0;
  std::string shared = {};  // its group when it lives in GROUP_gen_slots
};

// The members of a class that live in the struct NAME_gen_slots.
struct SharedGroup {
  std::string name;
  std::vector<Member> members;  // in declaration order
};

struct FragmentClass {
  std::string name;  // the class is name + "_gen_class"
  const TemplateFile *root = nullptr;
  std::vector<const TemplateFile *> sections;  // included, in first order
  std::vector<Member> members;                 // in declaration order
  std::vector<SharedGroup> shared_groups;  // in the order of $#shared$
  bool has_hooks() const;
};

// Every fault found, one "file:line: message" per line.
class CheckError : public std::runtime_error {
 public:
  explicit CheckError(const std::vector<std::string> &messages);
  const std::vector<std::string> &messages() const { return messages_; }

 private:
  std::vector<std::string> messages_;
};

// Declarations given outside the templates (the tests use them), by
// template name.
struct ClassDeclarations {
  std::string class_name;  // without "_gen_class"
  std::vector<Member> members;
};
using ExtraDeclarations = std::map<std::string, ClassDeclarations>;

// One class per template that no other template includes.  Throws
// CheckError listing every fault of every class.
std::vector<FragmentClass> build_classes(
    const std::vector<TemplateFile> &templates,
    const ExtraDeclarations &extra = {});

}  // namespace codegen
}  // namespace skels

#endif
