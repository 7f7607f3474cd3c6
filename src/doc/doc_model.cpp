/*
 * Derives from the option model what documentation writers print, without changing the model or
 * keeping state between calls. Spec texts are converted by printed_text first and cut into lines
 * afterwards, so an escaped line break separates lines like a real one. visit_options pushes
 * headings, texts and options to a visitor in model order, while the synopsis and completion
 * functions return lists. Those lists hold plain pointers into the model, which must outlive them.
 */
#include "doc/doc_model.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "frontend.h"
#include "generator/c_text.h"

namespace {

std::string trim_right(const std::string &line) {
  size_t end = line.find_last_not_of(" \t\r");
  return end == std::string::npos ? "" : line.substr(0, end + 1);
}

std::string lower(std::string text) {
  // The cast to unsigned char matters: std::tolower is undefined for the negative values a plain
  // char can hold.
  for (char &c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The words of a label or name: runs of letters and digits.
std::vector<std::string> words_of(const std::string &text) {
  // The last element is the word being built. A separator opens a new one only if that word has
  // letters, so "output--dir" gives "output" and "dir" with no empty word between.
  std::vector<std::string> words(1);
  for (char c : lower(text)) {
    if (std::isalnum(static_cast<unsigned char>(c)))
      words.back() += c;
    else if (!words.back().empty())
      words.emplace_back();
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

bool starts_or_ends_with(const std::string &word, const std::string &part) {
  // Without this check the subtraction below would wrap around for a short word, and compare would
  // throw.
  if (word.size() < part.size()) return false;
  return word.compare(0, part.size(), part) == 0 ||
         word.compare(word.size() - part.size(), part.size(), part) == 0;
}

// "dir", "outdir", "directory": directories; "file", "filename", "path":
// files.  Directories win when both appear (a "path" label of an option
// named "output-dir").
ArgumentKind kind_of_words(const std::string &text) {
  ArgumentKind kind = ArgumentKind::NOTHING;
  for (const std::string &word : words_of(text)) {
    if (starts_or_ends_with(word, "dir") || word == "folder")
      return ArgumentKind::DIRECTORIES;
    // Only remembered, not returned, because a later word may still name a directory: "FILE
    // output-dir" passes through FILES and ends as DIRECTORIES.
    if (starts_or_ends_with(word, "file") || starts_or_ends_with(word, "path"))
      kind = ArgumentKind::FILES;
  }
  return kind;
}

bool documented(const argwright_option &opt, const DocSettings &settings) {
  return !opt.hidden || settings.hidden;
}

// A missing name never counts as a change, so with names A, none, A the heading A is announced
// once.
bool differs(const OptText &name, const OptText &previous) {
  return name && (!previous || *previous != *name);
}

std::string printed_or_empty(const OptText &text) {
  return text ? printed_text(*text) : "";
}

void add_mode_options(const Model &model,
                      std::vector<const argwright_option *> &line,
                      const OptText &mode) {
  // Two passes put required options first and keep model order within each half. An empty mode
  // matches exactly the options that have no mode.
  for (int required = 1; required >= 0; --required)
    for (const auto &opt : model.options)
      if (!opt->hidden && opt->required() == (required != 0) &&
          opt->mode_name == mode)
        line.push_back(opt.get());
}

}  // namespace

std::string printed_text(const std::string &spec_text) {
  return compiled_text(c_literal_body(spec_text));
}

std::vector<std::vector<std::string>> paragraphs(const std::string &printed) {
  // The last paragraph is always the open one; an empty line closes it only if it has lines, so
  // "a\n\n\nb" gives two paragraphs. Every paragraph returned has at least one line, which
  // first_line relies on.
  std::vector<std::vector<std::string>> result(1);
  size_t start = 0;
  while (start <= printed.size()) {
    size_t end = printed.find('\n', start);
    if (end == std::string::npos) end = printed.size();
    std::string line = trim_right(printed.substr(start, end - start));
    if (line.empty()) {
      if (!result.back().empty()) result.emplace_back();
    } else {
      result.back().push_back(line);
    }
    start = end + 1;
  }
  if (result.back().empty()) result.pop_back();
  return result;
}

std::string first_line(const std::string &printed) {
  for (const auto &paragraph : paragraphs(printed)) {
    const std::string &line = paragraph.front();
    // The search cannot fail, since a line kept by paragraphs ends in a character that is not
    // blank.
    return line.substr(line.find_first_not_of(" \t"));
  }
  return "";
}

std::vector<std::string> exit_status_lines(int usage_status) {
  return {"0 after --help and --version.",
          std::to_string(usage_status) +
              " when the command line, a configuration file or a string "
              "that the program parses holds a mistake in its options."};
}

bool takes_argument(const argwright_option &opt) {
  return opt.arg_type != ARG_NO && opt.arg_type != ARG_FLAG;
}

std::string argument_label(const argwright_option &opt) {
  if (opt.type_label) return printed_text(*opt.type_label);
  const char *name = arg_type_info(opt.arg_type).placeholder;
  // The placeholder may be null, from which a std::string must not be built.
  return name ? name : "";
}

std::vector<std::string> accepted_values(const argwright_option &opt) {
  std::vector<std::string> values;
  if (opt.accepted_values)
    for (const std::string &value : opt.accepted_values->values())
      values.push_back(printed_text(value));
  return values;
}

std::string default_text(const argwright_option &opt) {
  // Flags come first because takes_argument is false for them, yet they always have a state to
  // show.
  if (opt.arg_type == ARG_FLAG)
    return opt.flag_state == FlagState::On ? "on" : "off";
  if (takes_argument(opt) && opt.default_value)
    return printed_text(*opt.default_value);
  return "";
}

std::string description_text(const argwright_option &opt) {
  return printed_or_empty(opt.description);
}

ArgumentKind argument_kind(const argwright_option &opt) {
  if (!takes_argument(opt)) return ArgumentKind::NOTHING;
  if (opt.accepted_values && !opt.accepted_values->empty())
    return ArgumentKind::VALUES;
  // The blank keeps the label's last word apart from the name's first.
  return kind_of_words(argument_label(opt) + " " + opt.long_name.value_or(""));
}

std::vector<const argwright_option *> offered_options(const Model &model) {
  std::vector<const argwright_option *> options;
  for (const auto &opt : model.options)
    if (!opt->hidden && opt->long_name) options.push_back(opt.get());
  return options;
}

std::vector<SynopsisLine> synopsis_lines(const Model &model,
                                         const DocSettings &settings) {
  std::vector<SynopsisLine> lines;
  if (model.usage) {
    // Lines from the spec leave the options empty and with_unnamed false, even when
    // settings.unnamed is set.
    for (const auto &paragraph : paragraphs(printed_text(*model.usage)))
      for (const std::string &line : paragraph) lines.push_back({line, {}});
    return lines;
  }
  lines.emplace_back();
  add_mode_options(model, lines.back().options, std::nullopt);
  lines.back().with_unnamed = settings.unnamed.has_value();
  // The set gives one line per mode, sorted by mode name rather than in model order.
  std::set<std::string> modes;
  for (const auto &opt : model.options)
    if (opt->mode_name) modes.insert(*opt->mode_name);
  for (const std::string &mode : modes) {
    lines.emplace_back();
    add_mode_options(model, lines.back().options, mode);
  }
  return lines;
}

void visit_options(const Model &model, const DocSettings &settings,
                   DocVisitor &visitor) {
  OptText section, group, mode;
  for (const auto &opt : model.options) {
    const bool shown = documented(*opt, settings);
    // Free texts are passed on even when their option is hidden, so they too can open a section;
    // group and mode headings need a documented option.
    if ((shown || opt->text_before || opt->text_after) &&
        differs(opt->section_name, section)) {
      section = opt->section_name;
      visitor.section(printed_text(*section),
                      printed_or_empty(opt->section_desc));
    }
    if (shown && differs(opt->group_name, group)) {
      group = opt->group_name;
      // A group absent from the map is reported as not required.
      const auto found = model.groups.find(*group);
      visitor.group(printed_text(*group), printed_or_empty(opt->group_desc),
                    found != model.groups.end() && found->second.required);
    }
    if (shown && differs(opt->mode_name, mode)) {
      mode = opt->mode_name;
      visitor.mode(printed_text(*mode), printed_or_empty(opt->mode_desc));
    }
    if (opt->text_before) visitor.text(printed_text(*opt->text_before));
    if (shown) visitor.option(*opt);
    if (opt->text_after) visitor.text(printed_text(*opt->text_after));
  }
}
