// The documents argwright-doc writes from a completed option model.
#ifndef ARGWRIGHT_DOC_WRITERS_H
#define ARGWRIGHT_DOC_WRITERS_H

#include <string>

#include "doc/doc_model.h"

// A man page: roff with the man macros.
std::string man_page(const Model &model, const DocSettings &settings);
// The same content as GitHub-flavoured Markdown.
std::string markdown_page(const Model &model, const DocSettings &settings);

// Completion scripts; hidden options are never offered.
std::string bash_completion(const Model &model, const DocSettings &settings);
std::string zsh_completion(const Model &model, const DocSettings &settings);
std::string fish_completion(const Model &model, const DocSettings &settings);

#endif
