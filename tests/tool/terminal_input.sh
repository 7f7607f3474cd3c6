#!/bin/sh
# A spec file read from standard input:  terminal_input.sh ARGWRIGHT ARGWRIGHT-DOC
# - when standard input is a terminal (a pty made by script(1)), each tool
#   says once on standard error how to end the input, then reads it;
# - from a pipe or a file it says nothing.
# Exits 77 (skipped) when no pty can be had.
set -u
tool=$1
doc=$2
status=0

fail() {
  echo "FAIL: $*"
  status=1
}

if ! command -v script >/dev/null; then
  echo "SKIP: script (util-linux) is not installed"
  exit 77
fi
if ! script -qec true /dev/null </dev/null >/dev/null 2>&1; then
  echo "SKIP: script cannot open a pseudo-terminal here"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2

printf 'package "p"\nversion "1.0"\noption "alpha" a "first" optional\n' >spec.awr

# on_terminal COMMAND: runs COMMAND with a pty as standard input, typing
# the spec file and Ctrl-D into it; its stdout and stderr go to out and err.
on_terminal() {
  { cat spec.awr; printf '\004'; } |
    timeout 30 script -qec "$1 >'$work/out' 2>'$work/err'" /dev/null >/dev/null
}

# name|command|a line its output holds
while IFS='|' read -r name command line; do
  notice="$name: reading the spec file from standard input (end it with Ctrl-D)"
  on_terminal "$command"
  rc=$?
  [ $rc -eq 0 ] || fail "$name on a terminal: status $rc"
  [ "$(cat err)" = "$notice" ] ||
    fail "$name on a terminal: stderr [$(cat err)], expected [$notice]"
  grep -qxF -- "$line" out || fail "$name on a terminal: no line [$line] in [$(cat out)]"

  for input in pipe file; do
    if [ $input = pipe ]; then
      cat spec.awr | sh -c "$command" >out 2>err
    else
      sh -c "$command" <spec.awr >out 2>err
    fi
    rc=$?
    [ $rc -eq 0 ] || fail "$name from a $input: status $rc"
    [ ! -s err ] || fail "$name from a $input: stderr [$(cat err)]"
    grep -qxF -- "$line" out || fail "$name from a $input: no line [$line]"
  done
done <<END
argwright|'$tool' --show-version|p 1.0
argwright-doc|'$doc' --markdown|# p(1)
END

[ $status -eq 0 ] && echo "all terminal-input checks passed"
exit $status
