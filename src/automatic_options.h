// Completing the option model after the spec file was read: the options a
// generated parser gets without being asked (help, detailed-help,
// full-help, version) and the free text still waiting at the end.
#ifndef ARGWRIGHT_AUTOMATIC_OPTIONS_H
#define ARGWRIGHT_AUTOMATIC_OPTIONS_H

#include "model.h"

// Inserted at the front one after the other, so the list starts with help,
// detailed-help, full-help, version (those that are added).
void add_automatic_options(Model &model, bool no_help, bool no_version,
                           bool strict_hidden);

// Free text given after the last option becomes that option's text_after.
void attach_pending_text(Model &model);

#endif
