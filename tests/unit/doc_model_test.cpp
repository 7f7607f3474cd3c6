/*
 * Checks the helpers that prepare spec texts and options for documentation: decoding escapes into
 * the printed text, splitting text into paragraphs, and deciding what an option's argument stands
 * for. The inputs are strings and options built by hand, so no spec is parsed and no state passes
 * between the tests.
 */
#include "doc/doc_model.h"

#include <gtest/gtest.h>

// An octal escape takes at most three digits: \0602 is \060, the character 0, followed by a plain
// 2, which gives "A02" after \101. Backslashes that start no known escape stay as they are.
TEST(DocModel, PrintedTexts) {
  struct Case {
    const char *spec;
    const char *printed;
  } cases[] = {
      {"plain", "plain"},
      {"two\\nlines", "two\nlines"},
      {"raw\nbreak", "raw\nbreak"},
      {"tab\\there", "tab\there"},
      {"say \"hi\"", "say \"hi\""},
      {"kept \\\" escape", "kept \" escape"},
      {"back\\\\slash", "back\\slash"},
      {"tail \\", "tail \\"},
      {"octal \\101\\0602", "octal A02"},
      {"hex \\x41z", "hex Az"},
      {"not hex \\xz", "not hex \\xz"},
      {"what?\?!", "what?\?!"},
      {"unknown \\q", "unknown \\q"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(printed_text(c.spec), c.printed) << c.spec;
}

// Lines that are empty or hold only blanks separate paragraphs. Trailing blanks are dropped but
// leading ones stay, whereas first_line strips both ends.
TEST(DocModel, Paragraphs) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(paragraphs(""), std::vector<Lines>{});
  EXPECT_EQ(paragraphs("\n\n"), std::vector<Lines>{});
  EXPECT_EQ(paragraphs("one\ntwo  \n\n\nthree\n"),
            (std::vector<Lines>{{"one", "two"}, {"three"}}));
  EXPECT_EQ(paragraphs("\n  indented\n \t\nnext"),
            (std::vector<Lines>{{"  indented"}, {"next"}}));
  EXPECT_EQ(first_line("\n\n  first  \nsecond"), "first");
  EXPECT_EQ(first_line(""), "");
}

// Accepted values win over a file label, and a name ending in "dir" wins over the label "path".
// "redirect" shows that "dir" inside a word does not count. Options without an argument give
// NOTHING, whatever their name.
TEST(DocModel, ArgumentKinds) {
  struct Case {
    const char *long_name;
    ArgType type;
    const char *label;  // null: the type's own name
    bool values;
    ArgumentKind kind;
  } cases[] = {
      {"input", ARG_STRING, "FILE", false, ArgumentKind::FILES},
      {"input", ARG_STRING, "filename", false, ArgumentKind::FILES},
      {"where", ARG_STRING, "PATH", false, ArgumentKind::FILES},
      {"config-file", ARG_STRING, nullptr, false, ArgumentKind::FILES},
      {"logfile", ARG_STRING, nullptr, false, ArgumentKind::FILES},
      {"into", ARG_STRING, "DIR", false, ArgumentKind::DIRECTORIES},
      {"output-dir", ARG_STRING, "path", false, ArgumentKind::DIRECTORIES},
      {"srcdir", ARG_STRING, nullptr, false, ArgumentKind::DIRECTORIES},
      {"redirect", ARG_STRING, nullptr, false, ArgumentKind::NOTHING},
      {"name", ARG_STRING, "NAME", false, ArgumentKind::NOTHING},
      {"count", ARG_INT, nullptr, false, ArgumentKind::NOTHING},
      {"file-count", ARG_NO, nullptr, false, ArgumentKind::NOTHING},
      {"verbose-file", ARG_FLAG, nullptr, false, ArgumentKind::NOTHING},
      {"format-file", ARG_STRING, "FILE", true, ArgumentKind::VALUES},
  };
  for (const Case &c : cases) {
    argwright_option opt;
    opt.long_name = c.long_name;
    opt.arg_type = c.type;
    if (c.label) opt.type_label = c.label;
    if (c.values) {
      opt.accepted_values = std::make_unique<AcceptedValues>();
      opt.accepted_values->insert("a");
    }
    EXPECT_EQ(argument_kind(opt), c.kind)
        << c.long_name << " " << (c.label ? c.label : "");
  }
}
