# Helpers of the argwright-doc tests.  Each check reports a FAIL line with
# what differed and counts it; finish ends the test with status 1 when a
# check failed.  The tests get DOC (argwright-doc), TOOL (argwright) and
# FIXTURES from CMake.
set -u
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C

fail() {
  printf 'FAIL %s\n' "$1" >&2
  failures=$((failures + 1))
}

# expect_eq NAME EXPECTED ACTUAL
expect_eq() {
  if [[ "$2" != "$3" ]]; then
    fail "$1"
    diff <(printf '%s\n' "$2") <(printf '%s\n' "$3") | sed 's/^/    /' >&2
  fi
}

# expect_line NAME LINE TEXT: LINE is one whole line of TEXT.
expect_line() {
  grep -qxF -- "$2" <<<"$3" || fail "$1: no line '$2'"
}

# expect_no_text NAME PART TEXT
expect_no_text() {
  if grep -qF -- "$2" <<<"$3"; then fail "$1: holds '$2'"; fi
}

# lint NAME FILE: mandoc -Tlint (style messages too, so also with -W
# warning) and groff -man -ww -z report nothing about the man page.
lint() {
  local report
  report=$(mandoc -Tlint "$2" 2>&1) || fail "$1: mandoc -Tlint status $?"
  expect_eq "$1: mandoc -Tlint" "" "$report"
  report=$(groff -man -ww -z "$2" 2>&1) || fail "$1: groff status $?"
  expect_eq "$1: groff -man -ww -z" "" "$report"
}

# own_requests_only NAME FILE: every line of the man page that roff reads
# as a request is one argwright-doc writes, with the arguments it gives
# it; spec text reaches a request only inside a quoted argument.
own_requests_only() {
  local foreign
  foreign=$(grep -n "^[.']" "$2" | grep -vE \
    -e '^[0-9]+:\.TH "[^"]*" "[^"]*" "[^"]*" "[^"]*"$' \
    -e '^[0-9]+:\.SH (NAME|SYNOPSIS|DESCRIPTION|OPTIONS|VERSION)$' \
    -e '^[0-9]+:\.SS "[^"]*"$' \
    -e '^[0-9]+:\.(nh|PP|TP|IP|br|ad l|ad b)$' \
    -e '^[0-9]+:\.if !c\\\[u([0-9A-F]+)\] \.char \\\[u\1\] <U\+\1>$')
  expect_eq "$1: requests from spec text" "" "$foreign"
}

finish() {
  if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}

# The values of odd.awr, one per line, sorted.
odd_values=$(sort <<'END'
d e
$(id)
`id`
a'b
q"q
back\slash
semi;colon
p|i&pe
*
?
[x]
~home
#hash
!bang
x{a,b}
=eq
x:y
é café
中文
END
)

# name_stays_in_comments SHELL COMMAND...: the script for a package name
# holding a line break and a command after it, sourced by COMMAND... FILE,
# does not run that command.
name_stays_in_comments() {
  local shell=$1
  shift
  printf 'package "n\\ntouch %s/injected #"\noption "a" - "x" optional\n' \
    "$work" >"$work/injection.awr"
  "$DOC" -i "$work/injection.awr" --completion="$shell" \
    -o "$work/injection.$shell" || fail "$shell: write injection.$shell"
  "$@" "$work/injection.$shell" >/dev/null 2>&1
  [[ ! -e $work/injected ]] || fail "$shell ran a command of the program name"
  rm -f "$work/injected"
}

# A directory with files and directories to complete, as the current one.
enter_file_tree() {
  mkdir -p "$work/tree/alps" "$work/tree/alpine dir"
  touch "$work/tree/alpha.txt" "$work/tree/beta"
  cd "$work/tree" || exit 2
}
