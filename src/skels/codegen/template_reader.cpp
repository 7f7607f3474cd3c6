/*
 * Parses template text into a tree of nodes and a list of declarations in one pass. Plain text
 * gathers in a pending literal; directive_at handles each directive, ending that run where needed,
 * then adds a node, opens or closes a branch, or records a declaration. A stack of frames tells
 * which node list is being filled. The first fault throws TemplateError with its line.
 */
#include "skels/codegen/template_reader.h"

#include <algorithm>
#include <sstream>

namespace skels {
namespace codegen {

namespace {

// Strips blanks and tabs only; line breaks stay, so a directive that spans lines keeps them.
std::string trim(const std::string &s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

bool starts_with(const std::string &s, const char *prefix) {
  return s.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// Serves for one parse: it keeps a reference to the text, which must outlive it, and read moves
// the result out.
class Reader {
 public:
  explicit Reader(const std::string &text) : text_(text) {
    for (size_t i = 0; i < text_.size(); ++i)
      if (text_[i] == '\n') line_breaks_.push_back(i);
  }

  ParsedTemplate read() {
    // The bottom frame stands for the template itself and has no branch; control refuses to pop
    // it, so current() has a list to fill throughout the parse.
    stack_.push_back(Frame{&result_.nodes, nullptr, false});
    size_t i = 0;
    while (i < text_.size()) {
      if (text_[i] != '$') {
        append(i, text_[i]);
        ++i;
        continue;
      }
      // Tested before the search for a closing sign, so that $$ becomes one literal dollar instead
      // of an empty directive.
      if (i + 1 < text_.size() && text_[i + 1] == '$') {
        append(i, '$');
        i += 2;
        continue;
      }
      // The next dollar sign ends the directive, so not even a quoted literal in a condition can
      // hold one.
      size_t close = text_.find('$', i + 1);
      if (close == std::string::npos)
        throw TemplateError(line_at(i), "unterminated directive");
      i = directive_at(i, close + 1, text_.substr(i + 1, close - i - 1));
    }
    flush();
    if (stack_.size() != 1)
      throw TemplateError(stack_.back().branch->line, "missing $endif$");
    return std::move(result_);
  }

 private:
  struct Frame {
    std::vector<Node> *nodes;
    Node *branch;  // the BRANCH node whose branches are being filled
    bool in_else;
  };

  int line_at(size_t pos) const {
    return 1 + static_cast<int>(std::lower_bound(line_breaks_.begin(),
                                                 line_breaks_.end(), pos) -
                                line_breaks_.begin());
  }

  void append(size_t pos, char c) {
    if (literal_.empty()) literal_start_ = pos;
    literal_ += c;
  }

  // Column of pos when only blanks precede it on its line, else -1.
  int blank_column(size_t pos) const {
    size_t start = pos;
    while (start > 0 && text_[start - 1] != '\n') --start;
    for (size_t k = start; k < pos; ++k)
      if (text_[k] != ' ' && text_[k] != '\t') return -1;
    return static_cast<int>(pos - start);
  }

  // True when only blanks follow end up to the line break (or the end);
  // next is then the position after that line break.
  bool blank_rest(size_t end, size_t *next) const {
    size_t k = end;
    while (k < text_.size() && (text_[k] == ' ' || text_[k] == '\t')) ++k;
    if (k < text_.size() && text_[k] != '\n') return false;
    *next = k < text_.size() ? k + 1 : k;
    return true;
  }

  // A directive that emits nothing and stands alone on its line takes the
  // whole line with it.  Returns where reading goes on.
  size_t drop_lone_line(size_t begin, size_t end) {
    size_t next = end;
    int col = blank_column(begin);
    if (col >= 0 && blank_rest(end, &next)) {
      // The blanks before the directive are already in the pending literal and must be taken back,
      // so callers run this before flush. Two blanks before $endif$ mean two characters erased.
      literal_.erase(literal_.size() - static_cast<size_t>(col));
      return next;
    }
    return end;
  }

  size_t directive_at(size_t begin, size_t end, const std::string &d) {
    std::string word = trim(d);
    int line = line_at(begin);
    if (starts_with(word, "include ")) return include_at(begin, end, word);
    if (starts_with(word, "#")) {
      // A comment that takes its line or spans lines ends the literal run,
      // so the text after it keeps its own template line.
      size_t next = drop_lone_line(begin, end);
      if (next != end || d.find('\n') != std::string::npos) flush();
      if (begin == 0 && (word.size() == 1 || word[1] == ' ' || word[1] == '\n'))
        result_.summary = trim(word.substr(1));
      declaration(word.substr(1), line);
      return next;
    }
    if (word == "else" || word == "endif" || starts_with(word, "if ")) {
      size_t next = drop_lone_line(begin, end);
      flush();
      control(word, line);
      return next;
    }
    if (word.empty() || word.find_first_of(" \t\n") != std::string::npos)
      throw TemplateError(line, "bad slot '" + d + "'");
    // Unlike the directives above, a slot leaves the blanks before it in the literal. Four blanks
    // and $body$ give a literal ending in four blanks and a slot with column 4; after other text
    // the column is 0.
    int col = blank_column(begin);
    flush();
    Node n;
    n.kind = Node::SLOT;
    n.text = word;
    n.column = col < 0 ? 0 : static_cast<unsigned>(col);
    n.line = line;
    split_explicit_column(&n);
    current().push_back(std::move(n));
    return end;
  }

  // "$name:N$": the slot is written (or its hook called) with N extra
  // blanks of indentation, for hooks that indent their own first line.
  static void split_explicit_column(Node *n) {
    size_t colon = n->text.find(':');
    if (colon == std::string::npos) return;
    std::string digits = n->text.substr(colon + 1);
    // At most three digits are let through, so stoul cannot overflow; "body:12" gives column 12
    // and the name "body".
    if (digits.empty() || digits.size() > 3 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
      throw TemplateError(n->line, "bad slot column '" + n->text + "'");
    n->column = static_cast<unsigned>(std::stoul(digits));
    n->text.erase(colon);
  }

  // The text after '#': a comment when it starts with a blank, a line
  // break or nothing, else "KIND NAME...".
  void declaration(const std::string &body, int line) {
    if (body.empty() || body[0] == ' ' || body[0] == '\t' || body[0] == '\n')
      return;
    std::istringstream words(body);
    std::string kind_word, name;
    words >> kind_word;
    Declaration::Kind kind;
    if (kind_word == "text") kind = Declaration::TEXT;
    else if (kind_word == "flag") kind = Declaration::FLAG;
    else if (kind_word == "hook") kind = Declaration::HOOK;
    else if (kind_word == "class") kind = Declaration::CLASS;
    else if (kind_word == "shared") kind = Declaration::SHARED;
    else throw TemplateError(line, "unknown declaration '#" + kind_word + "'");
    std::string group;
    // The group is read only for this kind and stays empty for the others. "#shared g a b" gives
    // two declarations, a and b, both in group g.
    if (kind == Declaration::SHARED && !(words >> group))
      throw TemplateError(line, "'#shared' needs a group and its names");
    size_t count = 0;
    while (words >> name) {
      result_.declarations.push_back(Declaration{kind, name, line, group});
      ++count;
    }
    if (count == 0 || (kind == Declaration::CLASS && count != 1))
      throw TemplateError(line, "'#" + kind_word + "' needs " +
                                    (kind == Declaration::CLASS
                                         ? "one name"
                                         : "at least one name"));
  }

  // Reads a name, a name after "!", or a name compared with a quoted literal. For kind != "int"
  // the name is kind and the literal int, with compare and negate both set.
  static Condition parse_condition(const std::string &expr, int line) {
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
      // The length test rejects a lone quote mark, which would otherwise pass as both first and
      // last. Text between the quotes is taken as it stands, with no escapes.
      if (lit.size() < 2 || lit.front() != '"' || lit.back() != '"')
        throw TemplateError(line, "bad literal in condition '" + expr + "'");
      c.literal = lit.substr(1, lit.size() - 2);
      c.negate = !equal;
      return c;
    }
    if (!e.empty() && e[0] == '!') {
      c.negate = true;
      e = trim(e.substr(1));
    }
    c.name = e;
    if (c.name.empty()) throw TemplateError(line, "empty condition");
    return c;
  }

  void control(const std::string &word, int line) {
    if (word == "else") {
      Frame &f = stack_.back();
      if (!f.branch || f.in_else) throw TemplateError(line, "misplaced $else$");
      f.in_else = true;
      f.nodes = &f.branch->else_nodes;
    } else if (word == "endif") {
      if (stack_.size() < 2) throw TemplateError(line, "misplaced $endif$");
      stack_.pop_back();
    } else {
      Node n;
      n.kind = Node::BRANCH;
      n.condition = parse_condition(word.substr(3), line);
      n.line = line;
      current().push_back(std::move(n));
      // The address is taken once the node is in the vector. It holds while the branch is open,
      // because new nodes then go into the branch's own lists and the enclosing vector does not
      // grow.
      Node *branch = &current().back();
      stack_.push_back(Frame{&branch->then_nodes, branch, false});
    }
  }

  // "$include name$": another template, rendered with the same slots.
  size_t include_at(size_t begin, size_t end, const std::string &word) {
    // When the include stands alone, its blanks leave the literal and live on only as the node's
    // column: four blanks give column 4.
    int col = blank_column(begin);
    size_t next = drop_lone_line(begin, end);
    flush();
    Node n;
    n.kind = Node::INCLUDE;
    n.text = trim(word.substr(8));
    n.column = col < 0 ? 0 : static_cast<unsigned>(col);
    n.line = line_at(begin);
    current().push_back(std::move(n));
    return next;
  }

  std::vector<Node> &current() { return *stack_.back().nodes; }

  // Must run before another node is added, or the pending text would end up after it. An empty run
  // adds nothing; the line is that of the run's first character.
  void flush() {
    if (literal_.empty()) return;
    Node n;
    n.text = literal_;
    n.line = line_at(literal_start_);
    current().push_back(std::move(n));
    literal_.clear();
  }

  const std::string &text_;
  std::vector<size_t> line_breaks_;
  ParsedTemplate result_;
  std::string literal_;
  size_t literal_start_ = 0;
  std::vector<Frame> stack_;
};

}  // namespace

ParsedTemplate read_template(const std::string &text) {
  return Reader(text).read();
}

}  // namespace codegen
}  // namespace skels
