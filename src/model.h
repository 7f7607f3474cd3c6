// The in-memory description of the parser to generate: option records,
// groups, modes, package texts and the state the reader carries between
// tokens and declarations, all held by one Model object.
#ifndef ARGWRIGHT_MODEL_H
#define ARGWRIGHT_MODEL_H

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arg_type.h"
#include "spec/reader_state.h"
#include "text_table.h"

using OptText = std::optional<std::string>;

// The values an option accepts, in insertion order (duplicates kept).
// Lists are short and asked about once, so membership is a linear search.
class AcceptedValues {
 public:
  void insert(std::string value);
  bool contains(const std::string &value) const;
  // Each value in quotes, joined by ", "; with escape the quotes are \".
  std::string toString(bool escape) const;
  const std::vector<std::string> &values() const { return ordered_; }
  bool empty() const { return ordered_.empty(); }
  size_t size() const { return ordered_.size(); }

 private:
  std::vector<std::string> ordered_;
};

// The initial state of a flag: 'flag on' or 'flag off', or neither said.
enum class FlagState { Unset, Off, On };

struct argwright_option {
  signed char short_name = 0;  // 0: no short form
  OptText long_name;
  OptText description;
  ArgType arg_type = ArgType::None;
  FlagState flag_state = FlagState::Unset;
  // Whether the option must be given, as the spec file says ('required',
  // 'optional') or a check decides; none until the run's default is
  // applied.
  std::optional<bool> requirement;
  OptText arg_var;  // C identifier, derived after reading
  OptText default_value;
  OptText group_name;
  OptText group_desc;
  OptText mode_name;
  OptText mode_desc;
  bool multiple = false;
  OptText multiple_min;
  OptText multiple_max;
  bool arg_optional = false;
  bool hidden = false;
  OptText type_label;
  std::unique_ptr<AcceptedValues> accepted_values;
  OptText section_name;
  OptText section_desc;
  OptText depends_on;
  OptText text_before;
  OptText text_after;
  OptText details;
  OptText source_file;  // the spec file's name; none for standard input
  int source_line = 0;

  // A run makes and drops a record per option: records come from blocks
  // of many and go back to a list of free ones, in a few steps (model.cpp).
  bool required() const { return requirement.value_or(true); }

  static void *operator new(size_t size);
  static void operator delete(void *record, size_t size) noexcept;
};

struct Group {
  std::string desc;
  bool required = false;
  int line = 0;  // of its defgroup statement, for messages
};

struct Mode {
  std::string desc;
  int line = 0;  // of its defmode statement, for messages
};

using OptionList = std::vector<std::unique_ptr<argwright_option>>;

// Where each long name and short letter first occurs in an option list, so
// that registering n options takes linear time.  Options are appended by
// registration; the run sequence also puts a few in front of the list,
// which the index notices (the first option moved back) and answers by
// shifting the positions it holds.  Any other change of the first option
// rebuilds it.  Names are compared with those in the list itself, so the
// index keeps no copies.
class OptionIndex {
 public:
  OptionIndex();
  void sync(const OptionList &options) {
    const bool same_front =
        options.empty() ? front_ == nullptr : options.front().get() == front_;
    if (options.size() != indexed_ || !same_front) catch_up(options);
  }

  // Position of the first option with that long name (or letter) in the
  // synced list, or npos.
  size_t long_position(const OptionList &options, const OptText &name) const;
  size_t short_position(char letter) const;

  static constexpr size_t npos = static_cast<size_t>(-1);

  // Where the names of a record are taken already (npos: free).
  struct Taken {
    size_t by_long;
    size_t by_short;
  };
  // For a record about to be appended to the synced list: when neither
  // of its names is taken, indexes them at the end of the list, looking
  // each up once.
  Taken claim(const OptionList &options, const argwright_option &opt);

 private:
  void catch_up(const OptionList &options);
  void take_front(const OptionList &options, size_t count);
  void take(const OptionList &options, size_t position, bool in_front);

  const argwright_option *front_ = nullptr;
  size_t indexed_ = 0;
  TextTable by_long_;  // positions by the long names they hold
  std::array<size_t, 256> by_short_;  // by the letter's unsigned value
};

// Everything one run reads and derives: filled while the spec file is read,
// completed by the run sequence, read by the generator.  Assigning a fresh
// Model starts everything over, the spec-file reader included.
struct Model {
  OptionList options;
  std::map<std::string, Group> groups;
  std::map<std::string, Mode> modes;

  OptText package;
  OptText version;
  OptText purpose;
  OptText description;
  OptText usage;
  OptText versiontext;

  OptText current_section;
  OptText current_section_desc;
  OptText current_text;
  OptText current_args;
  int current_args_line = 0;  // of the args statement, for messages

  bool default_to_optional = false;
  OptText input_filename;

  // Whether --no-help / --no-version were given on the tool's command line
  // (set by the run sequence before the spec file is read).
  bool no_help_given = false;
  bool no_version_given = false;

  // Kept by registration: the lookup of registered names.
  OptionIndex option_index;

  ReaderState reader;
};

extern Model argwright_model;

// The line the scanner is on.
extern int &argwright_count_line;

#endif
