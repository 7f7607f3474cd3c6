/*
 * Exercises the template engine: a Template is built from text, names are bound to variables or
 * hooks, and generate writes the result at a given indentation. Bindings refer to the caller's
 * variables, so a test can change a variable and render the same template again. Those variables
 * must therefore outlive the template's use.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "skels/engine.h"

namespace {

using skels::generate_string;
using skels::Template;

std::string rendered(const Template &t, unsigned indent) {
  std::ostringstream out;
  t.generate(out, indent);
  return out.str();
}

// Indentation is written after a newline, never before the first line, and not after a final
// newline. A blank line in the middle does receive it.
TEST(GenerateString, IndentationRule) {
  struct Case {
    const char *text;
    unsigned indent;
    const char *expected;
  } cases[] = {
      {"a\nb\n", 4, "a\n    b\n"},
      {"a\nb", 2, "a\n  b"},
      {"a\n\nb", 2, "a\n  \n  b"},
      {"a\nb\n", 0, "a\nb\n"},
      {"plain", 8, "plain"},
      {"", 3, ""},
  };
  for (const Case &c : cases) {
    std::ostringstream out;
    generate_string(c.text, out, c.indent);
    EXPECT_EQ(out.str(), c.expected) << c.text;
  }
}

// Unlike generate_string, template text is indented after its last newline too, ready for whatever
// follows.
TEST(Template, LiteralNewlinesTakeTheIndentation) {
  Template t("first\nsecond\n");
  EXPECT_EQ(rendered(t, 2), "first\n  second\n  ");
  EXPECT_EQ(rendered(t, 0), "first\nsecond\n");
}

// The slot's column adds to the indentation: 4 + 2 puts 6 blanks before "y;".
TEST(Template, SlotAtLineStartTakesItsColumn) {
  std::string body = "x;\ny;";
  Template t("{\n    $body$\n}");
  t.text("body", &body);
  EXPECT_EQ(rendered(t, 0), "{\n    x;\n    y;\n}");
  EXPECT_EQ(rendered(t, 2), "{\n      x;\n      y;\n  }");
}

TEST(Template, SlotAfterTextGetsOnlyTheFragmentIndentation) {
  std::string body = "x\ny";
  Template t("a $body$");
  t.text("body", &body);
  EXPECT_EQ(rendered(t, 3), "a x\n   y");
}

// The hook receives 6, the indentation 4 plus the slot's column 2. A non-empty slot text replaces
// the hook's output.
TEST(Template, HookRunsWhenItsSlotIsEmpty) {
  std::string slot;
  unsigned seen = 99;
  Template t("a\n  $h$\nb");
  t.hook("h", &slot, [&seen](std::ostream &out, unsigned indent) {
    seen = indent;
    out << "H";
  });
  EXPECT_EQ(rendered(t, 4), "a\n      H\n    b");
  EXPECT_EQ(seen, 6u);
  slot = "T";
  EXPECT_EQ(rendered(t, 0), "a\n  T\nb");
}

TEST(Template, Conditions) {
  bool on = true;
  std::string kind = "ARG_FLAG";
  std::string empty;
  Template t(
      "$if on$yes$else$no$endif$"
      "|$if !on$neg$endif$"
      "|$if kind == \"ARG_FLAG\"$flag$endif$"
      "|$if kind != \"ARG_FLAG\"$other$else$same$endif$"
      "|$if empty$full$else$empty$endif$");
  t.flag("on", &on).text("kind", &kind).text("empty", &empty);
  EXPECT_EQ(rendered(t, 0), "yes||flag|same|empty");
  on = false;
  kind = "ARG_INT";
  EXPECT_EQ(rendered(t, 0), "no|neg||other|empty");
}

// The blanks before such a directive and the newline after it disappear with it.
TEST(Template, DirectiveAloneOnItsLineVanishes) {
  bool on = true;
  Template t("a\n  $if on$\n  b\n  $else$\n  c\n  $endif$\nd");
  t.flag("on", &on);
  EXPECT_EQ(rendered(t, 0), "a\n  b\nd");
  on = false;
  EXPECT_EQ(rendered(t, 0), "a\n  c\nd");
}

// An $else$ belongs to the innermost open $if$, and $$ writes one dollar.
TEST(Template, NestedConditionsAndDollar) {
  bool a = true, b = false;
  Template t("$if a$A$if b$B$else$nb$endif$$endif$ $$x");
  t.flag("a", &a).flag("b", &b);
  EXPECT_EQ(rendered(t, 0), "Anb $x");
}

// The hook changes the variable before $late$ is reached, so the new value shows.
TEST(Template, SlotsAreReadWhenReached) {
  std::string late = "old";
  std::string slot;
  Template t("$h$ $late$");
  t.hook("h", &slot, [&late](std::ostream &, unsigned) { late = "new"; });
  t.text("late", &late);
  EXPECT_EQ(rendered(t, 0), " new");
}

// Construction accepts the unknown name; only rendering throws.
TEST(Template, UnboundNameIsAnError) {
  Template t("$nothing$");
  EXPECT_THROW(rendered(t, 0), std::logic_error);
}

}  // namespace
