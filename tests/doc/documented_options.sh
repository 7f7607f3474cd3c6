#!/usr/bin/env bash
# argwright's options that change what argwright-doc documents, given on
# argwright-doc's command line: each gives the page that the same words in
# the spec's args string give, and the args string wins over them.
source "$(dirname "$0")/lib.sh"

spec='package "p"
version "1.0"
option "name" n "a name" string'
printf '%s\n' "$spec" >"$work/plain.awr"

# words|a line of the Markdown page they give (empty: no visible change)
while IFS='|' read -r words line; do
  printf 'args "%s"\n%s\n' "$words" "$spec" >"$work/args.awr"
  read -ra given <<<"$words"
  from_command_line=$("$DOC" -i "$work/plain.awr" --markdown "${given[@]}" 2>&1) ||
    fail "$words: status $?"
  from_args=$("$DOC" -i "$work/args.awr" --markdown 2>&1)
  expect_eq "$words: as in the args string" "$from_args" "$from_command_line"
  [[ -z $line ]] || expect_line "$words" "$line" "$from_command_line"
done <<'END'
--unamed-opts|p -nSTRING|--name=STRING [-h|--help] [-V|--version] [FILES]...
--unamed-opts=NAMES|p -nSTRING|--name=STRING [-h|--help] [-V|--version] [NAMES]...
--unnamed-opts=NAMES|p -nSTRING|--name=STRING [-h|--help] [-V|--version] [NAMES]...
--default-optional|p [-h|--help] [-V|--version] [-nSTRING|--name=STRING]
--show-required|
--show-required=(needed)|
--long-help|
--set-package=other|# other(1)
--set-version=2.5|p 2.5
--usage-status=2|2 when the command line, a configuration file or a string that the program parses holds a mistake in its options.
--set-package=q --set-version=3 --default-optional --unnamed-opts|q [-h|--help] [-V|--version] [-nSTRING|--name=STRING] [FILES]...
END

# The command line's words reach the page only where args does not set
# the option.
printf 'args "--set-package=from-args"\n%s\n' "$spec" >"$work/args.awr"
page=$("$DOC" -i "$work/args.awr" --markdown --set-package=from-cli --set-version=7)
expect_line "args wins" "# from-args(1)" "$page"
expect_line "the version from the command line" "from-args 7" "$page"

# Without --usage-status the page has no exit status section.
expect_no_text "no status" "## Exit status" "$("$DOC" -i "$work/plain.awr" --markdown)"
man=$("$DOC" -i "$work/plain.awr" --man --usage-status=64 --date=2000-01-01)
expect_line "man page status" ".SH EXIT STATUS" "$man"
expect_line "man page status" "64 when the command line, a configuration file or a string that the program" "$man"
expect_no_text "no status" "EXIT STATUS" "$("$DOC" -i "$work/plain.awr" --man)"

# Each writer takes them: the man page and the completion scripts too.
for format in --man --completion=bash --completion=fish; do
  expect_eq "$format" \
    "$(printf 'args "--unamed-opts=NAMES --set-package=other"\n%s\n' "$spec" |
      "$DOC" "$format" --date=2000-01-01)" \
    "$("$DOC" -i "$work/plain.awr" "$format" --date=2000-01-01 \
      --unnamed-opts=NAMES --set-package=other)"
done
finish
