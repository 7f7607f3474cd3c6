/*
 * Interprets templates at run time. Template collects named bindings that point at the caller's
 * variables; generate looks up the parsed tree and hands it to a Renderer, which walks the nodes
 * recursively and calls back into Template to test conditions and fill slots. Parsed trees are
 * shared by all Template objects through one cache, while bindings belong to each object. A name
 * is checked when the walk reaches it, so a missing binding in an untaken branch goes unnoticed.
 */
#include "skels/engine.h"

#include "embedded_skels.h"
#include "skels/codegen/template_reader.h"
#include "skels/render.h"

#include <stdexcept>
#include <vector>

namespace skels {

namespace {

using codegen::Condition;
using codegen::Node;
using Nodes = std::vector<Node>;

[[noreturn]] void template_error(const std::string &what) {
  throw std::logic_error("template: " + what);
}

// Parsed templates, keyed by the address of their (static) text.
const Nodes &parsed(const char *text) {
  // The key is the pointer, not the characters, so a text must keep its address and content. Map
  // references survive insertion, which matters because an include may add an entry while an outer
  // tree is being walked.
  static std::map<const char *, Nodes> cache;
  auto it = cache.find(text);
  if (it == cache.end())
    it = cache.emplace(text, codegen::read_template(text).nodes).first;
  return it->second;
}

void write_literal(const std::string &text, std::ostream &out,
                   const std::string &indentation) {
  for (char c : text) {
    out << c;
    // The indentation follows every newline, even a final one, so whatever comes next starts
    // already indented.
    if (c == '\n') out << indentation;
  }
}

}  // namespace

Template::Template(const char *template_text) : template_text_(template_text) {}

Template &Template::text(const std::string &name, const std::string *value) {
  // Text and flag share one binding per name; setting one leaves the other in place.
  bindings_[name].text = value;
  return *this;
}

Template &Template::flag(const std::string &name, const bool *value) {
  bindings_[name].flag = value;
  return *this;
}

Template &Template::hook(const std::string &name, const std::string *value,
                         Hook function) {
  Binding &b = bindings_[name];
  b.text = value;
  b.hook = std::move(function);
  return *this;
}

const Template::Binding &Template::binding(const std::string &name) const {
  auto it = bindings_.find(name);
  if (it == bindings_.end()) template_error("unbound name '" + name + "'");
  return it->second;
}

namespace {

struct Renderer {
  std::ostream &out;
  unsigned indent;
  std::string indentation;
  std::function<bool(const Condition &)> test;
  std::function<void(const Node &, unsigned)> slot;

  void include(const Node &n) {
    const char *text = find_skel(n.text.c_str());
    if (!text) template_error("no template " + n.text);
    // The enclosing literal has already indented this line, so just the extra column is added.
    // With indent 2 and column 4, four blanks go here and later lines get six.
    out << std::string(n.column, ' ');
    Renderer inner{out, indent + n.column,
                   std::string(indent + n.column, ' '), test, slot};
    inner.run(parsed(text));
  }

  void run(const Nodes &nodes) {
    for (const Node &n : nodes) {
      switch (n.kind) {
        case Node::LITERAL:
          write_literal(n.text, out, indentation);
          break;
        case Node::SLOT:
          slot(n, indent);
          break;
        case Node::BRANCH:
          run(test(n.condition) ? n.then_nodes : n.else_nodes);
          break;
        case Node::INCLUDE:
          include(n);
          break;
      }
    }
  }
};

}  // namespace

void Template::generate(std::ostream &out, unsigned indent) const {
  Renderer r{out, indent, std::string(indent, ' '), nullptr, nullptr};
  r.test = [this](const Condition &c) {
    const Binding &b = binding(c.name);
    bool result;
    if (c.compare) {
      if (!b.text) template_error("'" + c.name + "' is not a text slot");
      result = *b.text == c.literal;
    } else if (b.flag) {
      // A flag wins over a text bound to the same name in a plain test.
      result = *b.flag;
    } else if (b.text) {
      result = !b.text->empty();
    } else {
      template_error("'" + c.name + "' cannot be tested");
    }
    return c.negate ? !result : result;
  };
  r.slot = [this, &out](const Node &n, unsigned base) {
    const Binding &b = binding(n.text);
    unsigned at = base + n.column;
    // A non-empty text overrides the hook; without a hook, an empty text is still written as a
    // text slot.
    if (b.hook && (!b.text || b.text->empty())) {
      b.hook(out, at);
    } else if (b.text) {
      generate_string(*b.text, out, at);
    } else {
      template_error("'" + n.text + "' is not a text slot");
    }
  };
  r.run(parsed(template_text_));
}

}  // namespace skels
