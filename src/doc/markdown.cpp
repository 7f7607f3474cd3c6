// The Markdown page: headings, paragraphs and one list per section, with
// option names and values as code spans and every other text escaped.
#include <algorithm>
#include <sstream>

#include "doc/writers.h"
#include "generator/help_text.h"

namespace {

// A line break as Markdown reads one: a carriage return ends a line too.
bool line_end(char c) { return c == '\n' || c == '\r'; }

// A backslash before the punctuation Markdown may read as markup: inline
// markup anywhere, block markup (headings, lists, rules) at the line start;
// the text stays on one line.
std::string markdown_text(const std::string &text) {
  static const std::string inline_markup = "\\`*_[]<>|~&";
  static const std::string block_markup = "#+-=";
  std::string out;
  const size_t digits = text.find_first_not_of("0123456789");
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool list_number = i == digits && i > 0 && (c == '.' || c == ')');
    if (inline_markup.find(c) != std::string::npos || list_number ||
        (i == 0 && block_markup.find(c) != std::string::npos))
      out += '\\';
    out += c == '\t' || line_end(c) ? ' ' : c;
  }
  return out;
}

// The length of the longest run of backticks in the text.
size_t longest_backtick_run(const std::string &text) {
  size_t longest = 0, run = 0;
  for (char c : text) {
    run = c == '`' ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

// A code span whose fence is longer than any run of backticks inside it,
// on one line.  A blank goes inside each fence where the text starts or
// ends with a backtick, and where it starts and ends with blanks, which
// Markdown would otherwise take off.
std::string code(std::string text) {
  for (char &c : text)
    if (line_end(c)) c = ' ';
  const std::string fence(longest_backtick_run(text) + 1, '`');
  const bool blanks = text.find_first_not_of(' ') != std::string::npos &&
                      text.front() == ' ' && text.back() == ' ';
  const bool pad =
      !text.empty() && (text.front() == '`' || text.back() == '`' || blanks);
  return fence + (pad ? " " + text + " " : text) + fence;
}

// Has to run before markdown_text, which takes index 0 as the line start when it looks for block
// markup. It also keeps deep indentation from being read as a code block. A line of blanks and
// tabs alone becomes empty.
std::string trimmed_left(const std::string &line) {
  const size_t first = line.find_first_not_of(" \t");
  return first == std::string::npos ? "" : line.substr(first);
}

// Paragraphs separated by empty lines; indent goes before every line (list
// items continue with two blanks).
void text_paragraphs(std::ostream &out, const std::string &printed,
                     const std::string &indent) {
  for (const auto &paragraph : paragraphs(printed)) {
    for (const std::string &line : paragraph)
      out << indent << markdown_text(trimmed_left(line)) << "\n";
    out << "\n";
  }
}

// With short name 'o', long name "output" and the label FILE this gives two code spans, -o and
// --output=FILE, separated by a comma; an optional argument turns the second into --output[=FILE].
std::string option_names(const argwright_option &opt) {
  std::string names;
  if (opt.short_name)
    names = code(std::string("-") + static_cast<char>(opt.short_name)) + ", ";
  std::string long_form = "--" + opt.long_name.value_or("");
  if (takes_argument(opt))
    long_form += opt.arg_optional ? "[=" + argument_label(opt) + "]"
                                  : "=" + argument_label(opt);
  return names + code(long_form);
}

class MarkdownPage : public DocVisitor {
 public:
  explicit MarkdownPage(std::ostream &out) : out_(out) {}

  void section(const std::string &name, const std::string &desc) override {
    out_ << "### " << markdown_text(name) << "\n\n";
    text_paragraphs(out_, desc, "");
  }

  void group(const std::string &name, const std::string &desc,
             bool required) override {
    heading("Group " + markdown_text(name), desc);
    out_ << (required ? "Exactly one of the following options must be given."
                      : "At most one of the following options may be given.")
         << "\n\n";
  }

  void mode(const std::string &name, const std::string &desc) override {
    heading("Mode " + markdown_text(name), desc);
    out_ << "The following options cannot be combined with options of "
            "another mode; those marked as required are required when an "
            "option of this mode is given.\n\n";
  }

  void text(const std::string &printed) override {
    text_paragraphs(out_, printed, "");
  }

  void option(const argwright_option &opt) override {
    out_ << "- " << option_names(opt) << ":";
    for (const auto &paragraph : paragraphs(description_text(opt)))
      for (const std::string &line : paragraph)
        out_ << " " << markdown_text(trimmed_left(line));
    const std::vector<std::string> values = accepted_values(opt);
    if (!values.empty()) {
      std::string list;
      for (const std::string &value : values)
        list += (list.empty() ? "" : ", ") + code(value);
      fact("Possible values: " + list + ".");
    }
    const std::string fallback = default_text(opt);
    if (!fallback.empty()) fact("Default: " + code(fallback) + ".");
    if (opt.required()) fact("This option is required.");
    out_ << "\n\n";
    if (opt.details) text_paragraphs(out_, printed_text(*opt.details), "  ");
  }

 private:
  // One more line of the list item, after a hard line break.
  void fact(const std::string &text) { out_ << "\\\n  " << text; }

  // The title is written as it is, so callers escape the name they put in it. Only the first line
  // of desc is used, and without one the colon is left out too.
  void heading(const std::string &title, const std::string &desc) {
    out_ << "**" << title << "**";
    const std::string summary = first_line(desc);
    if (!summary.empty()) out_ << ": " << markdown_text(summary);
    out_ << "\n\n";
  }

  // Not owned; the stream has to outlive the page.
  std::ostream &out_;
};

// The synopsis as a code block whose fence is longer than any run of
// backticks inside, so no line of it can end the block.
void write_synopsis(std::ostream &out, const Model &model,
                    const DocSettings &settings) {
  std::ostringstream lines;
  for (const SynopsisLine &line : synopsis_lines(model, settings)) {
    if (!line.text.empty()) {
      lines << line.text << "\n";
      continue;
    }
    std::ostringstream fragments;
    for (const argwright_option *opt : line.options)
      generate_option_usage_string(*opt, fragments);
    lines << settings.program << fragments.str();
    if (line.with_unnamed) lines << " [" << *settings.unnamed << "]...";
    lines << "\n";
  }
  const std::string block = lines.str();
  const std::string fence(std::max<size_t>(3, longest_backtick_run(block) + 1),
                          '`');
  out << "## Synopsis\n\n" << fence << "\n" << block << fence << "\n\n";
}

}  // namespace

std::string markdown_page(const Model &model, const DocSettings &settings) {
  std::ostringstream out;
  out << "# " << markdown_text(settings.program) << "("
      << markdown_text(settings.section) << ")\n\n";
  out << "## Name\n\n" << markdown_text(settings.program);
  if (model.purpose) {
    const std::string summary = first_line(printed_text(*model.purpose));
    if (!summary.empty()) out << " - " << markdown_text(summary);
  }
  out << "\n\n";
  write_synopsis(out, model, settings);
  if (model.purpose || model.description) {
    out << "## Description\n\n";
    for (const OptText *text : {&model.purpose, &model.description})
      if (*text) text_paragraphs(out, printed_text(**text), "");
  }
  // The options section only when something is documented in it.
  std::ostringstream options;
  MarkdownPage page(options);
  visit_options(model, settings, page);
  if (!options.str().empty()) out << "## Options\n\n" << options.str();
  if (settings.usage_status) {
    out << "## Exit status\n\n";
    for (const std::string &line : exit_status_lines(*settings.usage_status))
      out << markdown_text(line) << "\n\n";
  }
  if (model.version || model.versiontext) {
    out << "## Version\n\n";
    if (model.version)
      out << markdown_text(settings.program + " " +
                           printed_text(*model.version))
          << "\n\n";
    if (model.versiontext)
      text_paragraphs(out, printed_text(*model.versiontext), "");
  }
  std::string page_text = out.str();
  // one final newline
  while (page_text.size() > 1 && page_text[page_text.size() - 2] == '\n')
    page_text.pop_back();
  return page_text;
}
