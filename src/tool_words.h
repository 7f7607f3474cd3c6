// The words argwright's options are read from: those of the command line
// or of a spec file's args string, before the generated parser sees them.
#ifndef ARGWRIGHT_TOOL_WORDS_H
#define ARGWRIGHT_TOOL_WORDS_H

#include <optional>
#include <string>
#include <vector>

// The words of an args string, after the program name.  Blanks and tabs
// separate words; quotes group them as in a shell: '...' and \"...\" (a
// double quote is written \" in a spec string) hold blanks and the other
// kind of quote, and are removed.  Every other backslash sequence stays in
// the word as it is, since option values are C string texts.  Nothing
// when a quote is not closed.
std::optional<std::vector<std::string>> args_words(const std::string &program,
                                                   const std::string &text);

// An option as its help entry shows it, e.g. "  -i, --input=filename".
struct HelpOption {
  char short_name = 0;  // 0: none
  std::string long_name;
  enum Argument { NONE, REQUIRED, OPTIONAL } argument = NONE;
};

// The options of help entries such as "  -i, --input=filename  ..." or
// "      --no-help  ...", in entry order; other entries name none.
std::vector<HelpOption> options_in_help(const char *const *entries);

// The words (argv[0] first) with "--unnamed-opts", the dictionary
// spelling, and its abbreviations that abbreviate no option of the list
// written "--unamed-opts", with any "=VALUE" kept.  The argument words of
// the options before them and the words after "--" are left alone.
std::vector<std::string> with_unamed_opts_spelling(
    std::vector<std::string> words, const std::vector<HelpOption> &options);

// A char* array over the words for a parser taking argc and argv: it
// points into the words, which must outlive it, and ends with null.
std::vector<char *> argv_of(std::vector<std::string> &words);

#endif
