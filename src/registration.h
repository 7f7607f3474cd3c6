// Operations that fill, validate and complete an option model, each on the
// model it is given.
#ifndef ARGWRIGHT_REGISTRATION_H
#define ARGWRIGHT_REGISTRATION_H

#include <memory>
#include <string>
#include <vector>

#include "model.h"

// Result codes of the model operations (0 is success).
enum ResultCode {
  RES_OK = 0,
  RES_NOT_ENOUGH_MEMORY = 1,
  RES_REQ_LONG_OPTION = 2,
  RES_REQ_SHORT_OPTION = 3,
  RES_BUG = 4,
  RES_GROUP_UNDEFINED = 5,
  RES_INVALID_DEFAULT = 6,
  RES_NOT_FLAG_OPTION = 8,
  RES_FLAG_STATUS = 9,
  RES_GROUP_FOR_NON_GROUP = 10,
  RES_MISSING_GROUP = 11,
  RES_INVALID_NUMERIC = 12,
  RES_ENUM_WITHOUT_VALUES = 13,
  RES_MODE_UNDEFINED = 14,
  RES_MODE_FOR_NON_MODE = 15,
  RES_MISSING_MODE = 16,
  RES_HELP_REDEFINED = 17,
  RES_VERSION_REDEFINED = 18,
  RES_INVALID_IDENTIFIER = 19,
  RES_DUPLICATE_VALUE = 20,
  RES_INVALID_SHORT_OPTION = 21
};

// What a check of an option record found: RES_OK, or the code of the rule
// it broke with the message and the notes that say what is wrong, both
// written by the rule.
struct CheckResult {
  int code = RES_OK;
  std::string message;
  std::vector<std::string> notes;

  bool ok() const { return code == RES_OK; }
};

int argwright_define_package(Model &model, const std::string &text);
int argwright_define_version(Model &model, const std::string &text);
int argwright_define_purpose(Model &model, const std::string &text);
int argwright_define_description(Model &model, const std::string &text);
int argwright_define_usage(Model &model, const std::string &text);
int argwright_define_versiontext(Model &model, const std::string &text);

int argwright_add_group(Model &model, const std::string &name,
                        const OptText &desc, int required);
int argwright_add_mode(Model &model, const std::string &name,
                       const OptText &desc);
void argwright_set_section(Model &model, const std::string &name,
                           const OptText &desc);
void argwright_set_text(Model &model, const OptText &text);
void argwright_set_args(Model &model, const OptText &text);

int argwright_has_option(Model &model, const std::string &long_name,
                         char short_name);
int argwright_has_option(Model &model, const argwright_option &opt);

// A long name that gives a C identifier and can be given on a command line.
bool usable_long_name(const std::string &name);

bool check_numeric_validity(const std::string &value, ArgType type);
// A nonzero floating default too close to zero for its type.
bool default_underflows(const std::string &value, ArgType type);
bool check_values(const AcceptedValues &values, ArgType type);

CheckResult argwright_check_option(Model &model, argwright_option &opt,
                                   bool is_group_option, bool is_mode_option);

// Builds and validates a record in one call; short_name '-' means none.
CheckResult argwright_create_option(
    Model &model, std::unique_ptr<argwright_option> &out,
    const OptText &long_name, char short_name, const OptText &description,
    ArgType type, FlagState flag_state, int required,
    const OptText &default_value, const OptText &group, const OptText &mode,
    const OptText &type_label, std::unique_ptr<AcceptedValues> values,
    int multiple, int arg_optional);

// Appends the record unless its long name or short letter is taken; on
// failure the record stays with the caller.
CheckResult argwright_add_option(Model &model,
                                 std::unique_ptr<argwright_option> &opt);
// Builds a record as argwright_create_option does, then appends it as the
// first form does: the same checks in the same order as a record declared
// in a spec file, whose clash with a registered name is looked up last.
CheckResult argwright_add_option(Model &model, const OptText &long_name,
                                 char short_name, const OptText &description,
                                 ArgType type, FlagState flag_state,
                                 int required, const OptText &default_value,
                                 const OptText &group, const OptText &mode,
                                 const OptText &type_label,
                                 std::unique_ptr<AcceptedValues> values,
                                 int multiple, int arg_optional);

bool check_dependencies(Model &model);
// Reports each required group that no option belongs to.
bool check_required_groups(const Model &model);
// Warns about the defaults of required options.
void warn_unused_defaults(const Model &model);
void set_default_required_prop(const Model &model, argwright_option &opt);
void set_default_required_properties(Model &model);
void canonize_var(argwright_option &opt);
int canonize_vars(Model &model);
// Starts the whole model over, the spec-file reader's state included.
void argwright_free();

#endif
