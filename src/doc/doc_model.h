// What the documentation writers read from the completed option model:
// spec texts in the form a generated parser prints them, the options in
// help order with their headings, and what an option's argument is.
#ifndef ARGWRIGHT_DOC_DOC_MODEL_H
#define ARGWRIGHT_DOC_DOC_MODEL_H

#include <string>
#include <vector>

#include "model.h"

struct DocSettings {
  std::string program;  // name shown and completed
  std::string section = "1";
  std::string date;
  bool hidden = false;  // document hidden options too
  OptText unnamed;      // label of the non-option arguments, if accepted
  std::optional<int> usage_status;  // status of a failed parse, if set
};

// What the program's exit status tells, when the status of a failed parse
// was chosen: one sentence per status, in order.
std::vector<std::string> exit_status_lines(int usage_status);

// A spec text as the generated parser prints it: the escapes a C literal
// understands (\n, \t, \\, \", octal, ...) are replaced by what they stand
// for.
std::string printed_text(const std::string &spec_text);

// The printed text cut at empty lines into paragraphs, each a list of
// lines without trailing blanks; empty paragraphs are dropped.
std::vector<std::vector<std::string>> paragraphs(const std::string &printed);

// The first non-empty line of a printed text, without surrounding blanks.
std::string first_line(const std::string &printed);

bool takes_argument(const argwright_option &opt);
// The label of the argument as the help shows it (type label or type name).
std::string argument_label(const argwright_option &opt);
// The accepted values, printed.
std::vector<std::string> accepted_values(const argwright_option &opt);
// The default as the help shows it ("on"/"off" for flags); empty if none.
std::string default_text(const argwright_option &opt);
// The description, printed.
std::string description_text(const argwright_option &opt);

// What a shell may offer for an option's argument: its accepted values;
// else directories or files when the words of its label or long name say
// so ("DIR", "outdir"; "FILE", "filename", "path"), directories winning.
enum class ArgumentKind { NOTHING, VALUES, FILES, DIRECTORIES };
ArgumentKind argument_kind(const argwright_option &opt);

// The options a completion offers: every one that is not hidden.
std::vector<const argwright_option *> offered_options(const Model &model);

// The synopsis: the spec's usage lines, or else one line of option
// fragments for the options outside modes and one per mode (as the long
// usage line lists them), each line's options required first.
struct SynopsisLine {
  std::string text;  // a usage line of the spec, printed
  std::vector<const argwright_option *> options;
  bool with_unnamed = false;
};
std::vector<SynopsisLine> synopsis_lines(const Model &model,
                                         const DocSettings &settings);

// Receives the option list in help order: headings when they change, the
// free texts and the options that are documented.
class DocVisitor {
 public:
  virtual ~DocVisitor() = default;
  virtual void section(const std::string &name, const std::string &desc) = 0;
  virtual void group(const std::string &name, const std::string &desc,
                     bool required) = 0;
  virtual void mode(const std::string &name, const std::string &desc) = 0;
  virtual void text(const std::string &printed) = 0;
  virtual void option(const argwright_option &opt) = 0;
};
void visit_options(const Model &model, const DocSettings &settings,
                   DocVisitor &visitor);

#endif
