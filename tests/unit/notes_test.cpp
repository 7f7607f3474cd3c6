// The notes after a refused default: what the value is not, by type.
#include <gtest/gtest.h>

#include <string>

#include "spec_test_util.h"

namespace {

// Checks the exact text of the reports for refused declarations: an error line, usually followed
// by notes that say what is wrong with the value or which word to drop. Each case is a small spec
// read by parse_spec under the name t.awr, and the collected errors are compared as a whole, so a
// missing or additional line fails too. The declaration under test stands on the second line,
// which is the line the messages must name.
TEST(ResultNotes, NumericDefaultsAreMalformedOrOutOfRange) {
  // A malformed text is quoted in the note; a number that is out of range is not. The limits are
  // tested closely where that is possible: 2147483648 is one more than a 32-bit int holds, and
  // -32769 is one less than a 16-bit short holds. For floats there are two ways to miss the range,
  // too large (1e39) and so small that the value would be lost (1e-50). inf and nan count as
  // malformed.
  struct Case {
    const char *type, *value, *problem;
  } cases[] = {
      {"int", "once", "'once' is not a valid int"},
      {"int", "1.5", "'1.5' is not a valid int"},
      {"int", "0x", "'0x' is not a valid int"},
      {"int", "2147483648", "2147483648 does not fit in an int"},
      {"short", "-32769", "-32769 does not fit in a short"},
      {"long", "99999999999999999999",
       "99999999999999999999 does not fit in a long"},
      {"longlong", "-99999999999999999999",
       "-99999999999999999999 does not fit in a longlong"},
      {"float", "abc", "'abc' is not a valid float"},
      {"float", "1e39", "1e39 does not fit in a float"},
      {"double", "1e400", "1e400 does not fit in a double"},
      {"double", "inf", "'inf' is not a valid double"},
      {"double", "nan", "'nan' is not a valid double"},
      {"longdouble", "1e99999", "1e99999 does not fit in a longdouble"},
      {"float", "1e-50", "1e-50 is too close to zero for a float"},
      {"double", "-1e-400", "-1e-400 is too close to zero for a double"},
  };
  for (const Case &c : cases) {
    std::string spec = std::string("\noption \"n\" - \"d\" ") + c.type +
                       " default=\"" + c.value + "\" optional";
    ParseRun run = parse_spec(spec, "t.awr");
    EXPECT_EQ(run.errors, std::string("t.awr:2: invalid default value\n") +
                              "t.awr:2: note: option 'n', default: " +
                              c.problem + "\n")
        << spec;
  }
}

// Values are judged in the order they are written and the report stops at the first bad one: in
// the last case 1e-50 is named, although 1e39 is refused as well. The good value 1 in the first
// case must not be mentioned.
TEST(ResultNotes, RefusedValuesNameTheFirstBadOne) {
  struct Case {
    const char *decl, *note;
  } cases[] = {
      {"int values=\"1\",\"x\"", "'x' is not a valid int"},
      {"float values=\"1\",\"1e39\"", "1e39 does not fit in a float"},
      {"float values=\"1e-50\",\"1e39\"",
       "1e-50 is too close to zero for a float"},
  };
  for (const Case &c : cases) {
    ParseRun run = parse_spec(
        std::string("\noption \"n\" - \"d\" ") + c.decl + " optional", "t.awr");
    EXPECT_EQ(run.errors, std::string("t.awr:2: invalid numeric value\n") +
                              "t.awr:2: note: option 'n', values: " + c.note +
                              "\n")
        << c.decl;
  }
}

// These values lie just inside the rules. 0x7fffffff is 2147483647, the largest 32-bit int; 0e-999
// is exactly zero, so its tiny exponent does not make it too close to zero; an empty default is
// allowed for an int; and a default without a type is fine if it is one of the listed values.
TEST(ResultNotes, AcceptedDefaultsGetNoNote) {
  for (const char *decl : {"int default=\"0x7fffffff\"",
                           "float default=\"1e-30\"",
                           "double default=\"0e-999\"",
                           "int default=\"\"",
                           "values=\"a\",\"b\" default=\"b\""}) {
    ParseRun run =
        parse_spec(std::string("option \"n\" - \"d\" ") + decl, "t.awr");
    EXPECT_EQ(run.result, 0) << decl;
    EXPECT_EQ(run.errors, "") << decl;
  }
}

}  // namespace

namespace {

// The whole report of one refused declaration.
std::string refused(const std::string &decl) {
  return parse_spec("package \"p\"\n" + decl, "t.awr").errors;
}

// The error line shared by every flag case; only the notes after it differ.
const char *const kNotFlag =
    "t.awr:2: invalid specification for this kind of option\n";

// The notes use one fixed word for each setting, whatever the spec wrote: no is reported as
// 'optional' and yes as 'required'. Where a flag has two faults, the notes come one after the
// other below a single error line.
TEST(ResultNotes, FlagsNameThePropertyTheyCannotHave) {
  struct Case {
    const char *decl;
    const char *notes;
  } cases[] = {
      {"option \"f\" - \"d\" flag on optional",
       "flags are never required; drop 'optional'\n"},
      {"option \"f\" - \"d\" flag on no",
       "flags are never required; drop 'optional'\n"},
      {"option \"f\" - \"d\" flag on required",
       "flags are never required; drop 'required'\n"},
      {"option \"f\" - \"d\" flag off default=\"1\"",
       "a flag cannot have 'default='; 'flag on' or 'flag off' gives its "
       "initial state\n"},
      {"option \"f\" - \"d\" flag off multiple(2)",
       "a flag cannot be 'multiple'; an option without a type that is "
       "'multiple' counts how often it is given\n"},
      {"option \"f\" - \"d\" flag off argoptional",
       "a flag takes no argument; drop 'argoptional'\n"},
      {"option \"f\" - \"d\" flag off typestr=\"X\"",
       "a flag takes no argument; drop 'typestr='\n"},
      {"option \"f\" - \"d\" values=\"a\" flag off",
       "a flag takes no argument; drop 'values=', or give the option a type "
       "instead of 'flag'\n"},
      // Each property the flag cannot have gets its note.
      {"option \"f\" - \"d\" flag off argoptional yes",
       "a flag takes no argument; drop 'argoptional'\n"
       "t.awr:2: note: flags are never required; drop 'required'\n"},
      // The state words without the flag.
      {"option \"f\" - \"d\" string on",
       "'on' and 'off' give the state of a flag; write 'flag on' or 'flag "
       "off', or drop them\n"},
      {"option \"f\" - \"d\" off",
       "'on' and 'off' give the state of a flag; write 'flag on' or 'flag "
       "off', or drop them\n"},
      // A group member is never a flag, whatever else it has.
      {"defgroup \"g\" groupoption \"f\" - \"d\" group=\"g\" flag off",
       "a group member cannot be a flag; without a type it is given or not\n"},
  };
  // The prefix of the first note is added here, so a row with a second note has to write out that
  // note's prefix itself.
  for (const Case &c : cases)
    EXPECT_EQ(refused(c.decl), kNotFlag + std::string("t.awr:2: note: ") +
                                   c.notes)
        << c.decl;
  // A flag without a state is a different error, so this case cannot share the common first line.
  EXPECT_EQ(refused("option \"f\" - \"d\" flag"),
            "t.awr:2: you must specify the default flag status\n"
            "t.awr:2: note: write 'flag on' or 'flag off'\n");
}

// The note about leading dashes appears only if dropping them would leave a usable name. --loud
// would become loud, but -- leaves nothing, --9 would begin with a digit and --a=b still contains
// an equals sign, so those three get the error alone. In the groupoption case the group is not
// declared, yet the letter is the only thing reported.
TEST(ResultNotes, LettersAndLongNamesAnOptionCannotBeGivenWith) {
  struct Case {
    const char *decl;
    const char *errors;
  } cases[] = {
      {"option \"ask\" ? \"d\" flag off",
       "t.awr:2: invalid short option '?'\n"
       "t.awr:2: note: getopt_long reports every unknown option as '?', so "
       "the option would be taken for each of them; choose another letter\n"},
      {"groupoption \"ask\" ? \"d\" group=\"none\"",
       "t.awr:2: invalid short option '?'\n"
       "t.awr:2: note: getopt_long reports every unknown option as '?', so "
       "the option would be taken for each of them; choose another letter\n"},
      {"option \"--loud\" - \"d\"",
       "t.awr:2: invalid name for a C identifier: '--loud'\n"
       "t.awr:2: note: write the name without the leading dashes\n"},
      {"option \"-dry-run\" - \"d\"",
       "t.awr:2: invalid name for a C identifier: '-dry-run'\n"
       "t.awr:2: note: write the name without the leading dashes\n"},
      {"option \"--\" - \"d\"",
       "t.awr:2: invalid name for a C identifier: '--'\n"},
      {"option \"--9\" - \"d\"",
       "t.awr:2: invalid name for a C identifier: '--9'\n"},
      {"option \"--a=b\" - \"d\"",
       "t.awr:2: invalid name for a C identifier: '--a=b'\n"},
      // Dashes inside or at the end are no problem.
      {"option \"dry-run\" - \"d\" option \"last-\" - \"d\"", ""},
      {"option \"Q\" Q \"d\" option \"nine\" 9 \"d\"", ""},
  };
  // The last two rows are accepted, so their expected text is empty; they guard against refusing
  // dashes inside or at the end of a name, and capital letters or digits as short options.
  for (const Case &c : cases) EXPECT_EQ(refused(c.decl), c.errors) << c.decl;
}

}  // namespace
