// Help, usage, purpose, description and version texts of the generated
// parser, and the hooks that write the help arrays.
#include "generator/help_text.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "generator/c_text.h"
#include "generator/creator.h"
#include "generator/internal_error.h"
#include "skels/print_help_string_gen_class.h"

namespace {

constexpr unsigned kLastColumn = 79;
// Descriptions never start further right; longer left parts put the
// description on a line of its own at this column.
constexpr unsigned kMaxDescColumn = 32;

bool is_line_break(char c) { return c == '\n' || c == '\r'; }
// Words are cut at blanks only; a tab is part of its word.
bool is_blank(char c) { return c == ' '; }

// Length of the run of line-break characters starting at pos.
size_t breaks_at(const std::string &text, size_t pos) {
  size_t end = pos;
  while (end < text.size() && is_line_break(text[end])) ++end;
  return end - pos;
}

std::string wrapped(unsigned from_column, unsigned second_indent,
                    const std::string &text) {
  std::string out;
  wrap_cstr(out, from_column, second_indent, text);
  return out;
}

bool takes_argument(const argwright_option &opt) {
  return opt.arg_type != ARG_NO && opt.arg_type != ARG_FLAG;
}

void check_type(const argwright_option &opt) {
  if (opt.arg_type < 0 || opt.arg_type >= ARG_TYPE_COUNT) ARGWRIGHT_BUG();
}

// The placeholder of the argument: the option's own label, else the name
// of its type.  Only for options that take an argument.
std::string type_label(const argwright_option &opt) {
  check_type(opt);
  if (opt.type_label) return *opt.type_label;
  return arg_names[opt.arg_type];
}

std::string long_name(const argwright_option &opt) {
  return opt.long_name.value_or("");
}

// Width of the option's left part plus the two blanks before its
// description.
unsigned left_width(const argwright_option &opt) {
  check_type(opt);
  unsigned width = 8 + text_columns(long_name(opt)) + 2;
  if (takes_argument(opt)) {
    width += text_columns(type_label(opt)) + 1;
    if (opt.arg_optional) width += 2;
  }
  return width;
}

unsigned description_column(const OptionList &options) {
  unsigned column = 0;
  for (const auto &opt : options)
    column = std::max(column, left_width(*opt));
  return std::min(column, kMaxDescColumn);
}

// "  -i, --input=FILE" (or six blanks instead of "  -i, "), as printed.
std::string left_part(const argwright_option &opt) {
  std::string left;
  if (opt.short_name)
    left = std::string("  -") + static_cast<char>(opt.short_name) + ", ";
  else
    left = std::string(6, ' ');
  left += "--" + long_name(opt);
  if (takes_argument(opt)) {
    if (opt.arg_optional) left += "[";
    left += "=" + type_label(opt);
    if (opt.arg_optional) left += "]";
  }
  return left;
}

std::optional<std::string> default_or_flag(const argwright_option &opt) {
  if (opt.arg_type == ARG_FLAG)
    return std::string(opt.flag_state ? "on" : "off");
  if (takes_argument(opt) && opt.default_value)
    return "`" + *opt.default_value + "'";
  return std::nullopt;
}

// Blanks up to the description column, or a line break and the maximal
// column when the left part is too wide.
std::string gap_after(const std::string &left, unsigned column) {
  unsigned width = text_columns(left);
  if (width < kMaxDescColumn && width < column)
    return std::string(column - width, ' ');
  return "\\n" + std::string(kMaxDescColumn, ' ');
}

bool differs(const OptText &name, const OptText &previous) {
  return name && (!previous || *previous != *name);
}

std::string help_desc_text(unsigned desc_column, const std::string &description,
                           const std::optional<std::string> &default_text,
                           const std::string &values,
                           const std::string &required_mark);

// Builds the help entries of the options one by one, remembering the last
// section, group and mode so that each heading is written once.
class HelpEntryBuilder {
 public:
  HelpEntryBuilder(bool show_hidden, bool show_details, unsigned column,
                   const std::string &required_text)
      : show_hidden_(show_hidden),
        show_details_(show_details),
        column_(column),
        required_text_(required_text) {}

  // texts keeps the option's escaped texts, the same in every list.
  void add(const argwright_option &opt, OptionHelpTexts &texts) {
    const bool shown = !opt.hidden || show_hidden_;
    add_section(opt, shown || opt.text_before || opt.text_after);
    add_heading(opt, HelpEntry::GROUP, opt.group_name, opt.group_desc,
                "\\n Group: ", previous_group_);
    add_heading(opt, HelpEntry::MODE, opt.mode_name, opt.mode_desc,
                "\\n Mode: ", previous_mode_);
    if (opt.text_before)
      push_kept(HelpEntry::TEXT_BEFORE, opt, texts.before,
                [&] { return wrapped(0, 0, *opt.text_before); });
    if (shown) {
      push_kept(HelpEntry::OPTION_LINE, opt, texts.line,
                [&] { return option_line(opt); });
      no_line_yet_ = false;
    }
    if (shown && show_details_ && opt.details)
      push_kept(HelpEntry::DETAILS, opt, texts.details,
                [&] { return "  " + wrapped(2, 0, *opt.details); });
    if (opt.text_after)
      push_kept(HelpEntry::TEXT_AFTER, opt, texts.after,
                [&] { return wrapped(0, 0, *opt.text_after); });
  }

  std::vector<HelpEntry> take() { return std::move(entries_); }

 private:
  void push(HelpEntry::Kind kind, const argwright_option &opt,
            const std::string &text) {
    entries_.push_back(HelpEntry{kind, &opt, escape_unescaped_quotes(text)});
  }

  template <typename Text>
  void push_kept(HelpEntry::Kind kind, const argwright_option &opt,
                 std::optional<std::string> &kept, Text text) {
    if (!kept) kept = escape_unescaped_quotes(text());
    entries_.push_back(HelpEntry{kind, &opt, *kept});
  }

  void add_section(const argwright_option &opt, bool wanted) {
    if (!wanted || !differs(opt.section_name, previous_section_)) return;
    previous_section_ = opt.section_name;
    // The separating line break is the escape itself, measured as two
    // columns of the heading's first word.
    std::string heading = no_line_yet_ ? "" : "\\n";
    push(HelpEntry::SECTION, opt,
         wrapped(0, 0, heading + *opt.section_name + ":"));
    if (opt.section_desc)
      push(HelpEntry::SECTION_DESC, opt,
           "  " + wrapped(2, 0, *opt.section_desc));
  }

  void add_heading(const argwright_option &opt, HelpEntry::Kind kind,
                   const OptText &name, const OptText &desc,
                   const char *title, OptText &previous) {
    if (!differs(name, previous)) return;
    previous = name;
    std::string text = title + c_literal_body(*name);
    if (desc && !desc->empty()) text += "\\n  " + wrapped(2, 0, *desc);
    push(kind, opt, text);
  }

  std::string option_line(const argwright_option &opt) const {
    std::string left = left_part(opt);
    std::string mark = opt.required ? required_text_ : "";
    std::string values =
        opt.accepted_values ? opt.accepted_values->toString(true) : "";
    // The gap is measured on the printed text, before escaping.
    std::string line = c_literal_body(left) + gap_after(left, column_);
    line += help_desc_text(column_, opt.description.value_or(""),
                           default_or_flag(opt), values, mark);
    return line;
  }

  const bool show_hidden_;
  const bool show_details_;
  const unsigned column_;
  const std::string required_text_;
  bool no_line_yet_ = true;
  OptText previous_section_;
  OptText previous_group_;
  OptText previous_mode_;
  std::vector<HelpEntry> entries_;
};

// The usage fragments of the selected options: required ones first, then
// the others, each part in declaration order; hidden options never appear.
template <typename Select>
std::string usage_fragments(const OptionList &options, Select selected) {
  std::ostringstream fragments;
  for (int required = 1; required >= 0; --required)
    for (const auto &opt : options)
      if (!opt->hidden && (opt->required != 0) == (required != 0) &&
          selected(*opt))
        generate_option_usage_string(*opt, fragments);
  return fragments.str();
}

// A usage line: the package name followed by the option fragments.  Without
// a package the generated source puts the package macro and a blank in
// front of the text, so the fragments' own leading blank is dropped.  The
// package is escaped on its own: a final backslash of it (one given with
// --set-package) would otherwise escape the blank after it.
std::string program_line(const OptText &package,
                         const std::string &fragments) {
  if (package) return escape_unescaped_quotes(*package) + fragments;
  if (!fragments.empty() && fragments[0] == ' ') return fragments.substr(1);
  return fragments;
}

// Two entries stand for the same thing: the same kind of entry of the same
// option, or for section headings the same section.
bool same_identity(const HelpEntry &a, const HelpEntry &b) {
  if (a.kind != b.kind) return false;
  if (a.kind == HelpEntry::SECTION || a.kind == HelpEntry::SECTION_DESC)
    return a.option->section_name == b.option->section_name;
  return a.option == b.option;
}

void write_literal_lines(std::ostream &stream, unsigned indent,
                         const std::vector<HelpEntry> &entries) {
  print_help_string_gen_class line;
  for (const HelpEntry &entry : entries) {
    line.help_text = entry.text;
    line.generate_print_help_string(stream, indent);
  }
}

}  // namespace

unsigned text_columns(const std::string &text) {
  unsigned columns = 0;
  for (unsigned char c : text)
    if (c < 0x80 || c > 0xBF) ++columns;
  return columns;
}

int not_newlines(const std::string &text, int &count) {
  count = static_cast<int>(breaks_at(text, 0));
  return count;
}

void wrap_cstr(std::string &output, unsigned from_column,
               unsigned second_indent, const std::string &input) {
  const std::string indent(from_column + second_indent, ' ');
  unsigned column = from_column;
  size_t pos = 0;
  while (pos < input.size()) {
    if (const size_t breaks = breaks_at(input, pos)) {
      for (size_t i = 0; i < breaks; ++i) output += "\\n";
      pos += breaks;
      if (pos == input.size()) return;
      output += indent;
      column = static_cast<unsigned>(indent.size());
      continue;
    }
    size_t end = pos;
    while (end < input.size() && is_blank(input[end])) ++end;
    while (end < input.size() && !is_blank(input[end]) &&
           !is_line_break(input[end]))
      ++end;
    std::string word = input.substr(pos, end - pos);
    pos = end;
    column += text_columns(word);
    // Stray backslashes are doubled word by word: one ending a word must
    // not pair with the line break that may follow it.
    if (column <= kLastColumn) {
      output += double_stray_backslashes(word);
      continue;
    }
    // A word that does not fit goes to a new line, even one too long for
    // any line; it is never split.
    size_t first = word.find_first_not_of(' ');
    if (first != std::string::npos) word.erase(0, first);
    output += "\\n" + indent + double_stray_backslashes(word);
    column = static_cast<unsigned>(indent.size()) + text_columns(word);
  }
}

namespace {

// The wrapped description with its values, default and required mark, as
// generate_help_desc_print writes it.
std::string help_desc_text(unsigned desc_column, const std::string &description,
                           const std::optional<std::string> &default_text,
                           const std::string &values,
                           const std::string &required_mark) {
  std::string text = description;
  if (default_text || !values.empty()) {
    text += "  (";
    if (!values.empty()) {
      text += "possible values=" + values;
      if (default_text) text += " ";
    }
    if (default_text) text += "default=" + *default_text;
    text += ")";
  }
  if (!required_mark.empty()) text += " " + required_mark;
  return wrapped(desc_column, 2, text);
}

}  // namespace

void generate_help_desc_print(std::ostream &stream, unsigned desc_column,
                              const std::string &description,
                              const std::optional<std::string> &default_text,
                              const std::string &values,
                              const std::string &required_mark) {
  stream << help_desc_text(desc_column, description, default_text, values,
                           required_mark);
}

void generate_option_usage_string(const argwright_option &opt,
                                  std::ostream &stream) {
  check_type(opt);
  stream << " ";
  if (!opt.required) stream << "[";
  if (takes_argument(opt)) {
    const std::string label = type_label(opt);
    if (opt.short_name)
      stream << "-" << static_cast<char>(opt.short_name) << label << "|";
    stream << "--" << long_name(opt) << "=" << label;
  } else {
    if (opt.short_name)
      stream << "-" << static_cast<char>(opt.short_name) << "|";
    stream << "--" << long_name(opt);
  }
  if (!opt.required) stream << "]";
}

std::string CmdlineParserCreator::generate_purpose() const {
  if (!model_.purpose) return "";
  return escape_unescaped_quotes(wrapped(0, 0, *model_.purpose));
}

std::string CmdlineParserCreator::generate_description() const {
  if (!model_.description) return "";
  return escape_unescaped_quotes(wrapped(0, 0, *model_.description));
}

std::string CmdlineParserCreator::generate_versiontext() const {
  if (!model_.versiontext) return "";
  return escape_unescaped_quotes(wrapped(0, 0, *model_.versiontext));
}

std::string CmdlineParserCreator::generate_usage_string(bool) const {
  if (model_.usage)
    return escape_unescaped_quotes(wrapped(0, 0, *model_.usage));
  auto in_no_mode = [](const argwright_option &opt) { return !opt.mode_name; };
  std::string line =
      long_help ? usage_fragments(model_.options, in_no_mode) : " [OPTIONS]...";
  if (unamed_options) line += " [" + *unamed_options + "]...";
  // "Usage: " and "  or : " both take the first 7 columns.
  std::string usage = wrapped(7, 2, program_line(model_.package, line));
  if (!long_help) return escape_unescaped_quotes(usage);
  std::set<std::string> modes;
  for (const auto &opt : model_.options)
    if (opt->mode_name) modes.insert(*opt->mode_name);
  for (const std::string &mode : modes) {
    auto in_mode = [&mode](const argwright_option &o) {
      return o.mode_name == mode;
    };
    usage += "\\n  or : ";
    wrap_cstr(usage, 7, 2,
              program_line(model_.package,
                           usage_fragments(model_.options, in_mode)));
  }
  return escape_unescaped_quotes(usage);
}

std::vector<HelpEntry> CmdlineParserCreator::generate_help_entries(
    bool generate_hidden, bool generate_details) const {
  if (strict_hidden)
    generate_hidden = false;
  else if (generate_details)
    generate_hidden = true;
  HelpEntryBuilder builder(generate_hidden, generate_details,
                           description_column(model_.options),
                           show_required_string);
  const OptionList &options = model_.options;
  if (!help_entries_kept_ || help_texts_.size() != options.size())
    help_texts_.assign(options.size(), OptionHelpTexts{});
  for (size_t i = 0; i < options.size(); ++i)
    builder.add(*options[i], help_texts_[i]);
  return builder.take();
}

const std::vector<HelpEntry> &CmdlineParserCreator::help_entries(
    bool generate_hidden, bool generate_details) const {
  std::optional<std::vector<HelpEntry>> &entries =
      help_entries_[generate_hidden][generate_details];
  if (!entries || !help_entries_kept_)
    entries = generate_help_entries(generate_hidden, generate_details);
  return *entries;
}

std::vector<std::string> CmdlineParserCreator::generate_help_option_list(
    bool generate_hidden, bool generate_details) const {
  std::vector<std::string> texts;
  for (HelpEntry &entry :
       generate_help_entries(generate_hidden, generate_details))
    texts.push_back(std::move(entry.text));
  return texts;
}

void CmdlineParserCreator::generate_help_option_print_from_lists(
    std::ostream &stream, unsigned indent, const std::vector<HelpEntry> &larger,
    const std::vector<HelpEntry> &smaller, const std::string &target_array,
    const std::string &source_array) {
  print_help_string_gen_class line;
  line.make_copy = true;
  line.target_array = target_array;
  line.from_array = source_array;
  size_t written = 0;
  size_t position = 0;
  for (const HelpEntry &wanted : smaller) {
    size_t found = position;
    while (found < larger.size() && !same_identity(larger[found], wanted))
      ++found;
    // An entry the larger list does not hold is assigned as a literal, so
    // the array holds exactly the smaller list in every case.
    const bool aligned = found < larger.size();
    line.assign_literal = !aligned || larger[found].text != wanted.text;
    line.help_text = wanted.text;
    line.from_index = aligned ? std::to_string(found) : "";
    line.entry_index = std::to_string(written++);
    line.generate_print_help_string(stream, indent);
    if (aligned) position = found + 1;
  }
  line.is_last = true;
  line.assign_literal = false;
  line.entry_index = std::to_string(written);
  line.generate_print_help_string(stream, indent);
  help_string_num = std::to_string(written + 1);
}

void CmdlineParserCreator::generate_detailed_help_option_print(
    std::ostream &stream, unsigned indent) {
  write_literal_lines(stream, indent, help_entries(true, true));
}

void CmdlineParserCreator::generate_full_help_option_print(
    std::ostream &stream, unsigned indent) {
  if (c_source_gen_class::has_details)
    generate_help_option_print_from_lists(
        stream, indent, help_entries(true, true),
        help_entries(true, false), args_info_name + "_full_help",
        args_info_name + "_detailed_help");
  else
    write_literal_lines(stream, indent, help_entries(true, false));
}

void CmdlineParserCreator::generate_help_option_print(std::ostream &stream,
                                                      unsigned indent) {
  const bool details = c_source_gen_class::has_details;
  if (!details && !c_source_gen_class::has_hidden) {
    write_literal_lines(stream, indent, help_entries(false, false));
    return;
  }
  const std::string source =
      args_info_name + (details ? "_detailed_help" : "_full_help");
  generate_help_option_print_from_lists(
      stream, indent, help_entries(true, details),
      help_entries(false, false), args_info_name + "_help", source);
}

std::map<const argwright_option *, int>
CmdlineParserCreator::help_line_indexes() const {
  const bool details = c_source_gen_class::has_details;
  const bool hidden = details || c_source_gen_class::has_hidden;
  const std::vector<HelpEntry> &entries = help_entries(hidden, details);
  std::map<const argwright_option *, int> indexes;
  for (const auto &opt : model_.options) indexes[opt.get()] = -1;
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].kind == HelpEntry::OPTION_LINE)
      indexes[entries[i].option] = static_cast<int>(i);
  return indexes;
}
