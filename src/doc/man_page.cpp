// The man page: every text goes through roff_text, which escapes what roff
// would read as a request or an escape.
#include <algorithm>
#include <sstream>

#include "doc/writers.h"

namespace {

bool opens_word(char c) {
  return c == '[' || c == '(' || c == '"' || c == '\'' || c == '`' || c == '|';
}

// A backslash becomes \e; in a word that starts like an option ("--all",
// "[-v"), every hyphen becomes \- so it prints as the minus the user types.
std::string roff_text(const std::string &text) {
  std::string out;
  bool option_word = false;
  bool word_start = true;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      word_start = true;
      option_word = false;
    } else if (word_start && !opens_word(c)) {
      word_start = false;
      option_word = c == '-';
    }
    if (c == '\\')
      out += "\\e";
    else if (c == '-' && option_word)
      out += "\\-";
    else if (c == '\t')
      out += ' ';
    else if (static_cast<unsigned char>(c) >= 0x20 || c == '\n')
      out += c;
  }
  return out;
}

// Hyphens of option names always print as minus signs.
std::string roff_name(const std::string &name) {
  std::string out;
  for (char c : name) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else if (static_cast<unsigned char>(c) >= 0x20)
      out += c;
  }
  return out;
}

std::string bold(const std::string &roff) { return "\\fB" + roff + "\\fR"; }
std::string italic(const std::string &roff) { return "\\fI" + roff + "\\fR"; }

constexpr size_t kLineBytes = 80;

// Length of the piece starting at pos that must stay whole: an escape
// (\fB, \-, \(dq), a UTF-8 sequence or one character.
size_t atom_length(const std::string &roff, size_t pos) {
  if (roff[pos] == '\\' && pos + 1 < roff.size()) {
    if (roff[pos + 1] == 'f') return std::min<size_t>(3, roff.size() - pos);
    if (roff[pos + 1] == '(') return std::min<size_t>(4, roff.size() - pos);
    return 2;
  }
  size_t end = pos + 1;
  while (end < roff.size() &&
         (static_cast<unsigned char>(roff[end]) & 0xC0) == 0x80)
    ++end;
  return end - pos;
}

// Where a line longer than kLineBytes is cut: after the last blank that
// keeps it short enough, else (one long word) at the last whole piece
// that leaves room for the joining escape \c.
size_t cut_position(const std::string &roff, bool &at_blank) {
  size_t pos = 0, last_blank = 0, last_fit = 0;
  while (pos < roff.size()) {
    const size_t next = pos + atom_length(roff, pos);
    if (next > kLineBytes) break;
    if (roff[pos] == ' ' && pos > 0) last_blank = pos;
    if (next <= kLineBytes - 2) last_fit = next;
    pos = next;
  }
  at_blank = last_blank > 0;
  return at_blank ? last_blank : std::max<size_t>(last_fit, 1);
}

// A text line, cut into input lines of at most kLineBytes; "." or "'" at
// the start of one would make it a request.
void text_line(std::ostream &out, std::string roff) {
  while (true) {
    if (!roff.empty() && (roff[0] == '.' || roff[0] == '\''))
      roff.insert(0, "\\&");
    if (roff.size() <= kLineBytes) break;
    bool at_blank = false;
    const size_t cut = cut_position(roff, at_blank);
    std::string piece = roff.substr(0, cut);
    if (at_blank) piece.erase(piece.find_last_not_of(' ') + 1);
    out << piece << (at_blank ? "\n" : "\\c\n");
    size_t rest = cut;
    if (at_blank) rest = roff.find_first_not_of(' ', cut);
    roff = rest == std::string::npos ? "" : roff.substr(rest);
  }
  out << roff << "\n";
}

// Paragraphs of a printed text: the first follows what came before, each
// further one starts with the given request (.PP, or .IP inside an option).
void text_paragraphs(std::ostream &out, const std::string &printed,
                     const char *first, const char *next) {
  const char *request = first;
  for (const auto &paragraph : paragraphs(printed)) {
    if (request) out << request << "\n";
    for (const std::string &line : paragraph) text_line(out, roff_text(line));
    request = next;
  }
}

std::string quoted(const std::string &roff) {
  std::string out = "\"";
  for (char c : roff)
    out += c == '"' ? std::string("\\(dq") : std::string(1, c);
  return out + "\"";
}

std::string upper(std::string text) {
  for (char &c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// "-i FILE|--input=FILE" in the long usage line's form, with fonts.
std::string synopsis_fragment(const argwright_option &opt) {
  std::string text;
  const std::string label =
      takes_argument(opt) ? italic(roff_text(argument_label(opt))) : "";
  if (opt.short_name)
    text +=
        bold(roff_name(std::string("-") + static_cast<char>(opt.short_name))) +
        label + "|";
  text += bold(roff_name("--" + *opt.long_name));
  if (takes_argument(opt)) text += "=" + label;
  return opt.required() ? text : "[" + text + "]";
}

std::string option_tag(const argwright_option &opt) {
  std::string tag;
  if (opt.short_name)
    tag =
        bold(roff_name(std::string("-") + static_cast<char>(opt.short_name))) +
        ", ";
  tag += bold(roff_name("--" + opt.long_name.value_or("")));
  if (takes_argument(opt)) {
    const std::string label = "=" + italic(roff_text(argument_label(opt)));
    tag += opt.arg_optional ? "[" + label + "]" : label;
  }
  return tag;
}

std::string joined_values(const std::vector<std::string> &values) {
  std::string text;
  for (const std::string &value : values)
    text += (text.empty() ? "" : ", ") + bold(roff_text(value));
  return text;
}

class ManPage : public DocVisitor {
 public:
  explicit ManPage(std::ostream &out) : out_(out) {}

  void section(const std::string &name, const std::string &desc) override {
    out_ << ".SS " << quoted(roff_text(name)) << "\n";
    text_paragraphs(out_, desc, nullptr, ".PP");
  }

  void group(const std::string &name, const std::string &desc,
             bool required) override {
    heading("Group " + roff_text(name), desc);
    text_line(out_, required
                        ? "Exactly one of the following options must be given."
                        : "At most one of the following options may be given.");
  }

  void mode(const std::string &name, const std::string &desc) override {
    heading("Mode " + roff_text(name), desc);
    text_line(out_,
              "The following options cannot be combined with options "
              "of another mode; those marked as required are required "
              "when an option of this mode is given.");
  }

  void text(const std::string &printed) override {
    text_paragraphs(out_, printed, ".PP", ".PP");
  }

  void option(const argwright_option &opt) override {
    out_ << ".TP\n";
    text_line(out_, option_tag(opt));
    const std::string description = description_text(opt);
    body_started_ = !paragraphs(description).empty();
    text_paragraphs(out_, description, nullptr, ".IP");
    const std::vector<std::string> values = accepted_values(opt);
    if (!values.empty())
      facts("Possible values: " + joined_values(values) + ".");
    const std::string fallback = default_text(opt);
    if (!fallback.empty()) facts("Default: " + bold(roff_text(fallback)) + ".");
    if (opt.required()) facts("This option is required.");
    if (opt.details)
      text_paragraphs(out_, printed_text(*opt.details), ".IP", ".IP");
  }

 private:
  // A heading line, its description and what it requires, each on a line
  // of its own.
  void heading(const std::string &title, const std::string &desc) {
    out_ << ".PP\n";
    text_line(out_, bold(title));
    out_ << ".br\n";
    if (!paragraphs(desc).empty()) {
      text_paragraphs(out_, desc, nullptr, ".PP");
      out_ << ".br\n";
    }
  }

  // Possible values, default and required mark: one line each.
  void facts(const std::string &roff) {
    if (body_started_) out_ << ".br\n";
    body_started_ = true;
    text_line(out_, roff);
  }

  bool body_started_ = false;

  std::ostream &out_;
};

void write_header(std::ostream &out, const DocSettings &settings) {
  std::string source = settings.program;
  if (argwright_version) source += " " + printed_text(*argwright_version);
  out << ".TH " << quoted(roff_name(upper(settings.program))) << " "
      << quoted(roff_text(settings.section)) << " "
      << quoted(roff_text(settings.date)) << " " << quoted(roff_text(source))
      << "\n";
  // Option names and synopsis fragments must not be hyphenated.
  out << ".nh\n";
  out << ".SH NAME\n";
  std::string name = roff_name(settings.program);
  if (argwright_purpose) {
    const std::string summary = first_line(printed_text(*argwright_purpose));
    if (!summary.empty()) name += " \\- " + roff_text(summary);
  }
  text_line(out, name);
}

void write_synopsis(std::ostream &out, const DocSettings &settings) {
  // Left-aligned: justifying a line of option fragments spreads them far.
  out << ".SH SYNOPSIS\n.ad l\n";
  bool first = true;
  for (const SynopsisLine &line : synopsis_lines(settings)) {
    if (!first) out << ".br\n";
    first = false;
    if (!line.text.empty()) {
      text_line(out, roff_text(line.text));
      continue;
    }
    std::string text = bold(roff_name(settings.program));
    for (const argwright_option *opt : line.options)
      text += " " + synopsis_fragment(*opt);
    if (line.with_unnamed)
      text += " [" + italic(roff_text(*settings.unnamed)) + "]...";
    text_line(out, text);
  }
  out << ".ad b\n";
}

void write_description(std::ostream &out) {
  if (!argwright_purpose && !argwright_description) return;
  out << ".SH DESCRIPTION\n";
  const char *first = nullptr;
  for (const OptText *text : {&argwright_purpose, &argwright_description}) {
    if (!*text) continue;
    text_paragraphs(out, printed_text(**text), first, ".PP");
    first = ".PP";
  }
}

void write_version(std::ostream &out, const DocSettings &settings) {
  if (!argwright_version && !argwright_versiontext) return;
  out << ".SH VERSION\n";
  if (argwright_version)
    text_line(out, roff_name(settings.program) + " " +
                       roff_text(printed_text(*argwright_version)));
  if (argwright_versiontext)
    text_paragraphs(out, printed_text(*argwright_versiontext),
                    argwright_version ? ".PP" : nullptr, ".PP");
}

}  // namespace

std::string man_page(const DocSettings &settings) {
  std::ostringstream out;
  write_header(out, settings);
  write_synopsis(out, settings);
  write_description(out);
  // The options section only when something is documented in it.
  std::ostringstream options;
  ManPage page(options);
  visit_options(settings, page);
  if (!options.str().empty()) out << ".SH OPTIONS\n" << options.str();
  write_version(out, settings);
  return out.str();
}
