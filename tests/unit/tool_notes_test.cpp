// The note after an unknown or ambiguous tool option.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tool_notes.h"

namespace {

// A name is read from an entry that opens with blanks and dashes, and it stops before '=', '[' or
// white space: "--unamed-opts[=STRING]" gives "unamed-opts", and "--no-help" ends at its newline.
// Headings, empty entries and dashes inside free text add nothing. The names keep the order of the
// entries.
TEST(ToolNotes, LongOptionsComeFromTheHelpEntries) {
  const char *entries[] = {
      "  -h, --help          Print help and exit",
      "\nMain options:",
      "",
      "  -i, --input=filename  input file",
      "      --output-dir=path  output directory",
      "  \n  if this option is not specified ...\n",
      "  -u, --unamed-opts[=STRING]  accept options without names",
      "      --no-help\n  wrapped description",
      "some free text --not-an-option",
      nullptr};
  EXPECT_EQ(long_options_in_help(entries),
            (std::vector<std::string>{"help", "input", "output-dir",
                                      "unamed-opts", "no-help"}));
}

TEST(ToolNotes, SuggestionForEachKindOfArgument) {
  // The order shows in the notes, since an ambiguous prefix lists its matches in it: "no-h" begins
  // three of these names, "no-handle" two. Only "input" begins with "in".
  const std::vector<std::string> names = {
      "input", "no-help", "no-handle-help", "no-handle-error", "output-dir"};
  struct Case {
    const char *argument;
    const char *note;  // null: none
  } cases[] = {
      {"--inptu", "did you mean '--input'?"},
      {"--Input=spec.awr", "did you mean '--input'?"},
      {"--no-halp", "did you mean '--no-help'?"},
      {"--no-handle", "did you mean '--no-handle-help' or '--no-handle-error'?"},
      {"--no-h", "did you mean '--no-help', '--no-handle-help' or "
                 "'--no-handle-error'?"},
      {"--input", nullptr},       // known
      {"--in", nullptr},          // a unique abbreviation is fine
      {"--input=x", nullptr},
      {"--frobnicate", nullptr},  // nothing close
      {"--", nullptr},
      {"-i", nullptr},
      {"spec.awr", nullptr},
  };
  for (const Case &c : cases) {
    std::optional<std::string> note = tool_option_suggestion(c.argument, names);
    // The streamed text is evaluated only when the expectation fails, so *note is read only when
    // there is a note.
    if (c.note == nullptr)
      EXPECT_FALSE(note.has_value()) << c.argument << " -> " << *note;
    else
      EXPECT_EQ(note, std::string(c.note)) << c.argument;
  }
}

}  // namespace
