// Completion scripts for bash, zsh and fish.  Each offers the long options
// (with "=" for those taking an argument), the short ones and, after an
// option taking an argument, its accepted values, files or directories.
#include <cctype>
#include <sstream>

#include "doc/writers.h"

namespace {

// A word in single quotes: bash and zsh take everything up to the next
// quote literally; fish also reads \' and \\ inside them.
std::string posix_quoted(const std::string &text) {
  // A quote inside the text closes the string, adds an escaped quote and opens the string again:
  // it's becomes 'it'\''s'.
  std::string out = "'";
  for (char c : text)
    out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string fish_quoted(const std::string &text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\'' || c == '\\') out += '\\';
    out += c;
  }
  return out + "'";
}

// A backslash before each of the given characters.
std::string escaped(const std::string &text, const std::string &special) {
  std::string out;
  for (char c : text) {
    if (special.find(c) != std::string::npos) out += '\\';
    out += c;
  }
  return out;
}

// Text for a comment line: control characters (a line break would end the
// comment) become blanks.
std::string comment_text(std::string text) {
  for (char &c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return text;
}

bool control(char c) {
  return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

// Characters no shell reads as anything but themselves; bytes of UTF-8
// sequences are among them.
bool plain(char c, const char *also) {
  return std::isalnum(static_cast<unsigned char>(c)) ||
         static_cast<unsigned char>(c) >= 0x80 ||
         std::string(also).find(c) != std::string::npos;
}

// The control character as $'\ooo', which bash and zsh read as that byte.
std::string ansi_c_quoted(char c) {
  const auto byte = static_cast<unsigned char>(c);
  std::string out = "$'\\";
  out += static_cast<char>('0' + (byte >> 6));
  out += static_cast<char>('0' + ((byte >> 3) & 7));
  out += static_cast<char>('0' + (byte & 7));
  return out + "'";
}

// A word that bash or zsh (also through eval) reads back as the text: a
// backslash before each character that is not plain, control characters
// in $'\ooo'.
std::string shell_word(const std::string &text, const char *also) {
  std::string out;
  for (char c : text) {
    if (control(c)) {
      out += ansi_c_quoted(c);
      continue;
    }
    if (!plain(c, also)) out += '\\';
    out += c;
  }
  return out;
}

// The function names of the bash script hold only identifier characters.
std::string identifier(const std::string &program) {
  // "my-prog" gives "my_prog". The cast matters because std::isalnum is undefined for negative
  // char values, which bytes above 127 can be.
  std::string out;
  for (char c : program)
    out += (std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
  return out;
}

// Callers check short_name first; a zero would put a NUL byte into the script.
std::string short_form(const argwright_option &opt) {
  return std::string("-") + static_cast<char>(opt.short_name);
}

// Dereferences long_name unchecked, which holds because the options come from offered_options, and
// that drops those without a long name.
std::string long_form(const argwright_option &opt) {
  return "--" + *opt.long_name;
}

// The argument may be given as the next word (-i FILE, --input FILE).
bool argument_in_next_word(const argwright_option &opt) {
  // An optional argument must be attached to its option, so a word after such an option is
  // completed as an ordinary word.
  return takes_argument(opt) && !opt.arg_optional;
}

// Only the first line is used and tabs become blanks, so a description stays on one line of the
// zsh or fish script.
std::string summary(const argwright_option &opt) {
  std::string text = first_line(description_text(opt));
  for (char &c : text)
    if (c == '\t') c = ' ';
  return text;
}

// --- bash ---------------------------------------------------------------

// The case pattern of both names of an option: '-i'|'--input'.
std::string bash_pattern(const argwright_option &opt) {
  std::string pattern =
      opt.short_name ? posix_quoted(short_form(opt)) + "|" : "";
  return pattern + posix_quoted(long_form(opt));
}

std::string bash_argument_action(const argwright_option &opt,
                                 const std::string &fn) {
  switch (argument_kind(opt)) {
    case ArgumentKind::VALUES: {
      // Each value as the command line must hold it, ready to be inserted.
      std::string words = fn + "_offer \"$cur\"";
      for (const std::string &value : accepted_values(opt))
        words += " " + posix_quoted(shell_word(value, "-_./:=@%+,"));
      return words;
    }
    case ArgumentKind::FILES:
      return fn + "_files -f";
    case ArgumentKind::DIRECTORIES:
      return fn + "_files -d";
    default:
      return ":";
  }
}

// The helpers carry the program's prefix because completion functions of many programs share one
// shell. They read $cur from the calling _complete function, where it is local, through bash's
// dynamic scoping. IFS is reduced to a newline so that file names with blanks stay single
// candidates.
void write_bash_helpers(std::ostream &out, const std::string &fn) {
  out << "# Adds each word after the first that starts with the first.\n"
      << fn << "_offer()\n{\n"
      << "    local word\n"
      << "    for word in \"${@:2}\"; do\n"
      << "        [[ $word == \"$1\"* ]] && COMPREPLY+=(\"$word\")\n"
      << "    done\n"
      << "}\n\n"
      << "# Files (-f) or directories (-d) starting with $cur, through the\n"
      << "# bash-completion package when it is loaded.\n"
      << fn << "_files()\n{\n"
      << "    if declare -F _filedir >/dev/null; then\n"
      << "        if [[ $1 == -d ]]; then _filedir -d; else _filedir; fi\n"
      << "    else\n"
      << "        compopt -o filenames 2>/dev/null\n"
      << "        local IFS=$'\\n'\n"
      << "        COMPREPLY+=($(compgen \"$1\" -- \"$cur\"))\n"
      << "    fi\n"
      << "}\n\n";
}

void write_bash_option_argument(
    std::ostream &out, const std::string &fn,
    const std::vector<const argwright_option *> &options) {
  // Bash may split words at '='. For --input=fo the words are then --input, = and fo, so the
  // option sits two words back; for a bare --input= the current word is the = itself and cur is
  // emptied. Unsplit, the word is cut at its first =, giving opt=--input and cur=fo. Only when
  // none of these match does the previous word decide.
  out << "    # The option whose argument is being completed, if any: --opt=\n"
      << "    # (split at '=' or not) or an option followed by its argument.\n"
      << "    if [[ $cur == = && $prev == --* ]]; then\n"
      << "        opt=$prev cur=\n"
      << "    elif [[ $prev == = ]] && (( COMP_CWORD > 1 )) &&\n"
      << "         [[ ${COMP_WORDS[COMP_CWORD-2]} == --* ]]; then\n"
      << "        opt=${COMP_WORDS[COMP_CWORD-2]}\n"
      << "    elif [[ $cur == --*=* ]]; then\n"
      << "        opt=${cur%%=*} cur=${cur#*=}\n"
      << "    else\n"
      << "        case $prev in\n";
  // Only options with a mandatory argument are listed, since after the others the next word is not
  // their argument.
  for (const argwright_option *opt : options)
    if (argument_in_next_word(*opt))
      out << "            " << bash_pattern(*opt) << ") opt=$prev ;;\n";
  out << "        esac\n"
      << "    fi\n"
      << "    if [[ -n $opt ]]; then\n"
      << "        case $opt in\n";
  // Options with an optional argument belong here too, because --opt= can have set opt. An option
  // of kind NOTHING gets no branch and so yields no candidates.
  for (const argwright_option *opt : options)
    if (takes_argument(*opt) && argument_kind(*opt) != ArgumentKind::NOTHING)
      out << "            " << bash_pattern(*opt) << ") "
          << bash_argument_action(*opt, fn) << " ;;\n";
  // Returns even without candidates, so that option names or files are not offered where an
  // argument belongs.
  out << "        esac\n"
      << "        return 0\n"
      << "    fi\n";
}

}  // namespace

std::string bash_completion(const Model &model, const DocSettings &settings) {
  const std::string fn = "_" + identifier(settings.program);
  const std::vector<const argwright_option *> options = offered_options(model);
  std::ostringstream out;
  out << "# bash completion for " << comment_text(settings.program)
      << " (written by argwright-doc)\n\n";
  write_bash_helpers(out, fn);
  out << fn << "_complete()\n{\n"
      << "    local cur=${COMP_WORDS[COMP_CWORD]} prev= opt=\n"
      << "    COMPREPLY=()\n"
      << "    (( COMP_CWORD > 0 )) && prev=${COMP_WORDS[COMP_CWORD-1]}\n";
  write_bash_option_argument(out, fn, options);
  out << "    if [[ $cur == -* ]]; then\n"
      << "        " << fn << "_offer \"$cur\"";
  for (const argwright_option *opt : options)
    out << " "
        << posix_quoted(long_form(*opt) + (takes_argument(*opt) ? "=" : ""));
  for (const argwright_option *opt : options)
    if (opt->short_name) out << " " << posix_quoted(short_form(*opt));
  out << "\n"
      << "        if (( ${#COMPREPLY[@]} == 1 )) && [[ ${COMPREPLY[0]} == *= "
         "]]; then\n"
      << "            compopt -o nospace 2>/dev/null\n"
      << "        fi\n";
  if (settings.unnamed)
    out << "    else\n"
        << "        " << fn << "_files -f\n";
  out << "    fi\n"
      << "    return 0\n"
      << "}\n\n"
      << "complete -F " << fn << "_complete "
      << (settings.program[0] == '-' ? "-- " : "")
      << posix_quoted(settings.program) << "\n";
  return out.str();
}

// --- zsh ----------------------------------------------------------------

namespace {

std::string zsh_action(const argwright_option &opt) {
  switch (argument_kind(opt)) {
    case ArgumentKind::VALUES: {
      // _arguments reads the list with eval ("=" starts an expansion).
      std::string list;
      for (const std::string &value : accepted_values(opt))
        list += (list.empty() ? "" : " ") + shell_word(value, "-_./@%+,");
      return "(" + list + ")";
    }
    case ArgumentKind::FILES:
      return "_files";
    case ArgumentKind::DIRECTORIES:
      return "_files -/";
    default:
      return " ";
  }
}

// The options that cannot follow this one: itself (unless it may be given
// several times) and the other members of its group.
std::string zsh_exclusions(
    const argwright_option &opt,
    const std::vector<const argwright_option *> &options) {
  std::string list;
  for (const argwright_option *other : options) {
    const bool same_group =
        opt.group_name && other->group_name == opt.group_name;
    // The option itself is skipped when it may be repeated, and another option is skipped unless
    // it shares the group. With -a/--all and -n/--none in one group, --all gets (-a --all -n
    // --none), or just (-n --none) if it may be repeated.
    if (other == &opt ? opt.multiple : !same_group) continue;
    if (other->short_name)
      list += (list.empty() ? "" : " ") + short_form(*other);
    list += (list.empty() ? "" : " ") + long_form(*other);
  }
  return list.empty() ? "" : "(" + list + ")";
}

std::string zsh_spec(const argwright_option &opt,
                     const std::vector<const argwright_option *> &options) {
  // In zsh's notation "+" and "=" accept the argument attached or as the next word, while "-" and
  // "=-" accept it only attached, as an optional argument requires.
  std::string suffix_short, suffix_long;
  if (takes_argument(opt)) {
    suffix_short = opt.arg_optional ? "-" : "+";
    suffix_long = opt.arg_optional ? "=-" : "=";
  }
  // An unescaped "]" would end the description early, just as an unescaped ":" would end the label
  // below.
  std::string tail = "[" + escaped(summary(opt), "\\[]") + "]";
  if (takes_argument(opt))
    tail += std::string(opt.arg_optional ? "::" : ":") +
            escaped(argument_label(opt), "\\:") + ":" + zsh_action(opt);
  const std::string prefix =
      (opt.multiple ? "*" : "") + zsh_exclusions(opt, options);
  // The braces stay outside the quotes so that zsh expands them into one spec per name, each with
  // the same prefix and tail. An option -i/--input with label FILE and summary Read gives '(-i
  // --input)'{'-i+','--input='}'[Read]:FILE:_files'.
  std::string spec = posix_quoted(prefix);
  if (opt.short_name)
    spec += "{" + posix_quoted(short_form(opt) + suffix_short) + "," +
            posix_quoted(long_form(opt) + suffix_long) + "}";
  else
    spec += posix_quoted(long_form(opt) + suffix_long);
  return spec + posix_quoted(tail);
}

// The #compdef line: compinit splits it at blanks and reads an option
// where a word starts with "-" and a service after "=", so any other name
// is given as a pattern (-P) that matches only it.
std::string compdef_line(const std::string &program) {
  bool simple = program[0] != '-';
  for (char c : program) simple = simple && plain(c, "-_.+");
  if (simple) return "#compdef " + program;
  std::string pattern;
  for (char c : program) {
    if (c == ' ' || c == '\t')
      pattern += "[[:blank:]]";
    else if (control(c))
      pattern += '?';
    else
      pattern += (plain(c, "") ? "" : "\\") + std::string(1, c);
  }
  return "#compdef -P " + pattern;
}

}  // namespace

std::string zsh_completion(const Model &model, const DocSettings &settings) {
  const std::vector<const argwright_option *> options = offered_options(model);
  std::ostringstream out;
  out << compdef_line(settings.program) << "\n\n"
      << "# zsh completion for " << comment_text(settings.program)
      << " (written by argwright-doc)\n\n"
      << "_arguments -s -S";
  for (const argwright_option *opt : options)
    out << " \\\n  " << zsh_spec(*opt, options);
  if (settings.unnamed)
    out << " \\\n  "
        << posix_quoted("*:" + escaped(*settings.unnamed, "\\:") + ":_files");
  out << "\n";
  return out.str();
}

// --- fish ---------------------------------------------------------------

namespace {

// A value as one word of fish's argument list: as it is when fish reads
// all of it as itself, else in quotes.
std::string fish_word(const std::string &value) {
  bool simple = !value.empty();
  for (char c : value)
    simple = simple && (std::isalnum(static_cast<unsigned char>(c)) ||
                        std::string("-_.,/+:=@%").find(c) != std::string::npos);
  return simple ? value : fish_quoted(value);
}

// An option with an optional argument gets no argument flags, so fish does not take the next word
// as its argument.
std::string fish_argument(const argwright_option &opt) {
  if (!takes_argument(opt) || opt.arg_optional) return "";
  switch (argument_kind(opt)) {
    case ArgumentKind::VALUES: {
      std::string words;
      for (const std::string &value : accepted_values(opt))
        words += (words.empty() ? "" : " ") + fish_word(value);
      return " -x -a " + fish_quoted(words);
    }
    // -F brings files back for this option even when the script has switched them off for the
    // whole command with -f.
    case ArgumentKind::FILES:
      return " -r -F";
    case ArgumentKind::DIRECTORIES:
      // The quotes delay the command substitution until completion runs, when the current word is
      // known.
      return " -x -a '(__fish_complete_directories (commandline -ct))'";
    default:
      return " -x";
  }
}

}  // namespace

std::string fish_completion(const Model &model, const DocSettings &settings) {
  const std::string command = "complete -c " + fish_quoted(settings.program);
  std::ostringstream out;
  out << "# fish completion for " << comment_text(settings.program)
      << " (written by argwright-doc)\n\n";
  if (!settings.unnamed) out << command << " -f\n";
  for (const argwright_option *opt : offered_options(model)) {
    out << command;
    if (opt->short_name)
      out << " -s "
          << fish_quoted(std::string(1, static_cast<char>(opt->short_name)));
    out << " -l " << fish_quoted(*opt->long_name) << fish_argument(*opt);
    const std::string text = summary(*opt);
    if (!text.empty()) out << " -d " << fish_quoted(text);
    out << "\n";
  }
  return out.str();
}
