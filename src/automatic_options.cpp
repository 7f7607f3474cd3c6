/*
 * Puts extra options in front of those the model already holds, and hands left-over free text to
 * its last option. A candidate is first looked up by name: a long name the spec file defines
 * suppresses it, while a taken short letter costs it only that letter. What remains is built by
 * argwright_create_option and enters the list only if that succeeds.
 */
#include "automatic_options.h"

#include <memory>
#include <optional>
#include <string>

#include "model.h"
#include "names.h"
#include "registration.h"

namespace {

void add_automatic_option(Model &model, const char *long_name, char short_name,
                          const char *description) {
  std::unique_ptr<argwright_option> opt;
  const CheckResult result = argwright_create_option(
      model, opt, std::string(long_name), short_name, std::string(description),
      ARG_NO, FlagState::Unset, 0, std::nullopt, std::nullopt, std::nullopt,
      std::nullopt, nullptr, 0, 0);
  if (result.ok() && opt)
    model.options.insert(model.options.begin(), std::move(opt));
}

// The short letter for an automatic option, '-' for none; nullopt when the
// spec file defines the long name itself.
std::optional<char> automatic_letter(Model &model, const char *long_name,
                                     char letter) {
  // If another option already uses 'V', version is still added, but as --version alone.
  switch (argwright_has_option(model, long_name, letter)) {
    case RES_REQ_LONG_OPTION:
      return std::nullopt;
    case RES_REQ_SHORT_OPTION:
      return '-';
    default:
      return letter;
  }
}

bool option_named(Model &model, const char *long_name) {
  return argwright_has_option(model, long_name, 0) == RES_REQ_LONG_OPTION;
}

}  // namespace

void add_automatic_options(Model &model, bool no_help, bool no_version,
                           bool strict_hidden) {
  // The condition tests whether a letter came back, not its value, so '-' still lets the option be
  // added.
  if (auto letter = automatic_letter(model, "version", 'V');
      letter && !no_version)
    add_automatic_option(model, "version", *letter, "Print version and exit");
  if (!no_help && !strict_hidden && has_hidden_options(model) &&
      !option_named(model, "full-help"))
    add_automatic_option(model, "full-help", '-',
                         "Print help, including hidden options, and exit");
  if (!no_help && has_options_with_details(model, strict_hidden) &&
      !option_named(model, "detailed-help"))
    add_automatic_option(
        model, "detailed-help", '-',
        "Print help, including all details and hidden options, and exit");
  if (auto letter = automatic_letter(model, "help", 'h'); letter && !no_help)
    add_automatic_option(model, "help", *letter, "Print help and exit");
}

// In a model without options the text stays in current_text. Otherwise it is appended to any
// text_after already there and then reset, so a second call adds nothing.
void attach_pending_text(Model &model) {
  OptText &pending = model.current_text;
  if (!pending || model.options.empty()) return;
  OptText &after = model.options.back()->text_after;
  after = after ? *after + *pending : *pending;
  pending.reset();
}
