// The man page: every text goes through roff_text, which escapes what roff
// would read as a request or an escape, and reaches the page through a
// RoffWriter, which places the requests between texts.
#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>

#include "doc/writers.h"

namespace {

bool opens_word(char c) {
  return c == '[' || c == '(' || c == '"' || c == '\'' || c == '`' || c == '|';
}

// The code point of the UTF-8 sequence at pos and its length in bytes; a
// byte that starts no valid sequence is U+FFFD on its own.
unsigned decode_utf8(const std::string &text, size_t pos, size_t &length) {
  const auto byte = [&](size_t i) {
    return static_cast<unsigned char>(text[pos + i]);
  };
  const unsigned lead = byte(0);
  length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  const unsigned smallest = length == 4 ? 0x10000 : length == 3 ? 0x800 : 0x80;
  unsigned code = lead & (0x7F >> length);
  bool valid = lead >= 0xC2 && lead <= 0xF4 && pos + length <= text.size();
  for (size_t i = 1; valid && i < length; ++i) {
    valid = (byte(i) & 0xC0) == 0x80;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  if (valid && code >= smallest && code <= 0x10FFFF &&
      (code < 0xD800 || code > 0xDFFF))
    return code;
  length = 1;
  return 0xFFFD;
}

// A character outside ASCII as the escape \[uXXXX]: four hex digits, or
// five or six without leading zeros.
std::string unicode_escape(unsigned code) {
  char text[16];
  std::snprintf(text, sizeof text, "\\[u%04X]", code);
  return text;
}

// Appends one character of a text; non-ASCII sequences are written as
// escapes, a line break as a blank, other control characters are dropped.
// Returns the bytes used.
size_t append_character(std::string &out, const std::string &text, size_t pos,
                        bool minus) {
  const char c = text[pos];
  const auto byte = static_cast<unsigned char>(c);
  size_t length = 1;
  if (byte >= 0x80)
    out += unicode_escape(decode_utf8(text, pos, length));
  else if (c == '\\')
    out += "\\e";
  else if (c == '-' && minus)
    out += "\\-";
  else if (c == '\t' || c == '\n')
    out += ' ';
  else if (byte >= 0x20 && byte != 0x7F)
    out += c;
  return length;
}

// A backslash becomes \e; in a word that starts like an option ("--all",
// "[-v"), every hyphen becomes \- so it prints as the minus the user types.
std::string roff_text(const std::string &text) {
  std::string out;
  bool option_word = false;
  bool word_start = true;
  for (size_t pos = 0; pos < text.size();) {
    const char c = text[pos];
    if (c == ' ' || c == '\t' || c == '\n') {
      word_start = true;
      option_word = false;
    } else if (word_start && !opens_word(c)) {
      word_start = false;
      option_word = c == '-';
    }
    pos += append_character(out, text, pos, option_word);
  }
  return out;
}

// Hyphens of option names always print as minus signs.
std::string roff_name(const std::string &name) {
  std::string out;
  for (size_t pos = 0; pos < name.size();)
    pos += append_character(out, name, pos, true);
  return out;
}

// The printed text without the control characters a page cannot show,
// so that a line holding only those reads as empty.
std::string without_controls(const std::string &printed) {
  std::string out;
  for (char c : printed) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 0x20 && byte != 0x7F) || c == '\n' || c == '\t') out += c;
  }
  return out;
}

std::vector<std::vector<std::string>> page_paragraphs(
    const std::string &printed) {
  return paragraphs(without_controls(printed));
}

std::string bold(const std::string &roff) { return "\\fB" + roff + "\\fR"; }
std::string italic(const std::string &roff) { return "\\fI" + roff + "\\fR"; }

constexpr size_t kLineBytes = 80;

// Length of the piece starting at pos that must stay whole: an escape
// (\fB, \-, \(dq, \[u00E9]), a UTF-8 sequence or one character.
size_t atom_length(const std::string &roff, size_t pos) {
  if (roff[pos] == '\\' && pos + 1 < roff.size()) {
    if (roff[pos + 1] == 'f') return std::min<size_t>(3, roff.size() - pos);
    if (roff[pos + 1] == '(') return std::min<size_t>(4, roff.size() - pos);
    if (roff[pos + 1] == '[') {
      const size_t close = roff.find(']', pos);
      return close == std::string::npos ? roff.size() - pos : close + 1 - pos;
    }
    return 2;
  }
  size_t end = pos + 1;
  while (end < roff.size() &&
         (static_cast<unsigned char>(roff[end]) & 0xC0) == 0x80)
    ++end;
  return end - pos;
}

// How wide a piece can print at most, in hundredths of an em of the
// typesetter's fonts (a character cell of a terminal is half an em):
// nothing for font changes and zero-width escapes, five ems for a
// character the device may only show by its code ("<U+4E2D>").
int atom_width(const std::string &roff, size_t pos, size_t length) {
  const char c = roff[pos];
  if (c == '\\') {
    const char kind = roff[pos + 1];
    if (kind == 'f' || kind == '&' || kind == ':' || kind == 'c') return 0;
    return kind == '[' ? 500 : 60;
  }
  if (length > 1) return 500;
  if (c == 'M' || c == 'W' || c == '%' || c == '@' || c == '&') return 100;
  if ((c >= 'A' && c <= 'Z') || c == 'm') return 84;
  if (c == 'w') return 74;
  if (std::string("+<>=~^").find(c) != std::string::npos) return 60;
  return (c >= 'a' && c <= 'z') ? 56 : 50;
}

// The width of a text line that surely fits: two neighbouring words wider
// together may leave one of them alone on a line, which a justified
// paragraph cannot adjust, and a longer word gets break points.
constexpr int kLineWidth = 3500;

struct Measured {
  std::string roff;  // with a break point (\:) where a word fills a line
  bool crowded;      // two neighbouring pieces may not share a line
  int last_piece;    // the width of the last word or piece of one
};

// previous_piece: the width of the piece before the text on its line.
Measured with_break_points(const std::string &roff, int previous_piece) {
  Measured result{"", false, 0};
  int piece = 0;
  const auto end_piece = [&] {
    if (piece == 0) return;
    result.crowded = result.crowded || previous_piece + piece > kLineWidth;
    previous_piece = piece;
    piece = 0;
  };
  for (size_t pos = 0; pos < roff.size();) {
    const size_t length = atom_length(roff, pos);
    if (roff[pos] == ' ') {
      end_piece();
    } else {
      const int width = atom_width(roff, pos, length);
      if (piece + width > kLineWidth) {
        end_piece();
        result.roff += "\\:";
      }
      piece += width;
    }
    result.roff.append(roff, pos, length);
    pos += length;
  }
  end_piece();
  result.last_piece = previous_piece;
  return result;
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

// Writes requests and text lines so that each request means what it says:
// no paragraph macro right after a heading or another one, a line break
// only between texts, "." or "'" never at the start of a text line, and a
// paragraph holding a word that may stand alone on a line left-aligned up
// to its end, where justifying could not adjust such a line.
class RoffWriter {
 public:
  explicit RoffWriter(std::ostream &out, bool after_heading = false)
      : out_(out), last_(after_heading ? Last::HEADING : Last::TEXT) {}

  // .SH with one of the page's fixed titles.
  void section(const char *title) {
    end_paragraph();
    out_ << ".SH " << title << "\n";
    last_ = Last::HEADING;
  }

  // .SS with a title from the spec.
  void subsection(const std::string &roff) {
    end_paragraph();
    const Measured title = with_break_points(roff, 0);
    if (title.crowded && !left_aligned_) out_ << ".ad l\n";
    out_ << ".SS " << quoted(title.roff) << "\n";
    if (title.crowded && !left_aligned_) out_ << ".ad b\n";
    last_ = Last::HEADING;
  }

  // .PP or .IP: a new paragraph, unless one has just begun.
  void paragraph(const char *macro) {
    end_paragraph();
    if (last_ == Last::TEXT) out_ << macro << "\n";
    if (last_ != Last::HEADING) last_ = Last::PARAGRAPH;
  }

  // .TP: a tagged paragraph, always; its tag is the next text line.
  void tagged_paragraph() {
    end_paragraph();
    out_ << ".TP\n";
    last_ = Last::PARAGRAPH;
    tag_next_ = true;
  }

  // .br: before the next text line, if it follows a text line.
  void line_break() {
    break_pending_ = last_ == Last::TEXT;
    piece_ = 0;
  }

  // A request that leaves the text around it alone (.TH, .nh, .ad).
  void request(const std::string &line) { out_ << line << "\n"; }

  // The synopsis is left-aligned as a whole.
  void left_aligned(bool on) {
    end_paragraph();
    out_ << (on ? ".ad l\n" : ".ad b\n");
    left_aligned_ = on;
  }

  // A text line, cut into input lines of at most kLineBytes.
  void text(const std::string &roff) {
    if (roff.empty()) return;
    const Measured text = with_break_points(roff, piece_);
    const bool after_break = break_pending_;
    if (break_pending_) out_ << ".br\n";
    break_pending_ = false;
    if (text.crowded && !left_aligned_ && !held_left_) {
      out_ << ".ad l\n";
      held_left_ = true;
    }
    // A leading blank would break the line once more.
    cut_into_lines(text.roff, after_break && roff[0] == ' ');
    last_ = Last::TEXT;
    // The text after a tag starts a line of its own.
    piece_ = tag_next_ ? 0 : text.last_piece;
    tag_next_ = false;
  }

  // Ends what is open at the end of a part of the page.
  void finish() { end_paragraph(); }

  static std::string quoted(const std::string &roff) {
    std::string out = "\"";
    for (char c : roff)
      out += c == '"' ? std::string("\\(dq") : std::string(1, c);
    return out + "\"";
  }

 private:
  enum class Last { HEADING, PARAGRAPH, TEXT };

  void end_paragraph() {
    break_pending_ = false;
    piece_ = 0;
    if (!held_left_) return;
    out_ << ".ad b\n";
    held_left_ = false;
  }

  // Each input line is written as it is cut, so the work grows with the
  // text; the \& that keeps a "." or "'" at a line start from being read
  // as a request counts towards the line's length.
  void cut_into_lines(const std::string &roff, bool protect_first) {
    size_t start = 0;
    bool first = true;
    while (start < roff.size()) {
      const bool control = roff[start] == '.' || roff[start] == '\'';
      const std::string prefix =
          (control || (first && protect_first)) ? "\\&" : "";
      first = false;
      if (prefix.size() + roff.size() - start <= kLineBytes) {
        out_ << prefix;
        out_.write(roff.data() + start, roff.size() - start);
        out_ << "\n";
        return;
      }
      // Escapes are short, so the pieces up to the cut lie in this window.
      const std::string window = prefix + roff.substr(start, 2 * kLineBytes);
      bool at_blank = false;
      const size_t cut = cut_position(window, at_blank);
      std::string piece = window.substr(0, cut);
      if (at_blank) piece.erase(piece.find_last_not_of(' ') + 1);
      if (piece.empty()) {
        // Only blanks before the cut: an empty line would be a blank line
        // of the page, and the blanks are lost at the break anyway.
        start = roff.find_first_not_of(' ', start);
        if (start == std::string::npos) return;
        continue;
      }
      out_ << piece << (at_blank ? "\n" : "\\c\n");
      start += cut - prefix.size();
      if (at_blank) start = roff.find_first_not_of(' ', start);
      if (start == std::string::npos) return;
    }
  }

  std::ostream &out_;
  Last last_;
  bool break_pending_ = false;
  bool left_aligned_ = false;  // the whole part is left-aligned
  bool held_left_ = false;     // left-aligned up to the paragraph's end
  bool tag_next_ = false;      // the next text is the tag of a .TP
  int piece_ = 0;              // the width of the last piece on the line
};

// Paragraphs of a printed text: the first follows what came before, each
// further one starts with the given macro (.PP, or .IP inside an option).
void text_paragraphs(RoffWriter &out, const std::string &printed,
                     const char *first, const char *next) {
  const char *macro = first;
  for (const auto &paragraph : page_paragraphs(printed)) {
    if (macro) out.paragraph(macro);
    for (const std::string &line : paragraph) out.text(roff_text(line));
    macro = next;
  }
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
  explicit ManPage(RoffWriter &out) : out_(out) {}

  void section(const std::string &name, const std::string &desc) override {
    out_.subsection(roff_text(name));
    text_paragraphs(out_, desc, nullptr, ".PP");
  }

  void group(const std::string &name, const std::string &desc,
             bool required) override {
    heading("Group " + roff_text(name), desc);
    out_.text(required ? "Exactly one of the following options must be given."
                       : "At most one of the following options may be given.");
  }

  void mode(const std::string &name, const std::string &desc) override {
    heading("Mode " + roff_text(name), desc);
    out_.text(
        "The following options cannot be combined with options "
        "of another mode; those marked as required are required "
        "when an option of this mode is given.");
  }

  void text(const std::string &printed) override {
    text_paragraphs(out_, printed, ".PP", ".PP");
  }

  void option(const argwright_option &opt) override {
    out_.tagged_paragraph();
    out_.text(option_tag(opt));
    const std::string description = description_text(opt);
    body_started_ = !page_paragraphs(description).empty();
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
    out_.paragraph(".PP");
    out_.text(bold(title));
    out_.line_break();
    if (!page_paragraphs(desc).empty()) {
      text_paragraphs(out_, desc, nullptr, ".PP");
      out_.line_break();
    }
  }

  // Possible values, default and required mark: one line each.
  void facts(const std::string &roff) {
    if (body_started_) out_.line_break();
    body_started_ = true;
    out_.text(roff);
  }

  bool body_started_ = false;

  RoffWriter &out_;
};

void write_header(RoffWriter &out, const Model &model,
                  const DocSettings &settings) {
  std::string source = settings.program;
  if (model.version) source += " " + printed_text(*model.version);
  out.request(".TH " + RoffWriter::quoted(roff_name(upper(settings.program))) +
              " " + RoffWriter::quoted(roff_text(settings.section)) + " " +
              RoffWriter::quoted(roff_text(settings.date)) + " " +
              RoffWriter::quoted(roff_text(source)));
  // Option names and synopsis fragments must not be hyphenated.
  out.request(".nh");
  out.section("NAME");
  std::string name = roff_name(settings.program);
  if (model.purpose) {
    const std::string summary =
        first_line(without_controls(printed_text(*model.purpose)));
    if (!summary.empty()) name += " \\- " + roff_text(summary);
  }
  out.text(name);
}

void write_synopsis(RoffWriter &out, const Model &model,
                    const DocSettings &settings) {
  out.section("SYNOPSIS");
  // Left-aligned: justifying a line of option fragments spreads them far.
  out.left_aligned(true);
  bool first = true;
  for (const SynopsisLine &line : synopsis_lines(model, settings)) {
    if (!first) out.line_break();
    first = false;
    if (!line.text.empty()) {
      out.text(roff_text(line.text));
      continue;
    }
    std::string text = bold(roff_name(settings.program));
    for (const argwright_option *opt : line.options)
      text += " " + synopsis_fragment(*opt);
    if (line.with_unnamed)
      text += " [" + italic(roff_text(*settings.unnamed)) + "]...";
    out.text(text);
  }
  out.left_aligned(false);
}

void write_description(RoffWriter &out, const Model &model) {
  if (!model.purpose && !model.description) return;
  out.section("DESCRIPTION");
  const char *first = nullptr;
  for (const OptText *text : {&model.purpose, &model.description}) {
    if (!*text) continue;
    text_paragraphs(out, printed_text(**text), first, ".PP");
    first = ".PP";
  }
}

void write_exit_status(RoffWriter &out, const DocSettings &settings) {
  if (!settings.usage_status) return;
  out.section("EXIT STATUS");
  for (const std::string &line : exit_status_lines(*settings.usage_status)) {
    out.paragraph(".PP");
    out.text(roff_text(line));
  }
}

void write_version(RoffWriter &out, const Model &model,
                   const DocSettings &settings) {
  if (!model.version && !model.versiontext) return;
  out.section("VERSION");
  if (model.version)
    out.text(roff_name(settings.program) + " " +
             roff_text(printed_text(*model.version)));
  if (model.versiontext)
    text_paragraphs(out, printed_text(*model.versiontext),
                    model.version ? ".PP" : nullptr, ".PP");
}

// Every character the page writes as \[uXXXX] gets a stand-in, its code,
// where the output device has no glyph for it.
std::string with_fallbacks(const std::string &page) {
  std::set<std::string> escapes;
  for (size_t pos = page.find("\\[u"); pos != std::string::npos;
       pos = page.find("\\[u", pos + 1))
    escapes.insert(page.substr(pos, page.find(']', pos) + 1 - pos));
  if (escapes.empty()) return page;
  std::string lines;
  for (const std::string &escape : escapes)
    lines += ".if !c" + escape + " .char " + escape + " <U+" +
             escape.substr(3, escape.size() - 4) + ">\n";
  const size_t after_title = page.find('\n') + 1;
  return page.substr(0, after_title) + lines + page.substr(after_title);
}

}  // namespace

std::string man_page(const Model &model, const DocSettings &settings) {
  std::ostringstream page;
  RoffWriter out(page);
  write_header(out, model, settings);
  write_synopsis(out, model, settings);
  write_description(out, model);
  // The options section only when something is documented in it.
  std::ostringstream options;
  RoffWriter options_out(options, true);
  ManPage visitor(options_out);
  visit_options(model, settings, visitor);
  options_out.finish();
  if (!options.str().empty()) {
    out.section("OPTIONS");
    page << options.str();
  }
  write_exit_status(out, settings);
  write_version(out, model, settings);
  out.finish();
  return with_fallbacks(page.str());
}
