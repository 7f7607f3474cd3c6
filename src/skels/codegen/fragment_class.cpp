/*
 * Turns parsed templates into fragment classes. build_classes indexes the templates by name, takes
 * as roots those that no other template includes, and has ClassBuilder gather the sections,
 * members and shared groups of each root. Faults go into one message list that a single CheckError
 * carries at the end. The classes point into the caller's templates vector, which must outlive
 * them unchanged.
 */
#include "skels/codegen/fragment_class.h"

#include <algorithm>
#include <set>

namespace skels {
namespace codegen {

namespace {

std::string joined(const std::vector<std::string> &lines) {
  std::string text;
  for (const std::string &line : lines) text += line + "\n";
  return text;
}

std::string where(const std::string &file, int line) {
  return file + ":" + std::to_string(line) + ": ";
}

enum class Usage { WRITTEN, TESTED, COMPARED };

struct Use {
  std::string name;
  Usage usage;
  int line;
};

// Gathers names from both sides of each branch, whatever the condition. INCLUDE nodes are passed
// over, since check_uses visits every section itself and so reports its faults under that
// section's path.
void collect_uses(const std::vector<Node> &nodes, std::vector<Use> &uses) {
  for (const Node &n : nodes) {
    if (n.kind == Node::SLOT) {
      uses.push_back({n.text, Usage::WRITTEN, n.line});
    } else if (n.kind == Node::BRANCH) {
      uses.push_back({n.condition.name,
                      n.condition.compare ? Usage::COMPARED : Usage::TESTED,
                      n.line});
      collect_uses(n.then_nodes, uses);
      collect_uses(n.else_nodes, uses);
    }
  }
}

void collect_includes(const std::vector<Node> &nodes,
                      std::vector<const Node *> &includes) {
  for (const Node &n : nodes) {
    if (n.kind == Node::INCLUDE) includes.push_back(&n);
    collect_includes(n.then_nodes, includes);
    collect_includes(n.else_nodes, includes);
  }
}

class ClassBuilder {
 public:
  ClassBuilder(const std::map<std::string, const TemplateFile *> &by_name,
               std::vector<std::string> &messages)
      : by_name_(by_name), messages_(messages) {}

  // The order of steps matters: sections must be known before their declarations are read, and all
  // members, extra ones too, must exist before share looks them up. check_uses comes last because
  // it needs the final name and member list. Root members come first, then those of the sections,
  // then the extra ones.
  FragmentClass build(const TemplateFile &root,
                      const ClassDeclarations *extra) {
    FragmentClass fc;
    fc.name = root.name;
    fc.root = &root;
    std::vector<const TemplateFile *> active{&root};
    add_sections(root, fc, active);
    declare(root, fc, true);
    for (const TemplateFile *section : fc.sections) declare(*section, fc, false);
    if (extra) {
      if (!extra->class_name.empty()) fc.name = extra->class_name;
      for (const Member &m : extra->members) add_member(fc, m);
    }
    share(*fc.root, fc);
    for (const TemplateFile *section : fc.sections) share(*section, fc);
    check_uses(fc);
    return fc;
  }

 private:
  // Walks includes depth first; active is the path from the root to the current file. If the root
  // includes A and B and both include C, the sections become A, C, B.
  void add_sections(const TemplateFile &file, FragmentClass &fc,
                    std::vector<const TemplateFile *> &active) {
    std::vector<const Node *> includes;
    collect_includes(file.parsed.nodes, includes);
    for (const Node *n : includes) {
      auto it = by_name_.find(n->text);
      if (it == by_name_.end()) continue;  // reported once by build_classes
      const TemplateFile *section = it->second;
      // This test must come before the one on fc.sections: a section on the active path is already
      // listed there, so its cycle would be skipped without a message.
      if (std::find(active.begin(), active.end(), section) != active.end()) {
        messages_.push_back(where(file.path, n->line) + "'" + n->text +
                            "' includes itself");
        continue;
      }
      if (std::find(fc.sections.begin(), fc.sections.end(), section) !=
          fc.sections.end())
        continue;
      fc.sections.push_back(section);
      active.push_back(section);
      add_sections(*section, fc, active);
      active.pop_back();
    }
  }

  void declare(const TemplateFile &file, FragmentClass &fc, bool is_root) {
    bool named = false;
    for (const Declaration &d : file.parsed.declarations) {
      if (d.kind == Declaration::SHARED) continue;  // see share()
      if (d.kind != Declaration::CLASS) {
        add_member(fc, Member{d.kind, d.name, file.path, d.line});
      } else if (!is_root) {
        messages_.push_back(where(file.path, d.line) +
                            "an included template cannot name the class");
      } else if (named) {
        messages_.push_back(where(file.path, d.line) +
                            "the class is named twice");
      } else {
        fc.name = d.name;
        named = true;
      }
    }
  }

  // The group's copy of a member is located at its $#shared$.
  static void add_to_group(FragmentClass &fc, Member &m,
                           const std::string &file, const Declaration &d) {
    const std::string &group = d.group;
    // Set before the copy below, so the class's member and the group's copy both carry the group
    // name.
    m.shared = group;
    auto it = std::find_if(
        fc.shared_groups.begin(), fc.shared_groups.end(),
        [&](const SharedGroup &g) { return g.name == group; });
    // A new group goes at the end, which keeps groups in the order they are first named; insert
    // returns a valid iterator even if the vector moved its storage.
    if (it == fc.shared_groups.end())
      it = fc.shared_groups.insert(it, SharedGroup{group, {}});
    Member named = m;
    named.file = file;
    named.line = d.line;
    it->members.push_back(named);
  }

  // Moves the members a $#shared$ names into its group.
  void share(const TemplateFile &file, FragmentClass &fc) {
    for (const Declaration &d : file.parsed.declarations) {
      if (d.kind != Declaration::SHARED) continue;
      // The pointer stays valid because nothing below adds to fc.members: the member is marked and
      // copied into the group but keeps its place in the class.
      Member *m = find_member(fc, d.name);
      std::string at = where(file.path, d.line) + "'" + d.name + "' ";
      if (!m)
        messages_.push_back(at + "is shared but not declared");
      else if (m->kind == Declaration::HOOK)
        messages_.push_back(at + "is a hook: hooks cannot be shared");
      else if (!m->shared.empty())
        messages_.push_back(at + "is shared twice");
      else
        add_to_group(fc, *m, file.path, d);
    }
  }

  // Keeps names unique across the root, its sections and the extra declarations: the first stays,
  // a later one is reported and dropped, so find_member has at most one match.
  void add_member(FragmentClass &fc, const Member &m) {
    for (const Member &earlier : fc.members) {
      if (earlier.name != m.name) continue;
      messages_.push_back(where(m.file, m.line) + "'" + m.name +
                          "' is declared twice (first at " + earlier.file +
                          ":" + std::to_string(earlier.line) + ")");
      return;
    }
    fc.members.push_back(m);
  }

  // Checks uses against members file by file, then members against the names gathered in used.
  // Text and hook members may be written, tested or compared; for a flag only a plain test passes.
  void check_uses(const FragmentClass &fc) {
    std::string class_name = fc.name + "_gen_class";
    std::set<std::string> used;
    std::vector<const TemplateFile *> files{fc.root};
    files.insert(files.end(), fc.sections.begin(), fc.sections.end());
    for (const TemplateFile *file : files) {
      std::vector<Use> uses;
      collect_uses(file->parsed.nodes, uses);
      for (const Use &use : uses) {
        const Member *m = find_member(fc, use.name);
        if (!m) {
          messages_.push_back(where(file->path, use.line) + "no member '" +
                              use.name + "' in " + class_name);
          continue;
        }
        // Recorded before the kind is checked, so a misused flag is not also reported as unused.
        used.insert(use.name);
        if (m->kind == Declaration::FLAG && use.usage != Usage::TESTED)
          messages_.push_back(where(file->path, use.line) + "'" + use.name +
                              "' is a flag of " + class_name +
                              ": only $if$ can test it");
      }
    }
    for (const Member &m : fc.members)
      if (!used.count(m.name))
        messages_.push_back(where(m.file, m.line) + "member '" + m.name +
                            "' of " + class_name + " is used by no template");
  }

  static Member *find_member(FragmentClass &fc, const std::string &name) {
    for (Member &m : fc.members)
      if (m.name == name) return &m;
    return nullptr;
  }
  static const Member *find_member(const FragmentClass &fc,
                                   const std::string &name) {
    return find_member(const_cast<FragmentClass &>(fc), name);
  }

  const std::map<std::string, const TemplateFile *> &by_name_;
  std::vector<std::string> &messages_;
};

// Every class that shares a group must declare the same members in it,
// of the same kinds and in the same order (the struct is written once).
void check_shared_groups(const std::vector<FragmentClass> &classes,
                         std::vector<std::string> &messages) {
  // Maps a group name to the first class that has it and that class's version, against which later
  // ones are measured. The class pointers hold because the vector does not change here.
  std::map<std::string, std::pair<const FragmentClass *, SharedGroup>> first;
  for (const FragmentClass &fc : classes) {
    for (const SharedGroup &g : fc.shared_groups) {
      auto it = first.emplace(g.name, std::make_pair(&fc, g)).first;
      const SharedGroup &seen = it->second.second;
      // Equal sizes are required before members are compared, which keeps the index in range for
      // both. Members {a, b} and {b, a} differ at index 0.
      bool same = seen.members.size() == g.members.size();
      for (size_t i = 0; same && i < g.members.size(); ++i)
        same = seen.members[i].name == g.members[i].name &&
               seen.members[i].kind == g.members[i].kind;
      // members[0] exists, as add_to_group creates a group and fills it in one go.
      if (!same)
        messages.push_back(where(g.members[0].file, g.members[0].line) +
                           "the shared slots '" + g.name + "' of " + fc.name +
                           "_gen_class differ from those of " +
                           it->second.first->name + "_gen_class");
    }
  }
}

}  // namespace

bool FragmentClass::has_hooks() const {
  for (const Member &m : members)
    if (m.kind == Declaration::HOOK) return true;
  return false;
}

CheckError::CheckError(const std::vector<std::string> &messages)
    : std::runtime_error(joined(messages)), messages_(messages) {}

std::vector<FragmentClass> build_classes(
    const std::vector<TemplateFile> &templates,
    const ExtraDeclarations &extra) {
  std::vector<std::string> messages;
  std::map<std::string, const TemplateFile *> by_name;
  for (const TemplateFile &t : templates) {
    if (!by_name.emplace(t.name, &t).second)
      messages.push_back(t.path + ": a second template named '" + t.name +
                         "'");
  }
  std::set<std::string> included;
  for (const TemplateFile &t : templates) {
    std::vector<const Node *> includes;
    collect_includes(t.parsed.nodes, includes);
    for (const Node *n : includes) {
      if (!by_name.count(n->text))
        messages.push_back(where(t.path, n->line) + "no template '" +
                           n->text + "'");
      // A template that includes itself can still be a root: add_sections then finds it on the
      // active path and reports it. Counted as included here, it would not be built from itself.
      if (n->text != t.name) included.insert(n->text);
    }
  }
  for (const auto &entry : extra)
    if (!by_name.count(entry.first) || included.count(entry.first))
      messages.push_back("declarations for '" + entry.first +
                         "', which is not the template of a class");

  std::vector<FragmentClass> classes;
  ClassBuilder builder(by_name, messages);
  for (const TemplateFile &t : templates) {
    if (included.count(t.name)) continue;
    auto it = extra.find(t.name);
    classes.push_back(builder.build(t, it == extra.end() ? nullptr : &it->second));
  }
  // Two templates that include only each other are both in included, so neither is a root and no
  // class reaches them. This pass finds such closed rings.
  std::set<const TemplateFile *> reached;
  for (const FragmentClass &fc : classes)
    reached.insert(fc.sections.begin(), fc.sections.end());
  for (const TemplateFile &t : templates)
    if (included.count(t.name) && !reached.count(&t))
      messages.push_back(t.path + ": included only by templates it includes");
  check_shared_groups(classes, messages);
  // Tested after every check, so classes built from faulty templates are not returned.
  if (!messages.empty()) throw CheckError(messages);
  return classes;
}

}  // namespace codegen
}  // namespace skels
