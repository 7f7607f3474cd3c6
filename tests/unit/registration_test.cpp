// Registering, validating and completing option records.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model_fixture.h"
#include "registration.h"

namespace {

using Mutate = std::function<void(argwright_option &)>;

// Keeps repeated texts and their order, which the tests of duplicate values depend on. An empty
// list gives an empty set of values, not a null pointer.
std::unique_ptr<AcceptedValues> values_of(const std::vector<std::string> &v) {
  auto values = std::make_unique<AcceptedValues>();
  for (const std::string &text : v) values->insert(text);
  return values;
}

// A record as the grammar builds it: long name and description set.
std::unique_ptr<argwright_option> record(const std::string &long_name,
                                         char short_name = 0) {
  auto opt = std::make_unique<argwright_option>();
  opt->long_name = long_name;
  // A letter of 0 means that the option has none, which is what callers get by leaving the
  // argument out.
  opt->short_name = static_cast<signed char>(short_name);
  // Every record gets a description, because argwright_check_option answers RES_BUG to one without
  // it and the rule a test is after would not be reached.
  opt->description = "desc of " + long_name;
  return opt;
}

// A record declared at the given line of the spec file.
std::unique_ptr<argwright_option> record_at(const std::string &long_name,
                                            int line) {
  auto opt = record(long_name);
  opt->source_line = line;
  return opt;
}

// Each test starts with one defined group, g, and one defined mode, m, so that rows can tell a
// defined name from an undefined one. A test that calls argwright_free loses both.
class Registration : public ModelTest {
 protected:
  // An override replaces the base version, so that one has to be called by hand, and before the
  // group and the mode are added.
  void SetUp() override {
    ModelTest::SetUp();
    argwright_add_group(argwright_model, "g", std::string("group g"), 0);
    argwright_add_mode(argwright_model, "m", std::string("mode m"));
  }

  // Skips argwright_check_option and goes straight to adding. The ASSERT only leaves this helper
  // when it fails, not the test that called it, so later expectations may then fail as well.
  void register_option(const std::string &long_name, char short_name) {
    auto opt = record(long_name, short_name);
    ASSERT_EQ(RES_OK, argwright_add_option(argwright_model, opt).code);
  }
};

// Each rule refuses a record with its own code and message.
TEST_F(Registration, EveryRuleWritesItsMessage) {
  // A row takes a valid record and spoils it in one way. The two bools say whether the option was
  // declared as a group option or as a mode option, which the check can't see from the record.
  struct Case {
    Mutate setup;
    bool group_option, mode_option;
    int code;
    const char *message;
  };
  const Case cases[] = {
      {[](argwright_option &) {}, false, false, RES_OK, ""},
      {[](argwright_option &o) { o.description.reset(); }, false, false,
       RES_BUG, "bug found!!"},
      {[](argwright_option &o) { o.group_name = "x"; }, true, false,
       RES_GROUP_UNDEFINED, "group undefined"},
      {[](argwright_option &o) {
         // The type has to be set as well, since "x" would be a fine default for a string.
         o.default_value = "x";
         o.arg_type = ARG_INT;
       },
       false, false, RES_INVALID_DEFAULT, "invalid default value"},
      {[](argwright_option &o) { o.flag_state = FlagState::On; }, false, false,
       RES_NOT_FLAG_OPTION, "invalid specification for this kind of option"},
      {[](argwright_option &o) { o.arg_type = ARG_FLAG; }, false, false,
       RES_FLAG_STATUS, "you must specify the default flag status"},
      {[](argwright_option &o) { o.group_name = "g"; }, false, false,
       RES_GROUP_FOR_NON_GROUP, "group specification for a non group option"},
      {[](argwright_option &) {}, true, false, RES_MISSING_GROUP,
       "missing group specification"},
      {[](argwright_option &o) {
         o.arg_type = ARG_INT;
         // One bad value is enough: "1" is a number, "x" is not, and the whole record is refused.
         o.accepted_values = values_of({"1", "x"});
       },
       false, false, RES_INVALID_NUMERIC, "invalid numeric value"},
      {[](argwright_option &o) { o.arg_type = ARG_ENUM; }, false, false,
       RES_ENUM_WITHOUT_VALUES,
       "enum type can only be specified for options with values"},
      {[](argwright_option &o) { o.mode_name = "x"; }, false, true,
       RES_MODE_UNDEFINED, "mode undefined"},
      {[](argwright_option &o) { o.mode_name = "m"; }, false, false,
       RES_MODE_FOR_NON_MODE,
       "mode specification for an option not belonging to a mode"},
      {[](argwright_option &) {}, false, true, RES_MISSING_MODE,
       "missing mode specification"},
      {[](argwright_option &o) { o.long_name = "help"; }, false, false,
       RES_HELP_REDEFINED,
       "if you want to redefine --help, please use option --no-help"},
      {[](argwright_option &o) { o.long_name = "version"; }, false, false,
       RES_VERSION_REDEFINED,
       "if you want to redefine --version, please use option --no-version"},
      {[](argwright_option &o) { o.long_name = "a b"; }, false, false,
       RES_INVALID_IDENTIFIER, "invalid name for a C identifier: 'a b'"},
      {[](argwright_option &o) {
         o.arg_type = ARG_ENUM;
         // An empty enum value is refused as an identifier too, as NamesMustGiveCIdentifiers
         // shows. Listed twice, it is reported as a duplicate, so that check comes before the one
         // for identifiers.
         o.accepted_values = values_of({"", ""});
       },
       false, false, RES_DUPLICATE_VALUE, "duplicate value in values: ''"},
      {[](argwright_option &o) { o.short_name = '?'; }, false, false,
       RES_INVALID_SHORT_OPTION, "invalid short option '?'"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.message);
    // A new record for each row, because the check writes to the record it is given and a used one
    // would bring fields from the row before.
    auto opt = record("size", 's');
    c.setup(*opt);
    const CheckResult result = argwright_check_option(
        argwright_model, *opt, c.group_option, c.mode_option);
    EXPECT_EQ(c.code, result.code);
    EXPECT_EQ(c.message, result.message);
  }
  // The two clash messages come from argwright_add_option, not from argwright_check_option, so
  // they need an option that is already registered. None is while the rows above run.
  register_option("size", 's');
  // Only the name is the same; the other letter keeps the message from being about the letter.
  auto same_name = record("size", 't');
  EXPECT_EQ("long option redefined 'size'",
            argwright_add_option(argwright_model, same_name).message);
  auto same_letter = record("other", 's');
  EXPECT_EQ("short option redefined 's'",
            argwright_add_option(argwright_model, same_letter).message);
}

// When one option matches by name and another by letter, the position in the list decides which
// code comes back. Within a single option the name is looked at before the letter.
TEST_F(Registration, HasOptionFirstMatchInListOrderDecides) {
  register_option("alpha", 'a');
  register_option("beta", 'b');
  // Has no letter, so that the row asking for gamma with letter 0 would hit this option if 0 were
  // compared like any other letter.
  register_option("nos", 0);
  struct Case {
    const char *long_name;
    char short_name;
    int expected;
  };
  const Case cases[] = {
      {"beta", 'a', RES_REQ_SHORT_OPTION},  // alpha's letter comes first
      {"alpha", 'b', RES_REQ_LONG_OPTION},  // alpha's name comes first
      {"beta", 'b', RES_REQ_LONG_OPTION},   // one option: name before letter
      {"gamma", 'b', RES_REQ_SHORT_OPTION},
      {"gamma", 0, RES_OK},  // letter 0 never clashes
      {"gamma", 'c', RES_OK},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.long_name);
    EXPECT_EQ(c.expected,
              argwright_has_option(argwright_model, c.long_name, c.short_name));
    // The form that takes a record has to agree with the one that takes name and letter, so each
    // row is put to both.
    EXPECT_EQ(c.expected,
              argwright_has_option(argwright_model,
                                   *record(c.long_name, c.short_name)));
  }
}

// A refused record stays in the caller's unique_ptr and leaves nothing behind in the model; the
// steps below look at both sides.
TEST_F(Registration, AddOptionOnClashKeepsRecordWithCaller) {
  register_option("alpha", 'a');
  auto clash = record("other", 'a');
  EXPECT_EQ(RES_REQ_SHORT_OPTION,
            argwright_add_option(argwright_model, clash).code);
  // An ASSERT, since the next line reads through the pointer and would crash on null.
  ASSERT_NE(nullptr, clash);
  EXPECT_EQ("other", *clash->long_name);
  EXPECT_EQ(1u, argwright_model.options.size());
  // Registering still works after a refusal, and the new option lands at the end of the list.
  register_option("beta", 'b');
  EXPECT_EQ("beta", *argwright_model.options.back()->long_name);
  // the refused record's names were not taken
  EXPECT_EQ(RES_OK, argwright_has_option(argwright_model, "other", 0));
  // The name that was refused together with 'a' is accepted with a free letter, and from then on
  // 'o' counts as taken.
  register_option("other", 'o');
  EXPECT_EQ(RES_REQ_SHORT_OPTION,
            argwright_has_option(argwright_model, "new", 'o'));
}

// Options put in front of the list (as the automatic ones are) come first
// in list order; a first option replaced by another is forgotten.
TEST_F(Registration, HasOptionFollowsOptionsPutInFront) {
  register_option("alpha", 'a');
  register_option("beta", 'b');
  // Writes to the list directly, without argwright_add_option. The lookup therefore can't depend
  // on being told about each new option, and nothing stops a name from being in the list twice.
  auto put_in_front = [](const std::string &name, char letter) {
    argwright_model.options.insert(argwright_model.options.begin(),
                                   record(name, letter));
  };
  struct Case {
    const char *long_name;
    char short_name;
    int expected;
  };
  auto expect_cases = [](const std::vector<Case> &cases) {
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(c.long_name) + " " + c.short_name);
      EXPECT_EQ(c.expected, argwright_has_option(argwright_model, c.long_name,
                                                 c.short_name));
    }
  };
  // Asking once before the list changes matters: anything the lookup kept from this call would
  // give the old answer after the insertion that follows.
  expect_cases({{"alpha", 'a', RES_REQ_LONG_OPTION}});
  put_in_front("gamma", 'a');
  // The order is now gamma, alpha, beta. For ("gamma", 'b') gamma's name at 0 comes before beta's
  // letter at 2, so the name decides.
  expect_cases({
      {"alpha", 'a', RES_REQ_SHORT_OPTION},  // gamma's letter is first now
      {"gamma", 'b', RES_REQ_LONG_OPTION},
      {"beta", 'b', RES_REQ_LONG_OPTION},
  });
  // two at once, the second one in front of the first
  put_in_front("delta", 'g');
  // A second beta, this time with the letter g, goes in front of delta. The list is now beta/g,
  // delta/g, gamma/a, alpha/a, beta/b, the positions that the row comments count from 0.
  put_in_front("beta", 'g');
  expect_cases({
      {"delta", 'g', RES_REQ_SHORT_OPTION},  // the new beta's g at 0
      {"delta", 'b', RES_REQ_LONG_OPTION},   // delta at 1, beta's b at 4
      {"gamma", 'a', RES_REQ_LONG_OPTION},   // both at 2
      {"x", 'z', RES_OK},
  });
  // The first option changes while the length of the list stays at five, so the number of options
  // alone can't tell the lookup that something is different.
  argwright_model.options.front() = record("epsilon", 'e');
  expect_cases({
      {"beta", 'e', RES_REQ_SHORT_OPTION},  // the old beta at 4
      {"delta", 'g', RES_REQ_LONG_OPTION},
  });
  // Drops the old beta. The new one was replaced by epsilon before, so no option of that name is
  // left and the name is free, while alpha at 3 is still found.
  argwright_model.options.pop_back();
  expect_cases({{"beta", 0, RES_OK}, {"alpha", 0, RES_REQ_LONG_OPTION}});
}

// Both ways of registering run the same checks in the same order: the
// record's own faults first, then the clash with a registered name.
TEST_F(Registration, AddOptionFromPartsChecksLikeADeclaredRecord) {
  register_option("alpha", 'a');
  // Registers from separate values in one call. The fixed arguments, type int and no flag state,
  // match what the other lambda sets on its record, so the two can be compared.
  auto add = [](const char *long_name, char letter, const OptText &group,
                const OptText &def) {
    return argwright_add_option(argwright_model, std::string(long_name), letter,
                                std::string("d"), ARG_INT, FlagState::Unset, 1,
                                def, group, std::nullopt, std::nullopt, nullptr,
                                0, 0)
        .code;
  };
  // The same in two steps: check the record first, and add it only if the check passed. The code
  // returned is that of the first step that failed.
  auto declare = [](const char *long_name, char letter, const OptText &group,
                    const OptText &def) {
    auto opt = record(long_name, letter);
    opt->arg_type = ARG_INT;
    opt->group_name = group;
    opt->default_value = def;
    // The option counts as a group option exactly when a group is given, so the rules about a
    // missing or a misplaced group can't fire here. The call from parts has no such flag to
    // compare with.
    int code =
        argwright_check_option(argwright_model, *opt, group.has_value(), false)
            .code;
    return code != RES_OK ? code
                          : argwright_add_option(argwright_model, opt).code;
  };
  // Several rows have two faults. ("alpha", 'z', "nogroup") clashes by name and names an undefined
  // group, and the group wins; ("other", 'a') with the default "x" clashes by letter, and the
  // default wins. The clash is reported only for records without a fault of their own.
  struct Case {
    const char *long_name;
    char letter;
    OptText group;
    OptText def;
    int expected;
  } cases[] = {
      {"alpha", 'z', std::string("nogroup"), std::nullopt,
       RES_GROUP_UNDEFINED},
      {"other", 'a', std::nullopt, std::string("x"), RES_INVALID_DEFAULT},
      {"no name", 'a', std::nullopt, std::nullopt, RES_INVALID_IDENTIFIER},
      {"alpha", 'z', std::nullopt, std::nullopt, RES_REQ_LONG_OPTION},
      {"other", 'a', std::nullopt, std::nullopt, RES_REQ_SHORT_OPTION},
      {"other", 'o', std::string("nogroup"), std::nullopt,
       RES_GROUP_UNDEFINED},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.long_name);
    EXPECT_EQ(c.expected, add(c.long_name, c.letter, c.group, c.def));
    EXPECT_EQ(c.expected, declare(c.long_name, c.letter, c.group, c.def));
    // Both ways were refused, so alpha must still be the only option. A record that slipped in
    // would also change the answers of the next rows.
    EXPECT_EQ(1u, argwright_model.options.size());
  }
  // A '-' in place of the letter means no letter and is stored as 0. The next call passes it again
  // and is accepted too, so two options with '-' do not clash.
  EXPECT_EQ(RES_OK, add("beta", '-', std::string("g"), std::string("7")));
  EXPECT_EQ(RES_OK, add("gamma", '-', std::nullopt, std::nullopt));
  ASSERT_EQ(3u, argwright_model.options.size());
  const argwright_option &beta = *argwright_model.options[1];
  EXPECT_EQ("beta", *beta.long_name);
  EXPECT_EQ(0, beta.short_name);
  // The description is copied from the group defined in SetUp; the caller passed just the name.
  EXPECT_EQ("group g", beta.group_desc.value_or(""));
  EXPECT_TRUE(beta.default_value);
}

// Defining a name again returns 1 and changes nothing, neither the description nor whether the
// group is required. A new name returns 0.
TEST_F(Registration, GroupsAndModesKeepFirstDefinition) {
  EXPECT_EQ(1,
            argwright_add_group(argwright_model, "g", std::string("again"), 1));
  EXPECT_EQ("group g", argwright_model.groups["g"].desc);
  EXPECT_FALSE(argwright_model.groups["g"].required);
  // Any number but 0 makes the group required, 5 as well as 1. A description that is left out is
  // stored as an empty text.
  EXPECT_EQ(0, argwright_add_group(argwright_model, "r", std::nullopt, 5));
  EXPECT_EQ("", argwright_model.groups["r"].desc);
  EXPECT_TRUE(argwright_model.groups["r"].required);
  EXPECT_EQ(1, argwright_add_mode(argwright_model, "m", std::string("again")));
  EXPECT_EQ("mode m", argwright_model.modes["m"].desc);
  EXPECT_EQ(0, argwright_add_mode(argwright_model, "n", std::nullopt));
  EXPECT_EQ("", argwright_model.modes["n"].desc);
}

TEST_F(Registration, ParserStateSetters) {
  argwright_set_section(argwright_model, "one", std::string("first"));
  // A new section replaces the old one as a whole: without a description of its own it has none,
  // instead of keeping "first".
  argwright_set_section(argwright_model, "two", std::nullopt);
  EXPECT_EQ("two", *argwright_model.current_section);
  EXPECT_FALSE(argwright_model.current_section_desc);

  // Texts pile up until an option takes them, so the second call appends and gives "abcd". Passing
  // nullopt throws the collected text away.
  argwright_set_text(argwright_model, std::string("ab"));
  argwright_set_text(argwright_model, std::string("cd"));
  EXPECT_EQ("abcd", *argwright_model.current_text);
  argwright_set_text(argwright_model, std::nullopt);
  EXPECT_FALSE(argwright_model.current_text);

  // Unlike the texts, args are not joined: the last call wins, and "--a" is gone after the second
  // one.
  argwright_set_args(argwright_model, std::string("--a"));
  argwright_set_args(argwright_model, std::string("--b"));
  EXPECT_EQ("--b", *argwright_model.current_args);
  argwright_set_args(argwright_model, std::nullopt);
  EXPECT_FALSE(argwright_model.current_args);
}

// A row for run_check_cases: what spoils the record, how the option was declared, and the code
// expected. The messages are not part of it, since EveryRuleWritesItsMessage compares those.
struct CheckCase {
  const char *what;
  Mutate setup;
  bool group_option, mode_option;
  int expected;
};

void run_check_cases(const std::vector<CheckCase> &cases) {
  for (const CheckCase &c : cases) {
    SCOPED_TRACE(c.what);
    // The record has no letter and is never added to the model, so rows can't clash with each
    // other and their order doesn't matter.
    auto opt = record("opt");
    c.setup(*opt);
    EXPECT_EQ(c.expected, argwright_check_option(argwright_model, *opt,
                                                 c.group_option, c.mode_option)
                              .code);
  }
}

// The smallest valid flag: ARG_FLAG together with a state. The flag rows start from it and add one
// property each, so the code they expect can only come from that property.
void as_flag(argwright_option &o) {
  o.arg_type = ARG_FLAG;
  o.flag_state = FlagState::On;
}

TEST_F(Registration, CheckOptionEachRule) {
  run_check_cases({
      {"plain option", [](argwright_option &) {}, false, false, RES_OK},
      {"empty long name", [](argwright_option &o) { o.long_name = ""; }, false,
       false, RES_INVALID_IDENTIFIER},
      {"no long name", [](argwright_option &o) { o.long_name.reset(); }, false,
       false, RES_BUG},
      {"no description", [](argwright_option &o) { o.description.reset(); },
       false, false, RES_BUG},
      {"help", [](argwright_option &o) { o.long_name = "help"; }, false, false,
       RES_HELP_REDEFINED},
      {"version", [](argwright_option &o) { o.long_name = "version"; }, false,
       false, RES_VERSION_REDEFINED},
      {"group in non-group option",
       [](argwright_option &o) { o.group_name = "g"; }, false, false,
       RES_GROUP_FOR_NON_GROUP},
      {"undefined group", [](argwright_option &o) { o.group_name = "x"; }, true,
       false, RES_GROUP_UNDEFINED},
      {"group option without group", [](argwright_option &) {}, true, false,
       RES_MISSING_GROUP},
      {"mode in non-mode option",
       [](argwright_option &o) { o.mode_name = "m"; }, false, false,
       RES_MODE_FOR_NON_MODE},
      {"undefined mode", [](argwright_option &o) { o.mode_name = "x"; }, false,
       true, RES_MODE_UNDEFINED},
      {"mode option without mode", [](argwright_option &) {}, false, true,
       RES_MISSING_MODE},
      {"group and mode",
       [](argwright_option &o) {
         // Both names are defined and both bools are true, so neither the group nor the mode is
         // wrong by itself. What is refused is one option having both.
         o.group_name = "g";
         o.mode_name = "m";
       },
       true, true, RES_BUG},
      {"flag without state", [](argwright_option &o) { o.arg_type = ARG_FLAG; },
       false, false, RES_FLAG_STATUS},
      {"flag", as_flag, false, false, RES_OK},
      {"flag with default",
       [](argwright_option &o) {
         as_flag(o);
         o.default_value = "1";
       },
       false, false, RES_NOT_FLAG_OPTION},
      {"flag multiple",
       [](argwright_option &o) {
         as_flag(o);
         o.multiple = true;
       },
       false, false, RES_NOT_FLAG_OPTION},
      {"flag with optional argument",
       [](argwright_option &o) {
         as_flag(o);
         o.arg_optional = true;
       },
       false, false, RES_NOT_FLAG_OPTION},
      {"flag with type label",
       [](argwright_option &o) {
         as_flag(o);
         o.type_label = "L";
       },
       false, false, RES_NOT_FLAG_OPTION},
      {"flag with values",
       [](argwright_option &o) {
         as_flag(o);
         o.accepted_values = values_of({"a"});
       },
       false, false, RES_NOT_FLAG_OPTION},
      {"flag declared optional",
       [](argwright_option &o) {
         as_flag(o);
         // Even an explicit false is refused. A flag has to leave the requirement unset, as the
         // plain flag row does, and gets its value when the check completes the record.
         o.requirement = false;
       },
       false, false, RES_NOT_FLAG_OPTION},
      {"flag in a group",
       [](argwright_option &o) {
         as_flag(o);
         // Declared as a group option with a defined group, the record satisfies the group rules,
         // and the code comes from the rule that a flag can't be in a group.
         o.group_name = "g";
       },
       true, false, RES_NOT_FLAG_OPTION},
      {"non-flag with flag state",
       [](argwright_option &o) {
         o.arg_type = ARG_INT;
         // Off is a given state just as On is; only Unset passes for a type that is not a flag.
         o.flag_state = FlagState::Off;
       },
       false, false, RES_NOT_FLAG_OPTION},
      {"enum without values",
       [](argwright_option &o) { o.arg_type = ARG_ENUM; }, false, false,
       RES_ENUM_WITHOUT_VALUES},
      {"invalid int default",
       [](argwright_option &o) {
         o.arg_type = ARG_INT;
         // Starts with a number but goes on after it. The whole text has to be used up by the
         // conversion.
         o.default_value = "12ab";
       },
       false, false, RES_INVALID_DEFAULT},
      {"default not among values",
       [](argwright_option &o) {
         o.accepted_values = values_of({"a", "b"});
         o.default_value = "c";
       },
       false, false, RES_INVALID_DEFAULT},
      {"int value not a number",
       [](argwright_option &o) {
         o.arg_type = ARG_INT;
         o.accepted_values = values_of({"1", "two"});
       },
       false, false, RES_INVALID_NUMERIC},
      {"enum value listed twice",
       [](argwright_option &o) {
         o.arg_type = ARG_ENUM;
         o.accepted_values = values_of({"a", "b", "a"});
       },
       false, false, RES_DUPLICATE_VALUE},
      {"string value listed twice",
       [](argwright_option &o) {
         // Repeated values are refused for enums, whose values end up in C identifiers. For
         // strings the second "a" changes nothing, so the record passes.
         o.accepted_values = values_of({"a", "a"});
       },
       false, false, RES_OK},
  });
}

// The value named is the first one listed a second time, in short lists
// and in long ones alike.
TEST_F(Registration, DuplicateValueIsTheFirstListedTwice) {
  std::vector<std::string> long_list;
  // Fills v0 to v11, all different. As v1 is also the beginning of v10 and v11, a comparison that
  // stopped at a common beginning would report a duplicate in the plain list.
  for (int i = 0; i < 12; ++i) long_list.push_back("v" + std::to_string(i));
  auto with = [&long_list](std::vector<std::string> extra) {
    std::vector<std::string> values = long_list;
    values.insert(values.end(), extra.begin(), extra.end());
    return values;
  };
  // The duplicate named is the one whose second copy comes first, not the one whose first copy
  // does: in a, b, b, a the second b is at 2 and the second a at 3, so b is reported. Upper and
  // lower case count as different, as with v1 and V1.
  struct Case {
    std::vector<std::string> values;
    const char *duplicate;  // null: accepted
  } cases[] = {
      {{"a", "b", "a"}, "a"},
      {{"a", "b", "b", "a"}, "b"},
      {{"a", "A"}, nullptr},
      {long_list, nullptr},
      {with({"v3", "v1"}), "v3"},
      {with({"x", "x", "v0"}), "x"},
      {with({"V1"}), nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.values.size());
    // The record is made an enum because that is the type for which duplicates are refused.
    auto opt = record("level");
    opt->arg_type = ARG_ENUM;
    opt->accepted_values = values_of(c.values);
    const CheckResult result =
        argwright_check_option(argwright_model, *opt, false, false);
    if (!c.duplicate) {
      EXPECT_EQ(RES_OK, result.code);
      continue;
    }
    EXPECT_EQ(RES_DUPLICATE_VALUE, result.code);
    EXPECT_EQ(std::string("duplicate value in values: '") + c.duplicate + "'",
              result.message);
  }
}

// A floating default that the C library reads as an underflow is as
// invalid as one that overflows; zero and the smallest normal values are
// fine.
TEST_F(Registration, FloatingDefaultsWithinTheirType) {
  // The long double rows need a type with a much wider range than double. On a platform where both
  // are the same, 1e4000 and 1e-4000 would leave the range and those rows would fail.
  struct Case {
    ArgType type;
    const char *default_value;
    int expected;
  } cases[] = {
      {ARG_DOUBLE, "1e-400", RES_INVALID_DEFAULT},
      {ARG_DOUBLE, "-1e-310", RES_INVALID_DEFAULT},
      {ARG_DOUBLE, "1e400", RES_INVALID_DEFAULT},
      {ARG_DOUBLE, "2.2250738585072014e-308", RES_OK},
      {ARG_DOUBLE, "0e-400", RES_OK},
      {ARG_FLOAT, "1e-40", RES_INVALID_DEFAULT},
      {ARG_FLOAT, "1.2e-38", RES_OK},
      {ARG_FLOAT, "0", RES_OK},
      {ARG_LONGDOUBLE, "1e-4960", RES_INVALID_DEFAULT},
      {ARG_LONGDOUBLE, "1e-4000", RES_OK},
      {ARG_LONGDOUBLE, "1e4000", RES_OK},
      // Read by the conversion of the type itself: FLT_MAX as <float.h>
      // writes it rounds to FLT_MAX, a little more overflows; the limits
      // of double and long double.
      {ARG_FLOAT, "3.40282347e38", RES_OK},
      {ARG_FLOAT, "-3.40282347e38", RES_OK},
      {ARG_FLOAT, "3.40282357e38", RES_INVALID_DEFAULT},
      {ARG_FLOAT, "1e-46", RES_INVALID_DEFAULT},
      {ARG_DOUBLE, "1.7976931348623157e308", RES_OK},
      {ARG_DOUBLE, "1.7976931348623159e308", RES_INVALID_DEFAULT},
      {ARG_LONGDOUBLE, "1e5000", RES_INVALID_DEFAULT},
      // Denormals by the C library's ERANGE: glibc reports those it
      // cannot read exactly.
      {ARG_FLOAT, "0x1p-149", RES_OK},
      {ARG_DOUBLE, "0x1p-1074", RES_OK},
      {ARG_DOUBLE, "4.9e-324", RES_INVALID_DEFAULT},
      {ARG_LONGDOUBLE, "0x1p-16445", RES_OK},
      // A number, not an infinity or NaN: a default is a C constant.
      {ARG_FLOAT, "inf", RES_INVALID_DEFAULT},
      {ARG_LONGDOUBLE, "nan", RES_INVALID_DEFAULT},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.default_value);
    auto opt = record("opt");
    // The type decides how the same kind of text is judged: 1e-40 is too small for a normal float,
    // whose smallest is about 1.18e-38, and is refused, while 1.2e-38 just fits.
    opt->arg_type = c.type;
    opt->default_value = c.default_value;
    EXPECT_EQ(c.expected,
              argwright_check_option(argwright_model, *opt, false, false).code);
  }
}

// With two faults in one record, the earlier rule gives the code.
TEST_F(Registration, CheckOptionRuleOrder) {
  // Each row puts two neighbouring rules against each other, so swapping checks in
  // argwright_check_option shows up here even when each rule still works by itself. The rows fix
  // pairs, not one complete order.
  run_check_cases({
      {"missing description before help",
       [](argwright_option &o) {
         o.long_name = "help";
         o.description.reset();
       },
       false, false, RES_BUG},
      {"help before group misuse",
       [](argwright_option &o) {
         // The group is defined but the option is not declared as a group option, which would be a
         // fault of its own. The reserved name is reported first.
         o.long_name = "help";
         o.group_name = "g";
       },
       false, false, RES_HELP_REDEFINED},
      {"undefined group before undefined mode",
       [](argwright_option &o) {
         o.group_name = "x";
         o.mode_name = "y";
       },
       true, true, RES_GROUP_UNDEFINED},
      {"group and mode before flag state",
       [](argwright_option &o) {
         o.group_name = "g";
         o.mode_name = "m";
         // A flag without a state would give RES_FLAG_STATUS; having both a group and a mode is
         // noticed before that.
         o.arg_type = ARG_FLAG;
       },
       true, true, RES_BUG},
      {"flag state before flag default",
       [](argwright_option &o) {
         o.arg_type = ARG_FLAG;
         // A flag can't have a default at all, yet the missing state is the fault that gets
         // reported.
         o.default_value = "1";
       },
       false, false, RES_FLAG_STATUS},
      {"enum values before default",
       [](argwright_option &o) {
         o.arg_type = ARG_ENUM;
         o.default_value = "x";
       },
       false, false, RES_ENUM_WITHOUT_VALUES},
      {"default before values",
       [](argwright_option &o) {
         // The default y is not among the values, and the value x is not a number. The default is
         // judged first, so the code is about the default and not about the list.
         o.arg_type = ARG_INT;
         o.accepted_values = values_of({"x"});
         o.default_value = "y";
       },
       false, false, RES_INVALID_DEFAULT},
      {"values before identifier",
       [](argwright_option &o) {
         // The blank makes the name useless as an identifier, but the values are checked before
         // the name.
         o.long_name = "bad name";
         o.arg_type = ARG_INT;
         o.accepted_values = values_of({"x"});
       },
       false, false, RES_INVALID_NUMERIC},
  });
}

// A successful check does more than answer: it fills in section, text, requirement, group or mode
// description and type, and clears what has to be worked out later. Callers rely on the record
// being changed.
TEST_F(Registration, CheckOptionCompletesRecord) {
  argwright_set_section(argwright_model, "Sec", std::string("sec desc"));
  // Two pieces, so that the record has to receive the joined text "before this" and not just the
  // last one.
  argwright_set_text(argwright_model, std::string("before "));
  argwright_set_text(argwright_model, std::string("this"));
  auto opt = record("opt");
  opt->group_name = "g";
  opt->accepted_values = values_of({"a"});
  opt->default_value = "a";
  // Whatever the identifier was before, the check removes it; canonize_vars works it out later
  // from the long name.
  opt->arg_var = "stale";
  ASSERT_EQ(RES_OK,
            argwright_check_option(argwright_model, *opt, true, false).code);
  EXPECT_EQ("Sec", opt->section_name.value_or(""));
  EXPECT_EQ("sec desc", opt->section_desc.value_or(""));
  EXPECT_EQ("before this", opt->text_before.value_or(""));
  // The text moves to the option and is gone from the model, so it can't be printed twice. The
  // flag checked next therefore gets none.
  EXPECT_FALSE(argwright_model.current_text);
  // An option in a group is not required by itself. The requirement is still filled in, with
  // false, and not left unset.
  EXPECT_FALSE(opt->required());
  EXPECT_TRUE(opt->requirement.has_value());
  EXPECT_EQ("group g", opt->group_desc.value_or(""));
  // The record named no type, but it lists values, and that makes it a string option.
  EXPECT_EQ(ARG_STRING, opt->arg_type);
  EXPECT_TRUE(opt->default_value);
  EXPECT_FALSE(opt->arg_var);

  auto flag = record("flag");
  as_flag(*flag);
  ASSERT_EQ(RES_OK,
            argwright_check_option(argwright_model, *flag, false, false).code);
  // A flag ends up as not required although nobody said so, and with a value instead of an unset
  // requirement.
  EXPECT_FALSE(flag->required());
  EXPECT_TRUE(flag->requirement.has_value());
  EXPECT_FALSE(flag->default_value);
  EXPECT_FALSE(flag->text_before);

  auto moded = record("moded");
  moded->mode_name = "m";
  ASSERT_EQ(RES_OK,
            argwright_check_option(argwright_model, *moded, false, true).code);
  EXPECT_EQ("mode m", moded->mode_desc.value_or(""));
  // Being in a mode doesn't make an option optional, unlike being in a group, so the usual default
  // of required applies.
  EXPECT_TRUE(moded->required());
}

// A failed check is not undone. How much has already been moved depends on which rule failed, so a
// caller can't count on the waiting text still being there.
TEST_F(Registration, FailedCheckKeepsWhatWasCompleted) {
  argwright_set_text(argwright_model, std::string("waiting"));
  auto help = record("help");
  EXPECT_EQ(RES_HELP_REDEFINED,
            argwright_check_option(argwright_model, *help, false, false).code);
  // The reserved name is noticed before the text is taken, so the text goes on waiting for the
  // next option.
  EXPECT_FALSE(help->text_before);
  EXPECT_EQ("waiting", argwright_model.current_text.value_or(""));

  auto grouped = record("grouped");
  grouped->group_name = "nope";
  EXPECT_EQ(
      RES_GROUP_UNDEFINED,
      argwright_check_option(argwright_model, *grouped, true, false).code);
  // The group is looked up after the text was moved. The text now belongs to the refused record,
  // and the model has none left.
  EXPECT_EQ("waiting", grouped->text_before.value_or(""));
  EXPECT_FALSE(argwright_model.current_text);
  // The requirement was filled in before the group was found to be undefined: false, because the
  // option was declared as a group option.
  EXPECT_FALSE(grouped->required());
  EXPECT_TRUE(grouped->requirement.has_value());
}

TEST_F(Registration, HelpAndVersionAllowedWhenSwitchedOff) {
  struct Case {
    const char *what;
    // Brings the model into the state the row is about. It has to run after argwright_free, which
    // would otherwise wipe it out.
    std::function<void()> switch_off;
    int help, version;
  };
  const Case cases[] = {
      {"nothing", [] {}, RES_HELP_REDEFINED, RES_VERSION_REDEFINED},
      {"--no-help given", [] { argwright_model.no_help_given = true; }, RES_OK,
       RES_VERSION_REDEFINED},
      {"--no-version given", [] { argwright_model.no_version_given = true; },
       RES_HELP_REDEFINED, RES_OK},
      {"args with both",
       [] {
         // The switches count when they come from the spec's own args as well, even in the middle
         // of other arguments.
         argwright_set_args(argwright_model,
                            std::string("-a --no-help --no-version"));
       },
       RES_OK, RES_OK},
      {"args with other text",
       [] {
         // Neither text is the switch itself: one is cut short and the other lacks the "no-". Both
         // names stay reserved.
         argwright_set_args(argwright_model, std::string("--no-hel --version"));
       },
       RES_HELP_REDEFINED, RES_VERSION_REDEFINED},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Takes back the switches and args of the row before; without it the first --no-help would
    // stay on for all the rows that follow.
    argwright_free();
    c.switch_off();
    EXPECT_EQ(c.help, argwright_check_option(argwright_model, *record("help"),
                                             false, false)
                          .code);
    EXPECT_EQ(c.version, argwright_check_option(
                             argwright_model, *record("version"), false, false)
                             .code);
  }
}

// The check looks at the args as they are at the moment of the call. In a spec the args therefore
// have to stand before the help option, because an option refused earlier is not looked at again.
TEST_F(Registration, ArgsGivenLaterDoesNotAllowEarlierHelp) {
  auto help = record("help");
  EXPECT_EQ(RES_HELP_REDEFINED,
            argwright_check_option(argwright_model, *help, false, false).code);
  argwright_set_args(argwright_model, std::string("--no-help"));
  // The same record that was refused passes now, so the refusal left nothing in it that would
  // block a second try.
  EXPECT_EQ(RES_OK,
            argwright_check_option(argwright_model, *help, false, false).code);
}

TEST(NumericValidity, ConversionAndRange) {
  struct Case {
    const char *value;
    ArgType type;
    bool valid;
  };
  // Integers are read as C constants: 010 is octal, and 08 fails because 8 is no octal digit.
  // Blanks may stand in front but not behind. The range is that of the type itself, so 0xFFFFFFFF,
  // which is 4294967295, does not fit an int. Underflow is not judged here: 1e-400 passes, though
  // it is refused as a default or as a listed value.
  const Case cases[] = {
      {"0x1F", ARG_INT, true},
      {"-0x10", ARG_INT, true},
      {"010", ARG_INT, true},
      {"08", ARG_INT, false},
      {" +12", ARG_INT, true},
      {"12 ", ARG_INT, false},
      {"12ab", ARG_INT, false},
      {"1.5", ARG_INT, false},
      {" ", ARG_INT, false},
      {"2147483647", ARG_INT, true},
      {"-2147483648", ARG_INT, true},
      {"2147483648", ARG_INT, false},
      {"0xFFFFFFFF", ARG_INT, false},
      {"32767", ARG_SHORT, true},
      {"-32768", ARG_SHORT, true},
      {"32768", ARG_SHORT, false},
      {"-32769", ARG_SHORT, false},
      {"9223372036854775807", ARG_LONGLONG, true},
      {"-9223372036854775808", ARG_LONGLONG, true},
      {"9223372036854775808", ARG_LONGLONG, false},
      {"99999999999999999999", ARG_LONG, false},
      {"1.5", ARG_FLOAT, true},
      {"-2e10", ARG_DOUBLE, true},
      {"0x1p4", ARG_DOUBLE, true},
      {"1.5f", ARG_FLOAT, false},
      {"3e38", ARG_FLOAT, true},
      {"1e39", ARG_FLOAT, false},
      {"-1e39", ARG_FLOAT, false},
      {"1e39", ARG_DOUBLE, true},
      {"1e309", ARG_DOUBLE, false},
      {"1e309", ARG_LONGDOUBLE, true},
      {"1e99999", ARG_LONGDOUBLE, false},
      {"1e-400", ARG_DOUBLE, true},
      {"inf", ARG_DOUBLE, false},
      {"-Infinity", ARG_FLOAT, false},
      {"nan", ARG_LONGDOUBLE, false},
      {"NAN", ARG_DOUBLE, false},
      {"anything", ARG_STRING, true},
      {"anything", ARG_ENUM, true},
      {"anything", ARG_NO, true},
      {"anything", ARG_FLAG, true},
  };
  for (const Case &c : cases) {
    // Many rows share a text and differ only in type, such as 1e39, so the trace names both.
    SCOPED_TRACE(std::string(c.value) + " as " +
                 arg_type_info(c.type).constant);
    EXPECT_EQ(c.valid, check_numeric_validity(c.value, c.type));
  }
  // An empty text passes for every type, the numeric ones included. Code that needs a real number
  // has to test for emptiness itself.
  for (const ArgTypeInfo &info : kArgTypes)
    EXPECT_TRUE(check_numeric_validity("", info.type)) << info.constant;
  // The string holds three characters: 1, a NUL byte and 2. The length is given because the
  // constructor would otherwise stop at the NUL. A check that looked only as far as the NUL would
  // see a plain 1 and accept it.
  EXPECT_FALSE(check_numeric_validity(std::string("1\0002", 3), ARG_INT));
  EXPECT_FALSE(check_numeric_validity(std::string("1\0002", 3), ARG_DOUBLE));
}

TEST(NumericValidity, CheckValuesNeedsEveryValue) {
  // With no values there is nothing to refuse, so an empty list passes. An empty value in a list
  // passes too, as in the next line.
  EXPECT_TRUE(check_values(*values_of({}), ARG_INT));
  EXPECT_TRUE(check_values(*values_of({"1", "0x2", ""}), ARG_INT));
  EXPECT_FALSE(check_values(*values_of({"1", "x", "3"}), ARG_INT));
  EXPECT_TRUE(check_values(*values_of({"x y"}), ARG_STRING));
  EXPECT_FALSE(check_values(*values_of({"1e40"}), ARG_FLOAT));
  // The parser refuses an underflowing argument, so it is no value either.
  EXPECT_FALSE(check_values(*values_of({"2", "1e-50"}), ARG_FLOAT));
  // check_numeric_validity accepts this very text as a double, so the refusal comes from the
  // additional test for underflow in check_values.
  EXPECT_FALSE(check_values(*values_of({"1e-400"}), ARG_DOUBLE));
  // The largest float passes when written with these digits, and a zero is not mistaken for an
  // underflow.
  EXPECT_TRUE(check_values(*values_of({"3.40282347e38", "0"}), ARG_FLOAT));
}

// Shows that the numeric checks are really used for a record's default and for its values, each
// with its own code.
TEST_F(Registration, RangeFaultsGiveDefaultAndValueCodes) {
  run_check_cases({
      {"short default out of range",
       [](argwright_option &o) {
         o.arg_type = ARG_SHORT;
         // A short ends at 32767 here, so 40000 is a proper number that doesn't fit.
         o.default_value = "40000";
       },
       false, false, RES_INVALID_DEFAULT},
      {"double value infinite",
       [](argwright_option &o) {
         o.arg_type = ARG_DOUBLE;
         // The C library would read "inf" without complaint, and the check refuses it
         // nevertheless; the valid 1 next to it doesn't help.
         o.accepted_values = values_of({"1", "inf"});
       },
       false, false, RES_INVALID_NUMERIC},
  });
}

// Names that end up in generated C identifiers.
TEST_F(Registration, NamesMustGiveCIdentifiers) {
  // Adding a group or a mode does not look at the name, so even "g+" and "m!" get into the model.
  // They are refused when an option that uses them is checked.
  argwright_add_group(argwright_model, "my group", std::nullopt, 0);
  argwright_add_group(argwright_model, "g+", std::nullopt, 0);
  argwright_add_mode(argwright_model, "m!", std::nullopt);
  struct Case {
    const char *what;
    Mutate setup;
    bool group_option, mode_option;
    const char *offending;  // null: accepted
  };
  // Returns a setup for an enum with the given values. The inner lambda keeps its own copy of the
  // list, since it runs long after this call has ended.
  auto enum_of = [](std::vector<std::string> v) {
    return [v](argwright_option &o) {
      o.arg_type = ARG_ENUM;
      o.accepted_values = values_of(v);
    };
  };
  // What is allowed depends on where the name is used. A blank is fine in a group but not in a
  // long name; enum values may start with a digit or contain signs, but no blank or dot; string
  // values may be anything, even empty.
  const std::vector<Case> cases = {
      {"dash and dot", [](argwright_option &o) { o.long_name = "a-b.c"; },
       false, false, nullptr},
      {"underscore start", [](argwright_option &o) { o.long_name = "_x9"; },
       false, false, nullptr},
      {"blank", [](argwright_option &o) { o.long_name = "foo bar"; }, false,
       false, "foo bar"},
      {"digit first", [](argwright_option &o) { o.long_name = "1st"; }, false,
       false, "1st"},
      {"slash", [](argwright_option &o) { o.long_name = "a/b"; }, false,
       false, "a/b"},
      {"quote", [](argwright_option &o) { o.long_name = "a\"b"; }, false,
       false, "a\"b"},
      {"8-bit letter", [](argwright_option &o) { o.long_name = "caf\xe9"; },
       false, false, "caf\xe9"},
      {"plus in long name", [](argwright_option &o) { o.long_name = "a+b"; },
       false, false, "a+b"},
      {"group with blank",
       [](argwright_option &o) { o.group_name = "my group"; }, true, false,
       nullptr},
      {"group with plus", [](argwright_option &o) { o.group_name = "g+"; },
       true, false, "g+"},
      {"mode with bang", [](argwright_option &o) { o.mode_name = "m!"; },
       false, true, "m!"},
      {"enum signs and digits", enum_of({"-1", "+x", "2", "a_b"}), false,
       false, nullptr},
      {"enum with blank", enum_of({"ok", "a b"}), false, false, "a b"},
      {"enum with dot", enum_of({"1.5"}), false, false, "1.5"},
      {"enum with underscore and sign", enum_of({"_-_+"}), false, false,
       nullptr},
      {"enum empty value", enum_of({""}), false, false, ""},
      {"string values are free",
       [](argwright_option &o) { o.accepted_values = values_of({"a b", ""}); },
       false, false, nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    auto opt = record("opt");
    c.setup(*opt);
    const CheckResult result = argwright_check_option(
        argwright_model, *opt, c.group_option, c.mode_option);
    if (!c.offending) {
      EXPECT_EQ(RES_OK, result.code);
      continue;
    }
    // The message repeats the name as it was written, not a form with its characters replaced, so
    // it can be found in the spec.
    EXPECT_EQ(RES_INVALID_IDENTIFIER, result.code);
    EXPECT_EQ(
        std::string("invalid name for a C identifier: '") + c.offending + "'",
        result.message);
  }
  // The name is three characters long with a NUL in the middle. Read as a C string it would be
  // just "a" and pass, so the check has to go by the full length.
  auto with_nul = record(std::string("a\0b", 3));
  EXPECT_EQ(
      RES_INVALID_IDENTIFIER,
      argwright_check_option(argwright_model, *with_nul, false, false).code);
}

// Bundles the code with the record, which argwright_create_option hands out through a reference,
// so that a row can be written as one expression.
struct Created {
  int code;
  // Null unless the code is RES_OK.
  std::unique_ptr<argwright_option> opt;
};

// Calls argwright_create_option with everything a test doesn't care about filled in: no letter,
// required, no type label, neither multiple nor with an optional argument. The values are moved
// on, so the record ends up owning them.
Created create(const OptText &long_name, const OptText &desc,
               ArgType type = ARG_NO, const OptText &def = std::nullopt,
               const OptText &group = std::nullopt,
               const OptText &mode = std::nullopt,
               std::unique_ptr<AcceptedValues> values = nullptr) {
  Created result;
  result.code =
      argwright_create_option(argwright_model, result.opt, long_name, '-', desc,
                              type, FlagState::Unset, 1, def, group, mode,
                              std::nullopt, std::move(values), 0, 0)
          .code;
  return result;
}

TEST_F(Registration, CreateOptionCodes) {
  struct Case {
    const char *what;
    std::function<Created()> make;
    int expected;
  };
  // The rules are those of a declared option with one difference: the name help is accepted.
  // Options made this way include the automatic help and version, which could not exist otherwise.
  const Case cases[] = {
      {"no long name", [] { return create(std::nullopt, "d"); }, RES_BUG},
      {"empty long name", [] { return create("", "d"); },
       RES_INVALID_IDENTIFIER},
      {"no description", [] { return create("x", std::nullopt); }, RES_BUG},
      {"help is allowed", [] { return create("help", "d"); }, RES_OK},
      {"undefined group",
       [] { return create("x", "d", ARG_NO, std::nullopt, "nope"); },
       RES_GROUP_UNDEFINED},
      {"undefined mode",
       [] { return create("x", "d", ARG_NO, std::nullopt, std::nullopt, "n"); },
       RES_MODE_UNDEFINED},
      {"group and mode",
       [] { return create("x", "d", ARG_NO, std::nullopt, "g", "m"); },
       RES_BUG},
      {"bad default", [] { return create("x", "d", ARG_INT, "zz"); },
       RES_INVALID_DEFAULT},
      {"default not a value",
       [] {
         return create("x", "d", ARG_NO, "c", std::nullopt, std::nullopt,
                       values_of({"a"}));
       },
       RES_INVALID_DEFAULT},
      {"bad value",
       [] {
         return create("x", "d", ARG_INT, std::nullopt, std::nullopt,
                       std::nullopt, values_of({"q"}));
       },
       RES_INVALID_NUMERIC},
      {"bad identifier", [] { return create("x y", "d"); },
       RES_INVALID_IDENTIFIER},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Created made = c.make();
    EXPECT_EQ(c.expected, made.code);
    // The pointer is filled exactly when the code is RES_OK, so a caller may test either of the
    // two.
    EXPECT_EQ(c.expected == RES_OK, made.opt != nullptr);
  }
}

// Sets nearly every argument at once, so that two of them swapped in the long call would show up
// in one of the fields.
TEST_F(Registration, CreateOptionFillsRecord) {
  argwright_set_section(argwright_model, "S", std::nullopt);
  argwright_set_text(argwright_model, std::string("free"));
  std::unique_ptr<argwright_option> opt;
  // Asks for a required option without an argument, yet the group makes it not required and the
  // listed values turn ARG_NO into ARG_STRING, as the expectations below show.
  ASSERT_EQ(RES_OK, argwright_create_option(
                        argwright_model, opt, std::string("full-help"), 'F',
                        std::string("Print all"), ARG_NO, FlagState::Unset, 1,
                        std::string("b"), std::string("g"), std::nullopt,
                        std::string("LBL"), values_of({"a", "b"}), 1, 1)
                        .code);
  EXPECT_EQ('F', opt->short_name);
  EXPECT_EQ("full-help", *opt->long_name);
  EXPECT_EQ("Print all", *opt->description);
  EXPECT_EQ(ARG_STRING, opt->arg_type);
  EXPECT_FALSE(opt->required());
  EXPECT_TRUE(opt->requirement.has_value());
  EXPECT_EQ("group g", opt->group_desc.value_or(""));
  EXPECT_EQ("S", opt->section_name.value_or(""));
  EXPECT_FALSE(opt->section_desc);
  // A created option doesn't take the waiting text, unlike one that goes through
  // argwright_check_option. The text stays for the next option declared in the spec.
  EXPECT_FALSE(opt->text_before);
  EXPECT_EQ("free", argwright_model.current_text.value_or(""));
  EXPECT_EQ("LBL", opt->type_label.value_or(""));
  EXPECT_TRUE(opt->default_value);
  EXPECT_TRUE(opt->multiple);
  EXPECT_TRUE(opt->arg_optional);
  ASSERT_NE(nullptr, opt->accepted_values);
  EXPECT_EQ(2u, opt->accepted_values->size());

  // The counterpart with hardly anything given: '-' becomes 0, and without a group the option
  // stays required.
  Created plain = create("v", "d");
  ASSERT_EQ(RES_OK, plain.code);
  EXPECT_EQ(0, plain.opt->short_name);
  EXPECT_TRUE(plain.opt->required());
  EXPECT_FALSE(plain.opt->default_value);
}

// Builds lists of options by hand and compares everything that check_dependencies prints.
class Dependencies : public Registration {
 protected:
  void add(const std::string &name, const OptText &depends_on, int line) {
    auto opt = record_at(name, line);
    opt->depends_on = depends_on;
    opt->source_file = "deps.awr";
    // Goes directly into the list, without any check, so that faulty dependencies get as far as
    // check_dependencies.
    argwright_model.options.push_back(std::move(opt));
  }
  bool check(std::string &errors) {
    // Capturing has to end before the test goes on, because googletest allows one capture of
    // stderr at a time. That is why the result is kept in a variable and returned last.
    testing::internal::CaptureStderr();
    bool ok = check_dependencies(argwright_model);
    errors = testing::internal::GetCapturedStderr();
    return ok;
  }
};

TEST_F(Dependencies, ValidDependencyIsSilent) {
  add("a", std::nullopt, 1);
  // Depends on an option that comes later in the list. The order of declaration doesn't matter,
  // only that the name exists.
  add("b", std::string("c"), 2);
  add("c", std::string("a"), 3);
  std::string errors;
  EXPECT_TRUE(check(errors));
  EXPECT_EQ("", errors);
}

TEST_F(Dependencies, EveryFaultIsReportedOnce) {
  // The first fault does not end the search: this option and the third one are both reported, in
  // list order, while the valid one between them prints nothing.
  add("self", std::string("self"), 4);
  add("ok", std::nullopt, 5);
  add("lost", std::string("ghost"), 6);
  std::string errors;
  EXPECT_FALSE(check(errors));
  // The note lists the names the option could have meant. It leaves out 'lost' itself, since an
  // option can't depend on itself.
  EXPECT_EQ(
      "deps.awr:4: option depends on itself\n"
      "deps.awr:6: option depends on undefined option\n"
      "deps.awr:6: note: option 'ghost' is not defined; defined options: "
      "'self' and 'ok'\n",
      errors);
}

// What the spec says about an option wins over the general default, whichever way that is set. The
// default only fills in where nothing was said, and afterwards the requirement always has a value.
TEST_F(Registration, RequiredDefaults) {
  struct Case {
    // Three states: unset means the spec said nothing, and true or false is its explicit word.
    std::optional<bool> said;
    bool to_optional;
    bool expected;
  };
  const Case cases[] = {
      {std::nullopt, false, true},
      {std::nullopt, true, false},
      {true, true, true},
      {false, false, false},
  };
  for (const Case &c : cases) {
    argwright_option opt;
    opt.requirement = c.said;
    argwright_model.default_to_optional = c.to_optional;
    set_default_required_prop(argwright_model, opt);
    EXPECT_EQ(c.expected, opt.required())
        << c.said.has_value() << c.to_optional;
    EXPECT_TRUE(opt.requirement.has_value());
  }
  argwright_model.default_to_optional = true;
  argwright_model.options.push_back(record("a"));
  argwright_model.options.push_back(record("b"));
  argwright_model.options.back()->requirement = true;
  // Does the same for all options in the model: a said nothing and becomes optional, while b,
  // marked as required, stays so.
  set_default_required_properties(argwright_model);
  EXPECT_FALSE(argwright_model.options[0]->required());
  EXPECT_TRUE(argwright_model.options[1]->required());
}

TEST_F(Registration, CanonizeVarReplacesDashAndDotOnly) {
  argwright_model.options.push_back(record("dry.run-now"));
  argwright_model.options.push_back(record("plain"));
  // Such a name would not pass the check, so it is put into the list directly. The slash and the
  // blank are left as they are, which shows that only dash and dot are replaced.
  argwright_model.options.push_back(record("a/b c"));
  EXPECT_EQ(0, canonize_vars(argwright_model));
  EXPECT_EQ("dry_run_now", argwright_model.options[0]->arg_var.value_or(""));
  EXPECT_EQ("plain", argwright_model.options[1]->arg_var.value_or(""));
  EXPECT_EQ("a/b c", argwright_model.options[2]->arg_var.value_or(""));
  // The long name stays as it was declared, since it is what users type; the identifier is kept in
  // a field of its own.
  EXPECT_EQ("dry.run-now", *argwright_model.options[0]->long_name);
}

// Built on ModelTest and not on Registration, so no group g or mode m is there and a test has only
// the names it adds itself.
class CanonizeVarsClash : public ModelTest {};

TEST_F(CanonizeVarsClash, NamesGivingTheSameIdentifierAreReported) {
  // This name and a.b both become a_b. An option stands between them, so it isn't enough to
  // compare neighbours, and the report is given at the line of the later one.
  argwright_model.options.push_back(record_at("a-b", 3));
  argwright_model.options.push_back(record_at("other", 4));
  argwright_model.options.push_back(record_at("a.b", 5));
  testing::internal::CaptureStderr();
  EXPECT_EQ(canonize_vars(argwright_model), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "argwright:5: long option 'a.b' gives the same C identifier as "
            "'a-b'\n");
}

// The dash and the blank both become an underscore, so the two counters would have the same name.
// Groups carry no line number here, and the message starts without one.
TEST_F(CanonizeVarsClash, GroupNamesGivingTheSameIdentifierAreReported) {
  argwright_add_group(argwright_model, "x-y", std::nullopt, 0);
  argwright_add_group(argwright_model, "x y", std::nullopt, 0);
  argwright_model.options.push_back(record_at("fine", 1));
  testing::internal::CaptureStderr();
  EXPECT_EQ(canonize_vars(argwright_model), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "argwright: group names 'x y' and 'x-y' give the same C "
            "identifier\n");
  // Empties the model, and the same option passes without the groups. The failure above was
  // therefore about the group names alone.
  argwright_free();
  argwright_model.options.push_back(record_at("fine", 1));
  EXPECT_EQ(canonize_vars(argwright_model), 0);
}

// A group or mode that no option names is never checked with an option,
// yet its counter is still declared in the generated code.
TEST_F(CanonizeVarsClash, UnusedGroupsAndModesMustMakeIdentifiers) {
  // In a row a null group or mode means that none is added. That is different from "", which adds
  // a group with an empty name and has to be refused.
  struct Case {
    const char *group;
    const char *mode;
    const char *expected_error;  // empty: accepted
  } cases[] = {
      {"a*b", nullptr,
       "argwright: invalid group name for a C identifier: 'a*b'\n"},
      {nullptr, "1m", "argwright: invalid mode name for a C identifier: '1m'\n"},
      {"", nullptr, "argwright: invalid group name for a C identifier: ''\n"},
      {"my group-1.x/y", "_m2", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.expected_error);
    // Removes the names of the row before, which would otherwise be reported again in this one.
    argwright_free();
    if (c.group) argwright_add_group(argwright_model, c.group, std::nullopt, 0);
    if (c.mode) argwright_add_mode(argwright_model, c.mode, std::nullopt);
    // An ordinary option that mentions neither the group nor the mode, so an error can only come
    // from looking through the groups and modes themselves.
    argwright_model.options.push_back(record_at("fine", 1));
    testing::internal::CaptureStderr();
    int result = canonize_vars(argwright_model);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expected_error);
    // An expected message that isn't empty goes with a result of 1, and silence with 0. In the
    // accepted row blank, dash, dot and slash are all allowed in a group name, though a slash is
    // refused in a long option name.
    EXPECT_EQ(result, *c.expected_error ? 1 : 0);
  }
}

}  // namespace
