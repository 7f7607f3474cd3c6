// Groups, modes, required options and dependencies: the counter fields, the
// group reset functions and the checks the generated parser runs after its
// parsing loop.
#include <map>
#include <string_view>
#include <vector>

#include "generator/creator.h"
#include "generator/fragment_writer.h"
#include "names.h"
#include "skels/check_modes_gen_class.h"
#include "skels/counter_init_gen_class.h"
#include "skels/dependant_option_gen_class.h"
#include "skels/group_counter_gen_class.h"
#include "skels/group_option_gen_class.h"
#include "skels/required_option_gen_class.h"
#include "skels/reset_group_gen_class.h"

namespace {

using fragment_writer::write_line;

// How an option is named in run-time messages: '--long' ('-s').
void assign_option_descr(std::string &to, const argwright_option &opt) {
  // The text is replaced, not extended, so a caller can pass the same string for option after
  // option. An option with long name output and short name o gives '--output' ('-o'); without a
  // short name only the quoted long name is written. The long name is read unconditionally, so it
  // must be set.
  to.assign("'--").append(*opt.long_name).append(1, '\'');
  if (opt.short_name)
    to.append(" ('-").append(1, static_cast<char>(opt.short_name)).append("')");
}

// Builds the front part of a C condition, ending in " && " so that a further test can follow it
// directly. For a mode whose canonized name is fast the result is "args_info->fast_mode_counter &&
// ", which limits the check to runs where that mode's counter is not zero.
void assign_mode_condition(std::string &to, const argwright_option &opt) {
  if (!opt.mode_name) {
    // The caller reuses one string for all options, so without the clearing an option outside any
    // mode would keep the condition of the option before it.
    to.clear();
    return;
  }
  to = "args_info->";
  field_helpers::append_canonized(to, *opt.mode_name);
  to += "_mode_counter && ";
}

using GroupMembers =
    std::map<std::string_view, std::vector<const argwright_option *>>;

// The options of each group, in declaration order.
GroupMembers options_by_group(const OptionList &options) {
  // The keys are views of the options' own group names and the values are plain pointers to the
  // options, so the result must not outlive the option list or be used after it changes. A group
  // no option names has no entry, which is why callers use find.
  GroupMembers members;
  for (const auto &opt : options)
    if (opt->group_name) members[*opt->group_name].push_back(opt.get());
  return members;
}

template <typename Table>
void generate_counters(const Table &table, const std::string &kind,
                       std::ostream &stream, unsigned indent) {
  group_counter_gen_class counter;
  counter.counter_kind = kind;
  for (const auto &entry : table) {
    field_helpers::assign_canonized(counter.counter_var, entry.first);
    write_line(counter, &group_counter_gen_class::generate_group_counter,
               stream, indent);
  }
}

template <typename Table>
void generate_counter_init_lines(const Table &table, const std::string &kind,
                                 std::ostream &stream, unsigned indent) {
  // One template object serves the whole table: the kind stays, and only the counter name changes
  // from entry to entry.
  counter_init_gen_class reset;
  reset.kind = kind;
  for (const auto &entry : table) {
    field_helpers::assign_canonized(reset.counter_name, entry.first);
    stream << std::string(indent, ' ');
    reset.generate_counter_init(stream, 0);
  }
}

// The given counters and the long names of a group's members, as the
// initialisers of the arrays its messages read.
void assign_group_lists(group_option_gen_class &check,
                        const std::vector<const argwright_option *> &members) {
  // The same check object goes from group to group, so the lists of the previous group have to be
  // dropped first.
  check.group_given_fields.clear();
  check.group_options.clear();
  for (const argwright_option *opt : members) {
    // Both lists grow in the same pass, so the n-th counter and the n-th name belong to the same
    // option. Every item, the last one too, ends in ", ".
    check.group_given_fields.append("(int) args_info->")
        .append(*opt->arg_var)
        .append("_given, ");
    check.group_options.append("\"--").append(*opt->long_name).append("\", ");
  }
}

// The occurrence check of one group and the newline after it; the caller
// writes what stands before its first line.
void write_group_check(group_option_gen_class &check,
                       const std::string &group_name,
                       const GroupMembers &members, std::ostream &stream,
                       unsigned indent) {
  if (check.helpful_errors) {
    // An empty vector that outlives the call, so both branches below yield a reference and no
    // member list is copied. A group without options gets empty lists.
    static const std::vector<const argwright_option *> none;
    auto found = members.find(group_name);
    assign_group_lists(check, found == members.end() ? none : found->second);
  }
  // The title keeps the group name as given, while the variable name needs the canonized form.
  check.group_title = group_name;
  field_helpers::assign_canonized(check.group_var_name, group_name);
  check.generate_group_option(stream, indent);
  stream << "\n";
}

}  // namespace

void CmdlineParserCreator::generate_group_counters(std::ostream &stream,
                                                   unsigned indent) {
  generate_counters(model_.groups, "group", stream, indent);
}

void CmdlineParserCreator::generate_mode_counters(std::ostream &stream,
                                                  unsigned indent) {
  generate_counters(model_.modes, "mode", stream, indent);
}

void CmdlineParserCreator::generate_counter_init(std::ostream &stream,
                                                 unsigned indent,
                                                 bool groups) const {
  if (groups)
    generate_counter_init_lines(model_.groups, "group", stream, indent);
  else
    generate_counter_init_lines(model_.modes, "mode", stream, indent);
}

void CmdlineParserCreator::generate_reset_groups(std::ostream &stream,
                                                 unsigned indent) {
  const auto members = options_by_group(model_.options);
  fragment_writer::TextSink body;
  fragment_writer::ReleaseWriter release;
  fragment_writer::ClearGivenWriter clear;
  reset_group_gen_class reset;
  reset.args_info = c_source_gen_class::args_info;
  for (const auto &group : model_.groups) {
    auto found = members.find(group.first);
    // A group without options has nothing to release or clear, so no function is written for it.
    if (found == members.end()) continue;
    // Only single-occurrence options call the reset; a group of multiple
    // options alone gets no function, which would be unused.
    bool called = false;
    // The sink still holds text here: either that of a group skipped below or, after the swap, the
    // body of the function written before.
    body.text().clear();
    for (const argwright_option *opt : found->second) {
      called = called || !opt->multiple;
      // The arrays of a multiple option are released for as many elements
      // as its counter says, so the counter is cleared after them.
      release.write(*opt, body.stream(), indent);
      clear.write(*opt, body.stream(), 0);
    }
    if (!called) continue;
    // The template puts the group counter reset on the line after the body.
    std::string &text = body.text();
    // back() needs a non-empty text. A group that gets here has at least one option, whose writers
    // have already run.
    if (text.back() == '\n') text.pop_back();
    field_helpers::assign_canonized(reset.group_var_name, group.first);
    reset.body.swap(text);
    reset.generate_reset_group(stream, 0);
  }
}

void CmdlineParserCreator::generate_handle_group(std::ostream &stream,
                                                 unsigned indent) {
  // This check covers only groups given more than once; a required group that is not given at all
  // is caught by the "== 0" check of generate_handle_required.
  group_option_gen_class check;
  check.program_name_expr = "argv[0]";
  check.condition = "> 1";
  check.helpful_errors = helpful_errors;
  check.tr = tr;
  check.tr_end = tr_end;
  // The index is built only for helpful errors, the one case in which write_group_check looks at
  // it.
  const GroupMembers members =
      helpful_errors ? options_by_group(model_.options) : GroupMembers();
  for (const auto &group : model_.groups) {
    check.number_required = group.second.required ? "One" : "At most one";
    stream << std::string(indent, ' ');
    write_group_check(check, group.first, members, stream, indent);
  }
}

void CmdlineParserCreator::generate_handle_required(std::ostream &stream,
                                                    unsigned indent) {
  required_option_gen_class check;
  check.program_name_expr = "prog_name";
  check.helpful_errors = helpful_errors;
  check.tr = tr;
  check.tr_end = tr_end;
  for (const auto &opt : model_.options) {
    // An option that is both required and multiple gets two checks, first for its presence and
    // then for its number of occurrences.
    if (!opt->required() && !opt->multiple) continue;
    assign_mode_condition(check.mode_condition, *opt);
    assign_option_descr(check.option_descr, *opt);
    check.option_var_name = *opt->arg_var;
    if (opt->required()) {
      // Set anew each time, because a multiple option earlier in the loop leaves the flag true.
      check.checkrange = false;
      check.generate_required_option(stream, indent);
    }
    if (opt->multiple) {
      check.checkrange = true;
      check.generate_required_option(stream, indent);
    }
  }

  group_option_gen_class group_check;
  group_check.condition = "== 0";
  group_check.number_required = "One";
  group_check.program_name_expr = "prog_name";
  group_check.helpful_errors = helpful_errors;
  group_check.tr = tr;
  group_check.tr_end = tr_end;
  const GroupMembers members =
      helpful_errors ? options_by_group(model_.options) : GroupMembers();
  for (const auto &group : model_.groups)
    if (group.second.required)
      write_group_check(group_check, group.first, members, stream, indent);
}

void CmdlineParserCreator::generate_handle_dependencies(std::ostream &stream,
                                                        unsigned indent) {
  dependant_option_gen_class check;
  check.program_name_expr = "prog_name";
  check.helpful_errors = helpful_errors;
  check.tr = tr;
  check.tr_end = tr_end;
  for (const auto &opt : model_.options) {
    if (!opt->depends_on) continue;
    assign_option_descr(check.option_descr, *opt);
    check.option_var_name = *opt->arg_var;
    check.dep_option = *opt->depends_on;
    // The other option is not looked up in the model: its variable name is derived from the name
    // in depends_on, whereas the option's own comes from arg_var.
    field_helpers::assign_canonized(check.dep_option_var, *opt->depends_on);
    write_line(check, &dependant_option_gen_class::generate_dependant_option,
               stream, indent);
  }
}

void CmdlineParserCreator::generate_check_modes(std::ostream &stream,
                                                unsigned indent) {
  // Conflicts need two modes, so with fewer nothing is written, not even the line break.
  if (model_.modes.size() < 2) return;
  stream << "\n" << std::string(indent, ' ');

  // Each mode's lists are joined once, for all the pairs it is part of.
  struct ModeLists {
    std::string title;
    std::string name;
    std::string given;  // "(int) args_info->a_given, ..."
    std::string names;  // "\"--a\", ..."
  };
  std::vector<ModeLists> modes;
  // The map holds only modes that some option names, so a mode declared without options takes part
  // in no pair.
  for (const auto &entry : getModeOptionMap()) {
    ModeLists lists;
    lists.title = entry.first;
    lists.name = canonize_group_name(entry.first);
    for (const auto &option : entry.second) {
      // The counters are unsigned; the cast keeps the int array
      // initialiser free of narrowing when the file is compiled as C++.
      lists.given.append("(int) ").append(option.first).append(", ");
      lists.names.append(option.second).append(", ");
    }
    modes.push_back(std::move(lists));
  }

  check_modes_gen_class check;
  check.helpful_errors = helpful_errors;
  for (size_t i = 0; i < modes.size(); ++i) {
    // Starting at i + 1 gives each pair once and never pairs a mode with itself: three modes give
    // (0,1), (0,2) and (1,2).
    for (size_t j = i + 1; j < modes.size(); ++j) {
      check.mode1_name = modes[i].name;
      check.mode1_title = modes[i].title;
      check.mode2_title = modes[j].title;
      check.mode1_given_fields = modes[i].given;
      check.mode1_options = modes[i].names;
      check.mode2_name = modes[j].name;
      check.mode2_given_fields = modes[j].given;
      check.mode2_options = modes[j].names;
      check.generate_check_modes(stream, indent);
    }
  }
}

const CmdlineParserCreator::ModeOptionMap &
CmdlineParserCreator::getModeOptionMap() {
  // The map is built on the first call and kept, so options changed afterwards would not show up
  // in it. The returned reference is to the member itself.
  if (!mode_option_map_) {
    // Creating the map before the loop marks it as built even when no option has a mode, so later
    // calls do not search again.
    mode_option_map_.emplace();
    for (const auto &opt : model_.options) {
      if (!opt->mode_name) continue;
      (*mode_option_map_)[*opt->mode_name].emplace_back(
          "args_info->" + *opt->arg_var + "_given",
          "\"--" + *opt->long_name + "\"");
    }
  }
  return *mode_option_map_;
}
