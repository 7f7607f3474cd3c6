/*
 * Tests the path from template text to C++ class, stage by stage. read_template turns text into
 * nodes and declarations, build_classes joins templates into classes and checks their members,
 * build_program flattens a class for the renderer, and write_class produces the header and source
 * text. Several tests are tables of small templates with the exact result expected, for which dump
 * and faults reduce trees and errors to strings. The rendering test instead runs one template
 * through both the built program and the engine and requires equal output.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "embedded_skels.h"
#include "skels/codegen/class_writer.h"
#include "skels/codegen/fragment_class.h"
#include "skels/codegen/template_reader.h"
#include "skels/engine.h"
#include "skels/render.h"

namespace {

using namespace skels::codegen;
namespace fs = std::filesystem;

// A compact picture of a node tree: L"text", S(name,column), I(name,column),
// B(condition){then}{else}.
std::string dump(const std::vector<Node> &nodes) {
  std::string out;
  for (const Node &n : nodes) {
    // Every node kind appends at least its letter, so an empty out means the first node and the
    // space falls only between siblings.
    if (!out.empty()) out += " ";
    switch (n.kind) {
      // Text goes in raw, so a newline inside a literal is a real newline in the expected strings
      // too.
      case Node::LITERAL: out += "L\"" + n.text + "\""; break;
      case Node::SLOT:
        out += "S(" + n.text + "," + std::to_string(n.column) + ")";
        break;
      case Node::INCLUDE:
        out += "I(" + n.text + "," + std::to_string(n.column) + ")";
        break;
      case Node::BRANCH: {
        const Condition &c = n.condition;
        // Negation is shown once: in front of the name for a plain test, as in !f, or inside the
        // operator for a comparison, as in s!=v.
        out += "B(" + std::string(c.negate && !c.compare ? "!" : "") + c.name;
        if (c.compare) out += (c.negate ? "!=" : "==") + c.literal;
        // Both branches are dumped recursively. An absent $else$ and an empty one both show as {}.
        out += "){" + dump(n.then_nodes) + "}{" + dump(n.else_nodes) + "}";
        break;
      }
    }
  }
  return out;
}

// A block directive or comment alone on its line takes the indentation and newline with it, so the
// indented $if f$ case keeps only "  a\n". A slot alone on its line keeps both, and its column is
// the width of the blanks before it: two blanks give S(x,2). After other text the column is 0
// unless written out, as in $x:4$. An $include$ takes its line like a block directive but still
// records the indentation, hence I(sec,4).
TEST(TemplateReader, Directives) {
  struct Case {
    const char *text;
    const char *expected;
  } cases[] = {
      {"a$x$b", "L\"a\" S(x,0) L\"b\""},
      {"  $x$\n", "L\"  \" S(x,2) L\"\n\""},
      {"a $x:4$", "L\"a \" S(x,4)"},
      {"a$$b", "L\"a$b\""},
      {"$if f$\nyes\n$else$\nno\n$endif$\nz", "B(f){L\"yes\n\"}{L\"no\n\"} L\"z\""},
      {"x $if !f$y$endif$", "L\"x \" B(!f){L\"y\"}{}"},
      {"$if s == \"v\"$a$else$b$endif$", "B(s==v){L\"a\"}{L\"b\"}"},
      {"$if s != \"\"$a$endif$", "B(s!=){L\"a\"}{}"},
      {"  $if f$\n  a\n  $endif$\n", "B(f){L\"  a\n\"}{}"},
      // Comments emit nothing; alone on their lines they take the lines.
      {"$# a comment$\nline\n", "L\"line\n\""},
      {"a$# inline$b", "L\"ab\""},
      {"  $# spans\n  two lines$  \nrest", "L\"rest\""},
      {"$#text a$\n$a$", "S(a,0)"},
      {"$include sec$\nafter", "I(sec,0) L\"after\""},
      {"    $include sec$\n", "I(sec,4)"},
      {"x $include sec$ y", "L\"x \" I(sec,0) L\" y\""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(dump(read_template(c.text).nodes), c.expected) << c.text;
}

TEST(TemplateReader, LiteralsKeepTheirTemplateLines) {
  struct Case {
    const char *text;
    std::vector<int> lines;  // of the top-level nodes
  } cases[] = {
      {"a\n$# one line$\nb\n", {1, 3}},
      {"a\n$# two\n   lines$\nb\n", {1, 4}},
      {"a $# x\ny$ b\nc", {1, 2}},
      {"a $# inline$ b\nc", {1}},
      {"a\n$if f$\nb\n$endif$\nc", {1, 2, 5}},
  };
  for (const Case &c : cases) {
    std::vector<int> lines;
    for (const Node &n : read_template(c.text).nodes) lines.push_back(n.line);
    EXPECT_EQ(lines, c.lines) << c.text;
  }
}

TEST(TemplateReader, DeclarationsAndSummary) {
  ParsedTemplate t = read_template(
      "$# Writes one thing,\n   and another.$\n$#text a b$\n$#flag c$\n"
      "$#hook d$\n$#class e$\nbody\n");
  EXPECT_EQ(t.summary, "Writes one thing,\n   and another.");
  EXPECT_EQ(dump(t.nodes), "L\"body\n\"");
  std::string listed;
  for (const Declaration &d : t.declarations)
    listed += std::to_string(d.kind) + ":" + d.name + "@" +
              std::to_string(d.line) + " ";
  EXPECT_EQ(listed, "0:a@3 0:b@3 1:c@4 2:d@5 3:e@6 ");
  // A comment becomes the summary only at the very start of the template; here the x comes before
  // it.
  EXPECT_EQ(read_template("x$# not first$").summary, "");
}

TEST(TemplateReader, ErrorsNameTheLine) {
  struct Case {
    const char *text;
    int line;
    const char *message;
  } cases[] = {
      {"a\n$x", 2, "unterminated directive"},
      {"$if a$\n\n$if b$\n$endif$\n", 1, "missing $endif$"},
      {"x\n$else$", 2, "misplaced $else$"},
      {"$if a$\n$else$\n$else$\n$endif$", 3, "misplaced $else$"},
      {"$endif$", 1, "misplaced $endif$"},
      {"\n$if a == b$x$endif$", 2, "bad literal in condition 'a == b'"},
      {"$if !$x$endif$", 1, "empty condition"},
      {"\n\n$a b$", 3, "bad slot 'a b'"},
      {"$x:abc$", 1, "bad slot column 'x:abc'"},
      {"$#slot a$", 1, "unknown declaration '#slot'"},
      {"\n$#text$", 2, "'#text' needs at least one name"},
      {"$#class a b$", 1, "'#class' needs one name"},
  };
  for (const Case &c : cases) {
    try {
      read_template(c.text);
      // This records a failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const TemplateError &e) {
      EXPECT_EQ(e.line(), c.line) << c.text;
      EXPECT_STREQ(e.what(), c.message) << c.text;
    }
  }
}

// Names each file after its template, so "t" becomes t.tmpl, the name the expected messages begin
// with. Parsing happens here, outside the try block in faults, so a template that cannot be read
// ends the test instead of showing up as a fault.
std::vector<TemplateFile> files(
    const std::vector<std::pair<std::string, std::string>> &named_texts) {
  std::vector<TemplateFile> result;
  for (const auto &entry : named_texts)
    result.push_back({entry.first, entry.first + ".tmpl",
                      read_template(entry.second)});
  return result;
}

// Every message build_classes reports, or "" when it accepts the templates.
std::string faults(const std::vector<TemplateFile> &templates,
                   const ExtraDeclarations &extra = {}) {
  // Only a CheckError becomes text; an exception of another type passes through to the test
  // framework.
  try {
    build_classes(templates, extra);
    return "";
  } catch (const CheckError &e) {
    return e.what();
  }
}

// Names used must be declared and declared names must be used, with the whole fragment, included
// sections and all, as the scope. Faults are collected, not stopped at the first, so the expected
// text also fixes their order. For shared groups the first class with the group sets the pattern:
// the order in the $#shared$ line and the kinds must match, as s and u show in the last case,
// while the order of the declarations themselves may differ.
TEST(FragmentClass, ChecksSlotsBothWays) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> templates;
    const char *expected;
  } cases[] = {
      {{{"t", "$#text a$\n$#flag f$\n$if f$$a$$endif$"}}, ""},
      // A misspelt slot is found in any branch, taken or not.
      {{{"t", "$#text a$\n$#flag f$\n$if f$\n$a$\n$else$\n$b$\n$endif$"}},
       "t.tmpl:6: no member 'b' in t_gen_class\n"},
      {{{"t", "$#text a$\n$if missing$x$endif$$a$"}},
       "t.tmpl:2: no member 'missing' in t_gen_class\n"},
      {{{"t", "$#text a unused$\n$a$"}},
       "t.tmpl:1: member 'unused' of t_gen_class is used by no template\n"},
      {{{"t", "$#flag f$\n$f$"}},
       "t.tmpl:2: 'f' is a flag of t_gen_class: only $if$ can test it\n"},
      {{{"t", "$#flag f$\n$if f == \"x\"$y$endif$"}},
       "t.tmpl:2: 'f' is a flag of t_gen_class: only $if$ can test it\n"},
      {{{"t", "$#text a$\n$#flag a$\n$a$"}},
       "t.tmpl:2: 'a' is declared twice (first at t.tmpl:1)\n"},
      // Every fault of every class at once.
      {{{"t", "$#text a$\n$b$"}, {"u", "$#hook h$\n"}},
       "t.tmpl:2: no member 'b' in t_gen_class\n"
       "t.tmpl:1: member 'a' of t_gen_class is used by no template\n"
       "u.tmpl:1: member 'h' of u_gen_class is used by no template\n"},
      // A section's slots belong to the class of the template including it.
      {{{"root", "$#text a$\n$a$\n$include sec$"},
        {"sec", "$#flag f$\n$if f$$a$$endif$$g$"}},
       "sec.tmpl:2: no member 'g' in root_gen_class\n"},
      {{{"t", "$include nothing$"}}, "t.tmpl:1: no template 'nothing'\n"},
      {{{"t", "x\n$include t$"}}, "t.tmpl:2: 't' includes itself\n"},
      {{{"a", "$include b$"}, {"b", "$include a$"}},
       "a.tmpl: included only by templates it includes\n"
       "b.tmpl: included only by templates it includes\n"},
      {{{"t", "$include sec$"}, {"sec", "$#class other$\n"}},
       "sec.tmpl:1: an included template cannot name the class\n"},
      {{{"t", "$#class a$\n$#class b$\n"}}, "t.tmpl:2: the class is named twice\n"},
      // Shared slots: declared, no hooks, the same group in every class.
      {{{"h", "$#text a$\n$#flag f$\n$#shared g a f$\n$a$$if f$$endif$"},
        {"s", "$#flag f$\n$#text a$\n$#shared g a f$\n$a$$if f$$endif$"}},
       ""},
      {{{"t", "$#text a$\n$#shared g a b$\n$a$"}},
       "t.tmpl:2: 'b' is shared but not declared\n"},
      {{{"t", "$#hook h$\n$#shared g h$\n$h$"}},
       "t.tmpl:2: 'h' is a hook: hooks cannot be shared\n"},
      {{{"t", "$#text a$\n$#shared g a$\n$#shared g a$\n$a$"}},
       "t.tmpl:3: 'a' is shared twice\n"},
      {{{"h", "$#text a b$\n$#shared g a b$\n$a$$b$"},
        {"s", "$#text a b$\n$#shared g b a$\n$a$$b$"},
        {"u", "$#text a$\n$#flag b$\n$#shared g a b$\n$a$$if b$$endif$"}},
       "s.tmpl:2: the shared slots 'g' of s_gen_class differ from those of "
       "h_gen_class\n"
       "u.tmpl:3: the shared slots 'g' of u_gen_class differ from those of "
       "h_gen_class\n"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(faults(files(c.templates)), c.expected) << c.templates[0].second;
}

TEST(FragmentClass, MembersComeFromEveryTemplateOfTheFragment) {
  // root includes sec twice, and sec includes leaf, so this also shows that a repeated section
  // adds its members once.
  std::vector<TemplateFile> t = files(
      {{"root", "$#class renamed$\n$#text a$\n$#hook h$\n$a$ $h:2$\n"
                "$include sec$\n$include sec$"},
       {"sec", "$#flag f$\n$if f$$a$$endif$$include leaf$"},
       {"leaf", "$#text b$\n$b$"}});
  std::vector<FragmentClass> classes = build_classes(t);
  // The included templates form no class of their own. The check is fatal because the lines below
  // index the result.
  ASSERT_EQ(classes.size(), 1u);
  EXPECT_EQ(classes[0].name, "renamed");
  EXPECT_TRUE(classes[0].has_hooks());
  std::string members;
  for (const Member &m : classes[0].members)
    members += std::to_string(m.kind) + ":" + m.name + " ";
  // Members follow the order in which templates are reached: a and h from root, then f from sec,
  // then b from leaf. Renderer slots and hook numbers rely on this order.
  EXPECT_EQ(members, "0:a 2:h 1:f 0:b ");
  ASSERT_EQ(classes[0].sections.size(), 2u);
  EXPECT_EQ(classes[0].sections[0]->name, "sec");
  EXPECT_EQ(classes[0].sections[1]->name, "leaf");
}

TEST(FragmentClass, DeclarationsFromOutsideTheTemplates) {
  // The template has no declaration lines, so a and f are known only through extra.
  std::vector<TemplateFile> t = files({{"t", "$a$$if f$x$endif$"}});
  ExtraDeclarations extra;
  // The entry is keyed by template name and gives the class name and its members. Each member
  // carries its own file and line, so the fault for spare points to t_gen_class.h:7 and not to the
  // template.
  extra["t"] = {"other",
                {{Declaration::TEXT, "a", "t_gen_class.h", 5},
                 {Declaration::FLAG, "f", "t_gen_class.h", 6},
                 {Declaration::TEXT, "spare", "t_gen_class.h", 7}}};
  EXPECT_EQ(faults(t, extra),
            "t_gen_class.h:7: member 'spare' of other_gen_class is used by "
            "no template\n");
  // Dropping the last member, spare, leaves a and f, which the template both uses.
  extra["t"].members.pop_back();
  EXPECT_EQ(faults(t, extra), "");
  extra["nothing"] = {"x", {}};
  EXPECT_EQ(faults(t, extra),
            "declarations for 'nothing', which is not the template of a "
            "class\n");
}

// A built program rendered by the renderer of the fragment classes, with
// hooks that write their name and indentation, so the program can be
// checked against the engine on the same template.
struct Values {
  // A name missing from these maps counts as empty text or a false flag in both renderers, so a
  // model lists just what it sets.
  std::map<std::string, std::string> texts;
  std::map<std::string, bool> flags;
};

// Passed through the renderer as an untyped pointer, since the hook callback receives a member's
// index and needs the class to find its name.
struct HookNames {
  const FragmentClass *fc;
};

// The cast is right only when object is the HookNames that render passes along with this function.
// The output, such as <body@4>, must keep the same form as the lambda in render_by_engine, or the
// two results could not be compared.
void write_hook_name(void *object, unsigned member, std::ostream &out,
                     unsigned indent) {
  const FragmentClass &fc = *static_cast<HookNames *>(object)->fc;
  out << "<" << fc.members.at(member).name << "@" << indent << ">";
}

// Builds by hand the tables that a generated class would hold. Conditions and hooks refer to
// members by index, so slots needs one entry per member, in member order.
std::string render(const FragmentClass &fc, const BuiltProgram &p,
                   const Values &v, unsigned indent) {
  // Sized in full before any address is taken: the slots point into this vector, and growing it
  // would move the strings.
  std::vector<std::string> texts(fc.members.size());
  // A plain array, because vector<bool> has no bool elements to point to. The extra element keeps
  // it from being empty, and the trailing parentheses set every flag to false.
  std::unique_ptr<bool[]> flags(new bool[fc.members.size() + 1]());
  std::vector<skels::Slot> slots;
  for (size_t i = 0; i < fc.members.size(); ++i) {
    const Member &m = fc.members[i];
    if (m.kind == Declaration::FLAG) {
      flags[i] = v.flags.count(m.name) && v.flags.at(m.name);
      slots.push_back({nullptr, &flags[i]});
    } else {
      // Hooks take this path as well, as a hook slot has a text of its own and the callback is for
      // when that text is empty.
      if (v.texts.count(m.name)) texts[i] = v.texts.at(m.name);
      slots.push_back({&texts[i], nullptr});
    }
  }
  std::vector<OpCondition> conditions;
  // Iterating by reference matters: the condition keeps a pointer into c.literal, which has to
  // belong to p and not to a copy that dies with each round. A null pointer marks a test without
  // comparison, while comparing with "" gives a valid pointer and length 0.
  for (const ProgramCondition &c : p.conditions)
    conditions.push_back(
        {c.member, c.negate, c.compare ? c.literal.c_str() : nullptr,
         static_cast<unsigned>(c.compare ? c.literal.size() : 0)});
  std::vector<const char *> sources;
  // These pointers likewise borrow from p, which outlives the call.
  for (const std::string &s : p.sources) sources.push_back(s.c_str());
  // The renderer may read literal_padding bytes past the last literal.
  std::string literals =
      p.literals + std::string(skels::codegen::literal_padding, '\0');
  // Program holds pointers and counts only, so literals, conditions and sources must stay alive
  // and unchanged until rendering is done.
  Program program{literals.c_str(),
                  p.ops.data(),
                  static_cast<unsigned>(p.ops.size()),
                  conditions.data(),
                  static_cast<unsigned>(conditions.size()),
                  sources.data(),
                  static_cast<unsigned>(sources.size())};
  HookNames names{&fc};
  std::ostringstream out;
  skels::render(program, slots.data(), write_hook_name, &names, out, indent);
  return out.str();
}

std::string render_by_engine(const FragmentClass &fc, const char *text,
                             const Values &v, unsigned indent) {
  // The engine is given addresses of the values in these maps. Map elements stay in place when
  // others are added, so the pointers remain valid.
  std::map<std::string, std::string> texts;
  std::map<std::string, bool> flags;
  skels::Template t(text);
  // Both maps get an entry for every member whatever its kind, so the binding loop below finds
  // each value already set.
  for (const Member &m : fc.members) {
    texts[m.name] = v.texts.count(m.name) ? v.texts.at(m.name) : "";
    flags[m.name] = v.flags.count(m.name) && v.flags.at(m.name);
  }
  for (const Member &m : fc.members) {
    if (m.kind == Declaration::TEXT) t.text(m.name, &texts[m.name]);
    if (m.kind == Declaration::FLAG) t.flag(m.name, &flags[m.name]);
    if (m.kind == Declaration::HOOK) {
      // The lambda captures its own copy of the name, so it does not depend on the loop variable.
      std::string name = m.name;
      t.hook(m.name, &texts[m.name], [name](std::ostream &out, unsigned at) {
        out << "<" << name << "@" << at << ">";
      });
    }
  }
  std::ostringstream out;
  t.generate(out, indent);
  return out.str();
}

TEST(BuiltProgram, RendersLikeTheEngine) {
  // Declarations stand outside the templates, which the engine reads too.
  const char *text =
      "head $name$;\n"
      "  $if on$\n"
      "  then $name$\n"
      "    $lines$\n"
      "  $else$\n"
      "  else\n"
      "  $endif$\n"
      "$if kind == \"int\"$int$else$$if !on$off$endif$$endif$\n"
      "$if lines$\n"
      "$body:4$\n"
      "$endif$\n"
      "  $include c_source_strdup$\n"
      "tail$$\n";
  // The engine is given just the main text and has to find the included section by itself, so the
  // section is one of the embedded templates. The built program gets that same embedded text
  // explicitly.
  std::vector<TemplateFile> t = {
      {"t", "t.tmpl", read_template(text)},
      {"c_source_strdup", "c_source_strdup.tmpl",
       read_template(skels::skel_c_source_strdup)}};
  ExtraDeclarations extra;
  extra["t"] = {"", {{Declaration::TEXT, "name", "x", 1},
                     {Declaration::TEXT, "lines", "x", 1},
                     {Declaration::TEXT, "kind", "x", 1},
                     {Declaration::FLAG, "on", "x", 1},
                     {Declaration::HOOK, "body", "x", 1}}};
  // The section belongs to the fragment of t, so the class of t is the first one.
  FragmentClass fc = build_classes(t, extra).at(0);
  BuiltProgram program = build_program(fc);
  // The including template comes first, followed by its section.
  EXPECT_EQ(program.sources,
            (std::vector<std::string>{"t.tmpl", "c_source_strdup.tmpl"}));
  // Between them the models cover absent values, multi-line texts, both states of on, and a kind
  // that is and is not "int". For the nested condition the second model takes int, while the first
  // and third, with on false, reach off through the $else$.
  std::vector<Values> models = {
      {},
      {{{"name", "n"}, {"lines", "one\ntwo\n"}, {"kind", "int"}}, {{"on", true}}},
      {{{"name", "a\nb"}, {"kind", "long"}, {"body", "x\ny"}}, {{"on", false}}},
  };
  // Indentation 3 checks that the caller's indentation is combined with the template's own columns
  // as the engine does it.
  for (const Values &v : models)
    for (unsigned indent : {0u, 3u})
      EXPECT_EQ(render(fc, program, v, indent),
                render_by_engine(fc, text, v, indent))
          << "indent " << indent;
}

TEST(ClassWriter, HeaderDeclaresTheMembersInOrder) {
  std::vector<TemplateFile> t = files(
      {{"greeting", "$# Says hello.$\n$#text who$\n$#flag loud$\n"
                    "$#hook extra$\n$if loud$$who$$endif$$extra$"}});
  // The second argument is the directory named in the generated comment, giving
  // src/skels/greeting.tmpl.
  ClassFiles f = write_class(build_classes(t).at(0), "src/skels");
  EXPECT_EQ(f.header_name, "greeting_gen_class.h");
  // The header is compared as a whole, so any change to the writer's layout has to be repeated
  // here. The flag gets an initial value because a bool member would otherwise start undefined.
  // The hook appears twice, as a text and as a pure virtual method.
  EXPECT_EQ(f.header,
            "// Generated by skelgen from src/skels/greeting.tmpl;\n"
            "// edit the templates, not this file.\n"
            "// Says hello.\n"
            "#ifndef ARGWRIGHT_SKELS_GREETING_GEN_CLASS_H\n"
            "#define ARGWRIGHT_SKELS_GREETING_GEN_CLASS_H\n"
            "\n"
            "#include <ostream>\n"
            "#include <string>\n"
            "\n"
            "#include \"skels/codegen/program.h\"\n"
            "\n"
            "class greeting_gen_class {\n"
            " public:\n"
            "  virtual ~greeting_gen_class() = default;\n"
            "\n"
            "  std::string who;\n"
            "  bool loud = false;\n"
            "  std::string extra;  // else generate_extra\n"
            "\n"
            "  // Hooks: they write a hook slot whose text is empty.\n"
            "  virtual void generate_extra(std::ostream &stream, unsigned "
            "indent) = 0;\n"
            "\n"
            "  void generate_greeting(std::ostream &stream, unsigned indent);\n"
            "\n"
            "  // The template pre-parsed; members are numbered in declaration\n"
            "  // order.\n"
            "  static const skels::codegen::Program &program();\n"
            "};\n"
            "\n"
            "#endif\n");
  // The source is searched for passages rather than compared whole. Slots stand in member order,
  // who 0, loud 1 and extra 2, which is why the hook switch below tests for case 2.
  EXPECT_NE(f.source.find(
                "void greeting_gen_class::generate_greeting(std::ostream "
                "&stream, unsigned indent) {\n"
                "  const skels::Slot slots[] = {\n"
                "      {&who, nullptr},\n"
                "      {nullptr, &loud},\n"
                "      {&extra, nullptr},\n"
                "  };\n"
                "  skels::render(program(), slots, greeting_hook, this, stream, "
                "indent);\n"
                "}\n"),
            std::string::npos)
      << f.source;
  // The renderer calls the hook by its member's index.
  EXPECT_NE(f.source.find("  switch (member) {\n"
                          "    case 2:\n"
                          "      self->generate_extra(stream, indent);\n"
                          "      break;\n"
                          "  }\n"),
            std::string::npos)
      << f.source;
  // Shared slots live in a virtual base written once.
  std::vector<TemplateFile> shared = files(
      {{"top", "$#text who where$\n$#flag on$\n$#shared place where on$\n"
               "$who$$where$$if on$$endif$"}});
  FragmentClass top = build_classes(shared).at(0);
  // who is not shared and stays in the class, while where and on move to the base. As the base is
  // virtual, an object that inherits several classes with this group has one copy of its slots.
  std::string header = write_class(top, "src/skels").header;
  EXPECT_NE(header.find("#include \"skels/place_gen_slots.h\"\n\n"
                        "class top_gen_class : public virtual place_gen_slots {\n"
                        " public:\n"
                        "  std::string who;\n"
                        "\n"),
            std::string::npos)
      << header;
  // Fatal, since the group is indexed next.
  ASSERT_EQ(top.shared_groups.size(), 1u);
  SlotsFile slots = write_shared_slots(top.shared_groups[0]);
  EXPECT_EQ(slots.name, "place_gen_slots.h");
  // The members follow the $#shared$ line, where before on, and the flag keeps its initial value
  // here too.
  EXPECT_NE(slots.text.find("struct place_gen_slots {\n"
                            "  std::string where;\n"
                            "  bool on = false;\n"
                            "};\n"),
            std::string::npos)
      << slots.text;
  // Texts that C++ would read differently are escaped in the literals.
  std::vector<TemplateFile> odd = files({{"odd", "a\"b\\c?\?=\td\001\n"}});
  const std::string source = write_class(build_classes(odd).at(0), "x").source;
  EXPECT_NE(source.find("\"a\\\"b\\\\c\\?\\?=\\td\\001\\n\"\n"),
            std::string::npos)
      << source;
  // The renderer may read a block of bytes past the last literal.
  std::string padding;
  // Counting starts at 1 because the null that ends the string literal is itself the last padding
  // byte: a padding of 4 would need three escapes.
  for (unsigned i = 1; i < skels::codegen::literal_padding; ++i)
    padding += "\\000";
  // The closing quote and semicolon in the search text show that the padding ends the whole run of
  // literals.
  EXPECT_NE(source.find("\"" + padding + "\";"), std::string::npos) << source;
}

}  // namespace
