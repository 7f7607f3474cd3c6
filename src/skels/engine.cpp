#include "skels/engine.h"

#include "embedded_skels.h"

#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace skels {

namespace {

struct Node;
using Nodes = std::vector<Node>;

struct Condition {
  std::string name;
  bool negate = false;
  bool compare = false;  // name ==/!= literal
  std::string literal;
};

struct Node {
  enum Kind { LITERAL, SLOT, BRANCH, INCLUDE } kind = LITERAL;
  std::string text;   // literal text, or the slot name
  unsigned column = 0;  // extra indentation of a slot
  Condition condition;
  std::shared_ptr<Nodes> then_nodes;
  std::shared_ptr<Nodes> else_nodes;
};

[[noreturn]] void template_error(const std::string &what) {
  throw std::logic_error("template: " + what);
}

std::string trim(const std::string &s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

Condition parse_condition(const std::string &expr) {
  Condition c;
  std::string e = trim(expr);
  size_t op = e.find("==");
  bool equal = true;
  if (op == std::string::npos) {
    op = e.find("!=");
    equal = false;
  }
  if (op != std::string::npos) {
    c.compare = true;
    c.name = trim(e.substr(0, op));
    std::string lit = trim(e.substr(op + 2));
    if (lit.size() < 2 || lit.front() != '"' || lit.back() != '"')
      template_error("bad literal in condition '" + expr + "'");
    c.literal = lit.substr(1, lit.size() - 2);
    c.negate = !equal;
    return c;
  }
  if (!e.empty() && e[0] == '!') {
    c.negate = true;
    e = trim(e.substr(1));
  }
  c.name = e;
  if (c.name.empty()) template_error("empty condition");
  return c;
}

// Reads a template text into a tree of nodes.
class Parser {
 public:
  explicit Parser(const char *text) : text_(text) {}

  Nodes parse() {
    Nodes root;
    stack_.push_back(Frame{&root, nullptr, false});
    size_t i = 0;
    while (text_[i] != '\0') {
      if (text_[i] != '$') {
        literal_ += text_[i++];
        continue;
      }
      if (text_[i + 1] == '$') {
        literal_ += '$';
        i += 2;
        continue;
      }
      const char *close = std::strchr(text_ + i + 1, '$');
      if (!close) template_error("unterminated directive");
      std::string directive(text_ + i + 1, close);
      size_t end = static_cast<size_t>(close - text_) + 1;
      i = directive_at(i, end, directive);
    }
    flush();
    if (stack_.size() != 1) template_error("missing $endif$");
    return root;
  }

 private:
  struct Frame {
    Nodes *nodes;
    Node *branch;  // the BRANCH node whose branches are being filled
    bool in_else;
  };

  // Column of position pos when only blanks precede it on its line, else
  // -1.  Also gives the count of those blanks through line_start.
  int blank_column(size_t pos) const {
    size_t start = pos;
    while (start > 0 && text_[start - 1] != '\n') --start;
    for (size_t k = start; k < pos; ++k)
      if (text_[k] != ' ' && text_[k] != '\t') return -1;
    return static_cast<int>(pos - start);
  }

  // True when only blanks follow end up to the line break (or the end).
  bool blank_rest(size_t end, size_t *next) const {
    size_t k = end;
    while (text_[k] == ' ' || text_[k] == '\t') ++k;
    if (text_[k] == '\n') {
      *next = k + 1;
      return true;
    }
    if (text_[k] == '\0') {
      *next = k;
      return true;
    }
    return false;
  }

  // "$name:N$": the slot is written (or its hook called) with N extra
  // blanks of indentation, for hooks that indent their own first line.
  static void split_explicit_column(Node *n) {
    size_t colon = n->text.find(':');
    if (colon == std::string::npos) return;
    std::string digits = n->text.substr(colon + 1);
    if (digits.empty() || digits.size() > 3 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
      template_error("bad slot column '" + n->text + "'");
    n->column = static_cast<unsigned>(std::stoul(digits));
    n->text.erase(colon);
  }

  size_t directive_at(size_t begin, size_t end, const std::string &d) {
    std::string word = trim(d);
    if (word.compare(0, 8, "include ") == 0) return include_at(begin, end, word);
    bool control = word == "else" || word == "endif" ||
                   word.compare(0, 3, "if ") == 0;
    if (!control) {
      if (word.empty() || word.find_first_of(" \t\n") != std::string::npos)
        template_error("bad slot '" + d + "'");
      int col = blank_column(begin);
      flush();
      Node n;
      n.kind = Node::SLOT;
      n.text = word;
      n.column = col < 0 ? 0 : static_cast<unsigned>(col);
      split_explicit_column(&n);
      current().push_back(n);
      return end;
    }
    size_t next = end;
    int col = blank_column(begin);
    if (col >= 0 && blank_rest(end, &next)) {
      // A directive alone on its line: drop the whole line.
      literal_.erase(literal_.size() - static_cast<size_t>(col));
    } else {
      next = end;
    }
    flush();
    if (word == "else") {
      Frame &f = stack_.back();
      if (!f.branch || f.in_else) template_error("misplaced $else$");
      f.in_else = true;
      f.nodes = f.branch->else_nodes.get();
    } else if (word == "endif") {
      if (stack_.size() < 2) template_error("misplaced $endif$");
      stack_.pop_back();
    } else {
      Node n;
      n.kind = Node::BRANCH;
      n.condition = parse_condition(word.substr(3));
      n.then_nodes = std::make_shared<Nodes>();
      n.else_nodes = std::make_shared<Nodes>();
      current().push_back(n);
      Node *branch = &current().back();
      stack_.push_back(Frame{branch->then_nodes.get(), branch, false});
    }
    return next;
  }

  // "$include name$": another embedded template, rendered with the same
  // bindings.  Alone on its line, the line itself disappears.
  size_t include_at(size_t begin, size_t end, const std::string &word) {
    size_t next = end;
    int col = blank_column(begin);
    if (col >= 0 && blank_rest(end, &next))
      literal_.erase(literal_.size() - static_cast<size_t>(col));
    else
      next = end;
    flush();
    Node n;
    n.kind = Node::INCLUDE;
    n.text = trim(word.substr(8));
    n.column = col < 0 ? 0 : static_cast<unsigned>(col);
    if (!find_skel(n.text.c_str())) template_error("no template " + n.text);
    current().push_back(n);
    return next;
  }

  Nodes &current() { return *stack_.back().nodes; }

  void flush() {
    if (literal_.empty()) return;
    Node n;
    n.text = literal_;
    current().push_back(n);
    literal_.clear();
  }

  const char *text_;
  std::string literal_;
  std::vector<Frame> stack_;
};

// Parsed templates, keyed by the address of their (static) text.
const Nodes &parsed(const char *text) {
  static std::map<const char *, Nodes> cache;
  auto it = cache.find(text);
  if (it == cache.end()) it = cache.emplace(text, Parser(text).parse()).first;
  return it->second;
}

void write_literal(const std::string &text, std::ostream &out,
                   const std::string &indentation) {
  for (char c : text) {
    out << c;
    if (c == '\n') out << indentation;
  }
}

}  // namespace

void generate_string(const std::string &text, std::ostream &out,
                     unsigned indent) {
  if (indent == 0 || text.find('\n') == std::string::npos) {
    out << text;
    return;
  }
  const std::string blanks(indent, ' ');
  for (size_t i = 0; i < text.size(); ++i) {
    out << text[i];
    if (text[i] == '\n' && i + 1 < text.size()) out << blanks;
  }
}

Template::Template(const char *template_text) : template_text_(template_text) {}

Template &Template::text(const std::string &name, const std::string *value) {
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
    out << std::string(n.column, ' ');
    Renderer inner{out, indent + n.column,
                   std::string(indent + n.column, ' '), test, slot};
    inner.run(parsed(find_skel(n.text.c_str())));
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
          run(test(n.condition) ? *n.then_nodes : *n.else_nodes);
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
