// The writers that fill fragment slots in place, and the hooks that keep
// one fragment for all their options.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "generator/c_text.h"
#include "generator/field_helpers.h"
#include "model_fixture.h"
#include "names.h"

namespace {

// Texts with every single byte, next to plain letters and doubled, and
// the sequences the conversions treat specially.
std::vector<std::string> probe_texts() {
  // The escaped question marks keep trigraphs out of the test source itself; at run time the
  // strings hold two plain question marks in a row.
  std::vector<std::string> texts = {"",        "plain",   "?\?/",  "a?\?=b",
                                    "*/",      "/*",      "a\\qb", "\\",
                                    "x\ny\rz", "a-b.c/d", "+1",   "-x y",
                                    "\"q\"",   "p\\\"q"};
  // Zero is left out, and the counter is an int because a char could not reach 256 to end the
  // loop. With the 14 fixed texts this makes 14 + 2 * 255 = 524 probes.
  for (int byte = 1; byte < 256; ++byte) {
    const std::string c(1, static_cast<char>(byte));
    texts.push_back("a" + c + "b");
    texts.push_back(c + c);
  }
  return texts;
}

// Pairs an in-place writer with the text it must leave. The expectation also receives the old slot
// content, so one table serves writers that append and writers that replace.
struct Writer {
  const char *name;
  // Writes text into the slot the way the hooks do.
  std::function<void(std::string &, const std::string &)> write;
  // What the slot must hold afterwards, given what it held before.
  std::function<std::string(const std::string &, const std::string &)> expected;
};

TEST(SlotWriters, GiveWhatTheConversionsGive) {
  using namespace field_helpers;
  const auto appended = [](std::string (*convert)(const std::string &)) {
    return [convert](const std::string &before, const std::string &text) {
      return before + convert(text);
    };
  };
  const auto assigned = [](std::string (*convert)(const std::string &)) {
    return [convert](const std::string &, const std::string &text) {
      return convert(text);
    };
  };
  const std::vector<Writer> writers = {
      {"append_literal_body", append_literal_body, appended(c_literal_body)},
      {"assign_literal_body", assign_literal_body, assigned(c_literal_body)},
      {"assign_comment_body", assign_comment_body, assigned(c_comment_body)},
      {"append_canonized", append_canonized, appended(canonize_group_name)},
      {"assign_canonized", assign_canonized, assigned(canonize_group_name)},
      {"append_enum_name", append_enum_name, appended(canonize_enum)},
  };
  for (const Writer &writer : writers) {
    SCOPED_TRACE(writer.name);
    for (const std::string &text : probe_texts()) {
      SCOPED_TRACE(text);
      // The slot still holds the previous option's text.
      std::string slot = "stale text of a previous option";
      const std::string expected = writer.expected(slot, text);
      writer.write(slot, text);
      EXPECT_EQ(slot, expected);
    }
  }
}

TEST(SlotWriters, NumericConstantsAndNumbers) {
  using field_helpers::assign_numeric_constant;
  struct Case {
    const char *text;
    ArgType type;
    const char *expected;
  };
  const Case cases[] = {
      {"", ARG_INT, "0"},
      {"", ARG_LONGLONG, "0"},
      {"12", ARG_INT, "12"},
      {"1.5", ARG_LONGDOUBLE, "1.5L"},
      {"7", ARG_LONGLONG, "7LL"},
      {"-9223372036854775807", ARG_LONGLONG, "-9223372036854775807LL"},
      {"-9223372036854775808", ARG_LONGLONG, "(-9223372036854775807LL - 1)"},
      {"-9223372036854775808", ARG_LONG, "(-9223372036854775807 - 1)"},
      {" -9223372036854775808", ARG_LONG, "(-9223372036854775807 - 1)"},
      // Floating defaults as C reads them: decimal after a leading zero,
      // of any size, and hexadecimal fractions with their exponent.
      {"-9223372036854775808", ARG_DOUBLE, "-9223372036854775808.0"},
      {"99999999999999999999999", ARG_FLOAT, "99999999999999999999999.0f"},
      {"-9223372036854775808", ARG_LONGDOUBLE, "-9223372036854775808.0L"},
      {"010", ARG_DOUBLE, "010.0"},
      {" -010", ARG_LONGDOUBLE, " -010.0L"},
      {"0x1.8", ARG_DOUBLE, "0x1.8p0"},
      {"0x10000000000000000", ARG_DOUBLE, "0x10000000000000000p0"},
      {"0x10", ARG_DOUBLE, "0x10"},
      {"0x1p3", ARG_LONGDOUBLE, "0x1p3L"},
      {"10", ARG_DOUBLE, "10"},
      // A float constant is read as strtof reads the text; it needs a
      // floating constant for its suffix.
      {"0", ARG_FLOAT, "0.0f"},
      {"3.40282347e38", ARG_FLOAT, "3.40282347e38f"},
      {"0x10", ARG_FLOAT, "0x10p0f"},
      {"-0x1.8", ARG_FLOAT, "-0x1.8p0f"},
      {"0x1p-149", ARG_FLOAT, "0x1p-149f"},
      {"5.", ARG_FLOAT, "5.f"},
      {"010e1", ARG_DOUBLE, "010e1"},
      {"5.", ARG_LONGDOUBLE, "5.L"},
      {"123456789012345678", ARG_DOUBLE, "123456789012345678"},
      {"010", ARG_INT, "010"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    std::string slot = "stale";
    assign_numeric_constant(slot, c.text, c.type);
    EXPECT_EQ(slot, c.expected);
  }

  std::string digits = "[";
  field_helpers::append_number(digits, 0);
  digits += ',';
  field_helpers::append_number(digits, 10004);
  digits += ',';
  field_helpers::append_number(digits, LLONG_MIN);
  EXPECT_EQ(digits, "[0,10004,-9223372036854775808");
}

// Options that fill many slots and options that fill few, so that a slot
// one option leaves unset would show the previous option's text.
void add_kind(const std::string &kind) {
  if (kind == "list") {
    argwright_option &opt = make_multiple(
        add_option("list", 's', ARG_STRING, "a list, \"quoted\" */"));
    opt.group_name = "g";
    opt.default_value = "a\"b";
    opt.multiple_min = "1";
    opt.multiple_max = "3";
    opt.mode_name = "m";
  } else if (kind == "big") {
    argwright_option &opt = add_option("big-one", '\'', ARG_LONGLONG);
    opt.default_value = "-9223372036854775808";
    opt.requirement = true;
  } else if (kind == "level") {
    argwright_option &opt = add_option("level", 'l', ARG_ENUM, "which");
    set_values(opt, {"low", "-x"});
    opt.default_value = "-x";
    opt.depends_on = "big-one";
  } else if (kind == "on") {
    argwright_option &opt = add_option("on", 0, ARG_FLAG, "");
    opt.flag_state = FlagState::On;
  } else if (kind == "plain") {
    add_option("plain.name", 0, ARG_NO, "nothing ?\?/ more");
  } else {
    argwright_option &opt = add_option("count", 'c', ARG_INT);
    opt.arg_optional = true;
  }
}

std::string hook_text(CreatorHook hook, const std::vector<std::string> &kinds) {
  // Emptying the model first makes each call independent of earlier ones. The options are added
  // before the generator is built, and the text is returned as a string of its own, so it outlives
  // the temporary generator.
  argwright_free();
  for (const std::string &kind : kinds) add_kind(kind);
  return hook_output(*make_creator(), hook, 2);
}

// The fixture's TearDown matters here, since hook_text leaves its last options in the model.
class HookSlots : public ModelTest {};

TEST_F(HookSlots, EachOptionWritesWhatItWritesAlone) {
  const std::vector<std::string> kinds = {"list", "big",   "level",
                                          "on",   "plain", "count"};
  const struct {
    const char *name;
    CreatorHook hook;
  } hooks[] = {
      {"option_arg", &CmdlineParserCreator::generate_option_arg},
      {"option_given", &CmdlineParserCreator::generate_option_given},
      {"clear_arg", &CmdlineParserCreator::generate_clear_arg},
      {"given_init", &CmdlineParserCreator::generate_given_init},
      {"free", &CmdlineParserCreator::generate_free},
      {"file_save_loop", &CmdlineParserCreator::generate_file_save_loop},
      {"long_option_struct",
       &CmdlineParserCreator::generate_long_option_struct},
      {"handle_option", &CmdlineParserCreator::generate_handle_option},
      {"handle_required", &CmdlineParserCreator::generate_handle_required},
      {"handle_dependencies",
       &CmdlineParserCreator::generate_handle_dependencies},
      {"list_def", &CmdlineParserCreator::generate_list_def},
      {"multiple_fill_array",
       &CmdlineParserCreator::generate_multiple_fill_array},
      {"list_free", &CmdlineParserCreator::generate_list_free},
  };
  // The one thing an option takes from those before it: the options
  // without a short letter are numbered in the long options table.
  auto long_only = [](const std::string &kind) {
    return kind == "on" || kind == "plain";
  };
  for (const auto &hook : hooks) {
    SCOPED_TRACE(hook.name);
    for (const std::string &first : kinds)
      for (const std::string &second : kinds) {
        SCOPED_TRACE(first + " then " + second);
        std::string second_alone = hook_text(hook.hook, {second});
        if (hook.hook == &CmdlineParserCreator::generate_long_option_struct &&
            long_only(first) && long_only(second))
          second_alone.replace(second_alone.find("256"), 3, "257");
        EXPECT_EQ(hook_text(hook.hook, {first, second}),
                  hook_text(hook.hook, {first}) + second_alone);
      }
  }
}

}  // namespace
