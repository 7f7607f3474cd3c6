// Help, usage, purpose, description and version texts of the generated
// parser, and the hooks that write the help arrays.
#include "generator/help_text.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <set>
#include <string_view>
#include <tuple>

#include "generator/c_text.h"
#include "generator/creator.h"
#include "generator/field_helpers.h"
#include "generator/internal_error.h"
#include "skels/help_array_line_gen_class.h"
#include "skels/long_text_gen_class.h"
#include "skels/print_help_string_gen_class.h"

namespace {

constexpr unsigned kLastColumn = 79;
// Descriptions never start further right; longer left parts put the
// description on a line of its own at this column.
constexpr unsigned kMaxDescColumn = 32;

bool is_line_break(char c) { return c == '\n' || c == '\r'; }
// Words are cut at blanks only; a tab is part of its word.
bool is_blank(char c) { return c == ' '; }

// A byte that continues a UTF-8 sequence takes no column of its own.
bool is_utf8_continuation(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x80 && byte <= 0xBF;
}

// Length of the run of line-break characters starting at pos.
size_t breaks_at(std::string_view text, size_t pos) {
  size_t end = pos;
  while (end < text.size() && is_line_break(text[end])) ++end;
  return end - pos;
}

// Appends count blanks.
void append_blanks(std::string &out, size_t count) {
  static const char blanks[] = "                                ";
  constexpr size_t kBlanks = sizeof blanks - 1;
  for (; count > kBlanks; count -= kBlanks) out.append(blanks, kBlanks);
  out.append(blanks, count);
}

// Whether input, started at from_column, ends by column 79 on its first
// line: no line break and no more bytes than columns left (a character
// takes at most one column per byte).
bool fits_one_line(unsigned from_column, std::string_view input) {
  if (from_column + input.size() > kLastColumn) return false;
  if (input.empty()) return true;
  return !std::memchr(input.data(), '\n', input.size()) &&
         !std::memchr(input.data(), '\r', input.size());
}

// How the text of a wrapped line is written: with its stray backslashes
// doubled, or as a literal body.  A line is written in one piece: no
// escape sequence and no trigraph reaches over the blank that starts each
// further word, so writing it word by word would give the same.
using LineWriter = void (*)(std::string &, std::string_view);

void wrap_words(std::string &output, unsigned from_column,
                unsigned second_indent, std::string_view input,
                LineWriter write) {
  if (fits_one_line(from_column, input)) {
    write(output, input);
    return;
  }
  const unsigned indent = from_column + second_indent;
  unsigned column = from_column;
  size_t line_start = 0;  // the words of the current line not yet written
  size_t pos = 0;
  while (pos < input.size()) {
    if (const size_t breaks = breaks_at(input, pos)) {
      write(output, input.substr(line_start, pos - line_start));
      for (size_t i = 0; i < breaks; ++i) output += "\\n";
      pos += breaks;
      line_start = pos;
      if (pos == input.size()) return;
      append_blanks(output, indent);
      column = indent;
      continue;
    }
    const size_t word_start = pos;
    unsigned word_columns = 0;
    for (; pos < input.size() && is_blank(input[pos]); ++pos) ++word_columns;
    const size_t first_letter = pos;
    for (; pos < input.size() && !is_blank(input[pos]) &&
           !is_line_break(input[pos]);
         ++pos)
      if (!is_utf8_continuation(input[pos])) ++word_columns;
    column += word_columns;
    if (column <= kLastColumn) continue;
    // A word that does not fit goes to a new line, even one too long for
    // any line; it is never split.  Its blanks are dropped, unless it has
    // nothing else.
    write(output, input.substr(line_start, word_start - line_start));
    output += "\\n";
    append_blanks(output, indent);
    line_start = first_letter < pos ? first_letter : word_start;
    const auto dropped = static_cast<unsigned>(line_start - word_start);
    column = indent + word_columns - dropped;
  }
  write(output, input.substr(line_start));
}

std::string wrapped_literal(unsigned from_column, unsigned second_indent,
                            const std::string &text) {
  std::string out;
  wrap_c_literal(out, from_column, second_indent, text);
  return out;
}

bool takes_argument(const argwright_option &opt) {
  return opt.arg_type != ARG_NO && opt.arg_type != ARG_FLAG;
}

// The placeholder of the argument: the option's own label, else the name
// of its type.  Only for options that take an argument.
std::string_view type_label(const argwright_option &opt) {
  if (opt.type_label) return *opt.type_label;
  return arg_type_info(opt.arg_type).placeholder;
}

std::string_view view_of(const OptText &text) {
  if (text) return *text;
  return {};
}

std::string_view long_name(const argwright_option &opt) {
  return view_of(opt.long_name);
}

// Width of the option's left part plus the two blanks before its
// description.
unsigned left_width(const argwright_option &opt) {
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
void append_left_part(std::string &left, const argwright_option &opt) {
  if (opt.short_name) {
    const char start[] = {' ', ' ', '-', static_cast<char>(opt.short_name),
                          ',', ' ', '-', '-'};
    left.append(start, sizeof start);
  } else {
    left += "      --";
  }
  left += long_name(opt);
  if (!takes_argument(opt)) return;
  left += opt.arg_optional ? "[=" : "=";
  left += type_label(opt);
  if (opt.arg_optional) left += ']';
}

// The default as the help shows it (the state of a flag, a default value
// in quotes), into text; false when there is none.
bool default_or_flag(const argwright_option &opt, std::string &text) {
  text.clear();
  if (opt.arg_type == ARG_FLAG) {
    text = opt.flag_state == FlagState::On ? "on" : "off";
    return true;
  }
  if (!takes_argument(opt) || !opt.default_value) return false;
  text += '`';
  text += *opt.default_value;
  text += '\'';
  return true;
}

// The accepted values, each in escaped quotes, joined by ", ".
void append_values(std::string &text, const AcceptedValues &values) {
  for (const std::string &value : values.values()) {
    if (&value != &values.values().front()) text += ", ";
    text += "\\\"";
    text += value;
    text += "\\\"";
  }
}

// The description with its values, default and required mark, before
// wrapping.
void append_desc_text(std::string &text, std::string_view description,
                      const std::string *default_text,
                      std::string_view values, std::string_view required_mark) {
  text += description;
  if (default_text || !values.empty()) {
    text += "  (";
    if (!values.empty()) {
      text += "possible values=";
      text += values;
      if (default_text) text += ' ';
    }
    if (default_text) {
      text += "default=";
      text += *default_text;
    }
    text += ')';
  }
  if (!required_mark.empty()) {
    text += ' ';
    text += required_mark;
  }
}

// Blanks up to the description column, or a line break and the maximal
// column when the left part is too wide.
void append_gap(std::string &out, unsigned left_columns, unsigned column) {
  if (left_columns < kMaxDescColumn && left_columns < column) {
    append_blanks(out, column - left_columns);
    return;
  }
  out += "\\n";
  append_blanks(out, kMaxDescColumn);
}

bool differs(const OptText &name, const OptText &previous) {
  return name && (!previous || *previous != *name);
}

// Builds the help entries of the options one by one, remembering the last
// section, group and mode so that each heading is written once.  Every
// text is written once into the store, which keeps it at its address; the
// entries view it there.
class HelpEntryBuilder {
 public:
  HelpEntryBuilder(bool show_hidden, bool show_details,
                   const OptionList &options, const std::string &required_text,
                   HelpTextStore &store)
      : show_hidden_(show_hidden),
        show_details_(show_details),
        options_(options),
        required_text_(required_text),
        store_(store) {}

  // texts keeps the option's texts, the same in every list.
  void add(const argwright_option &opt, OptionHelpTexts &texts) {
    const bool shown = !opt.hidden || show_hidden_;
    add_section(opt, shown || opt.text_before || opt.text_after);
    add_heading(opt, HelpEntry::GROUP, opt.group_name, opt.group_desc,
                "\\n Group: ", previous_group_);
    add_heading(opt, HelpEntry::MODE, opt.mode_name, opt.mode_desc,
                "\\n Mode: ", previous_mode_);
    if (opt.text_before)
      push_kept(HelpEntry::TEXT_BEFORE, opt, texts.before,
                [&](std::string &out) {
                  wrap_c_literal(out, 0, 0, *opt.text_before);
                });
    if (shown) {
      push_kept(HelpEntry::OPTION_LINE, opt, texts.line,
                [&](std::string &out) { write_option_line(out, opt); });
      no_line_yet_ = false;
    }
    if (shown && show_details_ && opt.details)
      push_kept(HelpEntry::DETAILS, opt, texts.details, [&](std::string &out) {
        out += "  ";
        wrap_c_literal(out, 2, 0, *opt.details);
      });
    if (opt.text_after)
      push_kept(HelpEntry::TEXT_AFTER, opt, texts.after,
                [&](std::string &out) {
                  wrap_c_literal(out, 0, 0, *opt.text_after);
                });
  }

  // Room for about one entry per option and some headings.
  void reserve(size_t options) { entries_.reserve(options + options / 8 + 8); }

  std::vector<HelpEntry> take() { return std::move(entries_); }

 private:
  template <typename Write>
  std::string_view stored(Write write) {
    text_.clear();
    write(text_);
    return store_.keep(text_);
  }

  template <typename Write>
  void push(HelpEntry::Kind kind, const argwright_option &opt, Write write) {
    entries_.push_back(HelpEntry{kind, &opt, stored(write)});
  }

  template <typename Write>
  void push_kept(HelpEntry::Kind kind, const argwright_option &opt,
                 std::optional<std::string_view> &kept, Write write) {
    if (!kept) kept = stored(write);
    entries_.push_back(HelpEntry{kind, &opt, *kept});
  }

  void add_section(const argwright_option &opt, bool wanted) {
    if (!wanted || !differs(opt.section_name, previous_section_)) return;
    previous_section_ = opt.section_name;
    // The separating line break is the escape itself, measured as two
    // columns of the heading's first word.
    const std::string heading =
        (no_line_yet_ ? "" : "\\n") + *opt.section_name + ":";
    push(HelpEntry::SECTION, opt,
         [&](std::string &out) { wrap_c_literal(out, 0, 0, heading); });
    if (opt.section_desc)
      push(HelpEntry::SECTION_DESC, opt, [&](std::string &out) {
        out += "  ";
        wrap_c_literal(out, 2, 0, *opt.section_desc);
      });
  }

  void add_heading(const argwright_option &opt, HelpEntry::Kind kind,
                   const OptText &name, const OptText &desc,
                   const char *title, OptText &previous) {
    if (!differs(name, previous)) return;
    previous = name;
    push(kind, opt, [&](std::string &out) {
      out += title;
      append_c_literal_body(out, *name);
      if (!desc || desc->empty()) return;
      out += "\\n  ";
      wrap_c_literal(out, 2, 0, *desc);
    });
  }

  void write_option_line(std::string &out, const argwright_option &opt) {
    left_.clear();
    append_left_part(left_, opt);
    append_c_literal_body(out, left_);
    // The gap is measured on the printed text, before escaping.
    append_gap(out, text_columns(left_), column());
    values_.clear();
    if (opt.accepted_values) append_values(values_, *opt.accepted_values);
    const bool has_default = default_or_flag(opt, default_);
    const std::string_view mark =
        opt.required() ? std::string_view(required_text_) : std::string_view();
    if (!has_default && values_.empty() && mark.empty()) {
      wrap_c_literal(out, column(), 2, view_of(opt.description));
      return;
    }
    desc_.clear();
    append_desc_text(desc_, view_of(opt.description),
                     has_default ? &default_ : nullptr, values_, mark);
    wrap_c_literal(out, column(), 2, desc_);
  }

  // Measured once, when the first option line is written: lists built
  // from kept texts need no column.
  unsigned column() {
    if (!column_) column_ = description_column(options_);
    return *column_;
  }

  const bool show_hidden_;
  const bool show_details_;
  const OptionList &options_;
  std::optional<unsigned> column_;
  const std::string required_text_;
  HelpTextStore &store_;
  bool no_line_yet_ = true;
  OptText previous_section_;
  OptText previous_group_;
  OptText previous_mode_;
  std::vector<HelpEntry> entries_;
  // Reused for each text and option line.
  std::string text_, left_, values_, default_, desc_;
};

// The usage-line fragment of one option, e.g. " [-iINT|--int=INT]".
void append_option_usage(std::string &out, const argwright_option &opt) {
  out += opt.required() ? " " : " [";
  const char short_name[] = {'-', static_cast<char>(opt.short_name)};
  if (takes_argument(opt)) {
    const std::string_view label = type_label(opt);
    if (opt.short_name) {
      out.append(short_name, sizeof short_name);
      out += label;
      out += '|';
    }
    out += "--";
    out += long_name(opt);
    out += '=';
    out += label;
  } else {
    if (opt.short_name) {
      out.append(short_name, sizeof short_name);
      out += '|';
    }
    out += "--";
    out += long_name(opt);
  }
  if (!opt.required()) out += ']';
}

// The usage fragments of the selected options: required ones first, then
// the others, each part in declaration order; hidden options never appear.
template <typename Select>
std::string usage_fragments(const OptionList &options, Select selected) {
  std::string fragments;
  for (int required = 1; required >= 0; --required)
    for (const auto &opt : options)
      if (!opt->hidden && opt->required() == (required != 0) &&
          selected(*opt))
        append_option_usage(fragments, *opt);
  return fragments;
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

bool same_text(const HelpEntry &a, const HelpEntry &b) {
  return a.text.data() == b.text.data() || a.text == b.text;
}

// An index of a help array written in decimal into a text slot.  The
// indexes mostly grow by one or two, so they are counted up in place.
class IndexText {
 public:
  explicit IndexText(std::string &text) : text_(text) {}

  void set(size_t n) {
    if (!written_ || n < value_ || n - value_ > 4) {
      char digits[24];
      const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
      text_.assign(digits, end);
      value_ = n;
      written_ = true;
    }
    for (; value_ < n; ++value_) count_up();
  }

  void clear() {
    text_.clear();
    written_ = false;
  }

 private:
  void count_up() {
    for (size_t i = text_.size(); i-- > 0;) {
      if (text_[i] != '9') {
        ++text_[i];
        return;
      }
      text_[i] = '0';
    }
    text_.insert(text_.begin(), '1');
  }

  std::string &text_;
  size_t value_ = 0;
  bool written_ = false;
};

// Writes a help line with this text: as a literal, or as the name of the
// array that holds a text too long for one literal.
void write_help_line(print_help_string_gen_class &line, std::string_view text,
                     const LongTextArrays &arrays, std::ostream &stream,
                     unsigned indent) {
  if (text.size() > kLongestPortableLiteral) {
    const auto found = arrays.find(std::string(text));
    if (found != arrays.end()) {
      help_array_line_gen_class array_line;
      array_line.make_copy = line.make_copy;
      array_line.target_array = line.target_array;
      array_line.entry_index = line.entry_index;
      array_line.text_array = found->second;
      array_line.generate_help_array_line(stream, indent);
      return;
    }
  }
  line.help_text.assign(text.data(), text.size());
  line.generate_print_help_string(stream, indent);
}

void write_literal_lines(print_help_string_gen_class line,
                         std::ostream &stream, unsigned indent,
                         const std::vector<HelpEntry> &entries,
                         const LongTextArrays &arrays) {
  for (const HelpEntry &entry : entries)
    write_help_line(line, entry.text, arrays, stream, indent);
}

}  // namespace

unsigned text_columns(std::string_view text) {
  unsigned columns = 0;
  for (char c : text)
    if (!is_utf8_continuation(c)) ++columns;
  return columns;
}

int not_newlines(const std::string &text, int &count) {
  count = static_cast<int>(breaks_at(text, 0));
  return count;
}

void wrap_cstr(std::string &output, unsigned from_column,
               unsigned second_indent, std::string_view input) {
  wrap_words(output, from_column, second_indent, input,
             append_double_stray_backslashes);
}

void wrap_c_literal(std::string &output, unsigned from_column,
                    unsigned second_indent, std::string_view input) {
  wrap_words(output, from_column, second_indent, input, append_c_literal_body);
}

void generate_help_desc_print(std::ostream &stream, unsigned desc_column,
                              const std::string &description,
                              const std::optional<std::string> &default_text,
                              const std::string &values,
                              const std::string &required_mark) {
  std::string text;
  append_desc_text(text, description, default_text ? &*default_text : nullptr,
                   values, required_mark);
  std::string out;
  wrap_cstr(out, desc_column, 2, text);
  stream << out;
}

std::string_view HelpTextStore::keep(std::string_view text) {
  constexpr size_t kBlockSize = 64 * 1024;
  if (blocks_.empty() ||
      blocks_.back().capacity() - blocks_.back().size() < text.size()) {
    blocks_.emplace_back().reserve(std::max(kBlockSize, text.size()));
  }
  std::string &block = blocks_.back();
  const size_t at = block.size();
  block.append(text.data(), text.size());
  return std::string_view(block).substr(at);
}

void generate_option_usage_string(const argwright_option &opt,
                                  std::ostream &stream) {
  std::string fragment;
  append_option_usage(fragment, opt);
  stream << fragment;
}

std::string CmdlineParserCreator::generate_purpose() const {
  if (!model_.purpose) return "";
  return wrapped_literal(0, 0, *model_.purpose);
}

std::string CmdlineParserCreator::generate_description() const {
  if (!model_.description) return "";
  return wrapped_literal(0, 0, *model_.description);
}

std::string CmdlineParserCreator::generate_versiontext() const {
  if (!model_.versiontext) return "";
  return wrapped_literal(0, 0, *model_.versiontext);
}

std::string CmdlineParserCreator::generate_usage_string() const {
  if (model_.usage)
    return wrapped_literal(0, 0, *model_.usage);
  auto in_no_mode = [](const argwright_option &opt) { return !opt.mode_name; };
  std::string line =
      long_help ? usage_fragments(model_.options, in_no_mode) : " [OPTIONS]...";
  if (unamed_options) line += " [" + *unamed_options + "]...";
  // "Usage: " and "  or : " both take the first 7 columns.
  std::string usage =
      wrapped_literal(7, 2, program_line(model_.package, line));
  if (!long_help) return usage;
  std::set<std::string> modes;
  for (const auto &opt : model_.options)
    if (opt->mode_name) modes.insert(*opt->mode_name);
  for (const std::string &mode : modes) {
    auto in_mode = [&mode](const argwright_option &o) {
      return o.mode_name == mode;
    };
    usage += "\\n  or : ";
    wrap_c_literal(usage, 7, 2,
                   program_line(model_.package,
                                usage_fragments(model_.options, in_mode)));
  }
  return usage;
}

std::vector<HelpEntry> CmdlineParserCreator::generate_help_entries(
    bool generate_hidden, bool generate_details) const {
  if (strict_hidden)
    generate_hidden = false;
  else if (generate_details)
    generate_hidden = true;
  const OptionList &options = model_.options;
  HelpEntryBuilder builder(generate_hidden, generate_details, options,
                           show_required_string, help_text_store_);
  if (!help_entries_kept_ || help_texts_.size() != options.size())
    help_texts_.assign(options.size(), OptionHelpTexts{});
  builder.reserve(options.size());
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
  for (const HelpEntry &entry :
       generate_help_entries(generate_hidden, generate_details))
    texts.emplace_back(entry.text);
  return texts;
}

// A help line marked for translation when the parser uses gettext.
print_help_string_gen_class CmdlineParserCreator::help_line_fragment() const {
  print_help_string_gen_class line;
  line.mark = tr_mark;
  line.mark_end = tr_end;
  return line;
}

void CmdlineParserCreator::generate_help_option_print_from_lists(
    std::ostream &stream, unsigned indent, const std::vector<HelpEntry> &larger,
    const std::vector<HelpEntry> &smaller, const std::string &target_array,
    const std::string &source_array) {
  print_help_string_gen_class line = help_line_fragment();
  line.make_copy = true;
  line.target_array = target_array;
  line.from_array = source_array;
  IndexText from_index(line.from_index);
  IndexText entry_index(line.entry_index);
  size_t written = 0;
  size_t position = 0;
  for (const HelpEntry &wanted : smaller) {
    size_t found = position;
    while (found < larger.size() && !same_identity(larger[found], wanted))
      ++found;
    // An entry the larger list does not hold is assigned as a literal, so
    // the array holds exactly the smaller list in every case.
    const bool aligned = found < larger.size();
    line.assign_literal = !aligned || !same_text(larger[found], wanted);
    if (aligned)
      from_index.set(found);
    else
      from_index.clear();
    entry_index.set(written++);
    // The text is written only when assigned as a literal.
    if (line.assign_literal)
      write_help_line(line, wanted.text, long_text_arrays_, stream, indent);
    else
      line.generate_print_help_string(stream, indent);
    if (aligned) position = found + 1;
  }
  line.is_last = true;
  line.assign_literal = false;
  entry_index.set(written);
  line.generate_print_help_string(stream, indent);
  help_string_num = std::to_string(written + 1);
}

void CmdlineParserCreator::generate_detailed_help_option_print(
    std::ostream &stream, unsigned indent) {
  write_literal_lines(help_line_fragment(), stream, indent, help_entries(true, true),
                      long_text_arrays_);
}

void CmdlineParserCreator::generate_full_help_option_print(
    std::ostream &stream, unsigned indent) {
  if (c_source_gen_class::has_details)
    generate_help_option_print_from_lists(
        stream, indent, help_entries(true, true),
        help_entries(true, false), args_info_name + "_full_help",
        args_info_name + "_detailed_help");
  else
    write_literal_lines(help_line_fragment(), stream, indent, help_entries(true, false),
                        long_text_arrays_);
}

void CmdlineParserCreator::generate_help_option_print(std::ostream &stream,
                                                      unsigned indent) {
  const bool details = c_source_gen_class::has_details;
  if (!details && !c_source_gen_class::has_hidden) {
    write_literal_lines(help_line_fragment(), stream, indent, help_entries(false, false),
                        long_text_arrays_);
    return;
  }
  const std::string source =
      args_info_name + (details ? "_detailed_help" : "_full_help");
  generate_help_option_print_from_lists(
      stream, indent, help_entries(true, details),
      help_entries(false, false), args_info_name + "_help", source);
}

std::vector<int> CmdlineParserCreator::help_line_indexes() const {
  const bool details = c_source_gen_class::has_details;
  const bool hidden = details || c_source_gen_class::has_hidden;
  const std::vector<HelpEntry> &entries = help_entries(hidden, details);
  const OptionList &options = model_.options;
  std::vector<int> indexes(options.size(), -1);
  // The entries follow the options' order.
  size_t position = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].kind != HelpEntry::OPTION_LINE) continue;
    while (position < options.size() &&
           options[position].get() != entries[i].option)
      ++position;
    if (position == options.size()) ARGWRIGHT_BUG();
    indexes[position] = static_cast<int>(i);
  }
  return indexes;
}

const std::string *CmdlineParserCreator::long_text_array(
    std::string_view prefix, const std::string &body) const {
  if (long_text_arrays_.empty() ||
      prefix.size() + body.size() <= kLongestPortableLiteral)
    return nullptr;
  const auto found = long_text_arrays_.find(std::string(prefix) + body);
  return found == long_text_arrays_.end() ? nullptr : &found->second;
}

std::string CmdlineParserCreator::name_long_text(std::string_view prefix,
                                                 const std::string &body,
                                                 std::ostream &stream,
                                                 unsigned indent) {
  if (!exceeds_literal_limit(prefix, body)) return "";
  return name_text_array(prefix, body, stream, indent);
}

std::string CmdlineParserCreator::name_text_array(std::string_view prefix,
                                                  const std::string &body,
                                                  std::ostream &stream,
                                                  unsigned indent) {
  // The prefix is plain text, so equal keys stand for equal bytes.
  const auto [entry, added] =
      long_text_arrays_.emplace(std::string(prefix) + body, std::string());
  if (added) {
    entry->second = args_info_name + "_long_text_" +
                    std::to_string(long_text_arrays_.size());
    long_text_gen_class array;
    array.name = entry->second;
    array.chars = char_array_initializer(prefix, body);
    array.generate_long_text(stream, indent);
  }
  return entry->second;
}

void CmdlineParserCreator::generate_long_texts(std::ostream &stream,
                                               unsigned indent) {
  long_text_arrays_.clear();
  name_long_program_texts(stream, indent);
  name_long_help_texts(stream, indent);
  define_long_defaults(stream, indent);
  // The values arrays.
  for (const auto &opt : model_.options) {
    if (!opt->accepted_values) continue;
    for (const std::string &value : opt->accepted_values->values()) {
      if (value.size() <= kLongestPortableLiteral) continue;
      name_long_text("", c_literal_body(value), stream, indent);
    }
  }
}

void CmdlineParserCreator::name_long_program_texts(std::ostream &stream,
                                                   unsigned indent) {
  purpose_array = name_long_text("", purpose, stream, indent);
  // Without a package the build's package name joins the usage line; up
  // to kPackageRoom characters of it are counted.  A longer line is
  // joined at run time from the package and the rest of the line.
  constexpr size_t kPackageRoom = 255;
  usage_joined =
      no_package &&
      exceeds_literal_limit(
          "Usage: " + std::string(kPackageRoom, ' ') + " ", usage_string);
  if (usage_joined)
    usage_array = name_text_array(" ", usage_string, stream, indent);
  else if (no_package)
    usage_array.clear();
  else
    usage_array = name_long_text("Usage: ", usage_string, stream, indent);
  versiontext_array = name_long_text("", versiontext, stream, indent);
  description_array = name_long_text("", description, stream, indent);
}

// Every list a help array is written from (see the *_option_print hooks).
void CmdlineParserCreator::name_long_help_texts(std::ostream &stream,
                                                unsigned indent) {
  const bool details = c_source_gen_class::has_details;
  const bool hidden = c_source_gen_class::has_hidden;
  std::string text;
  for (const auto &[shown_hidden, shown_details, used] :
       {std::tuple{true, true, details}, std::tuple{true, false, hidden},
        std::tuple{false, false, true}}) {
    if (!used) continue;
    for (const HelpEntry &entry : help_entries(shown_hidden, shown_details)) {
      if (entry.text.size() <= kLongestPortableLiteral) continue;
      text.assign(entry.text.data(), entry.text.size());
      name_long_text("", text, stream, indent);
    }
  }
}

// Every option with an argument passes its default to update_arg, so each
// array is used.
void CmdlineParserCreator::define_long_defaults(std::ostream &stream,
                                                unsigned indent) {
  for (const auto &opt : model_.options) {
    if (!opt->default_value || !takes_argument(*opt) ||
        opt->default_value->size() <= kLongestPortableLiteral)
      continue;
    const std::string body = c_literal_body(*opt->default_value);
    if (!exceeds_literal_limit("", body)) continue;
    long_text_gen_class array;
    array.name = field_helpers::long_default_array(*opt);
    array.chars = char_array_initializer("", body);
    array.generate_long_text(stream, indent);
  }
}
