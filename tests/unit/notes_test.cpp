// The notes after a refused default: what the value is not, by type.
#include <gtest/gtest.h>

#include <string>

#include "spec_test_util.h"

namespace {

TEST(ResultNotes, NumericDefaultsAreMalformedOrOutOfRange) {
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
