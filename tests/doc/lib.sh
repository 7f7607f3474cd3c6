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

finish() {
  if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}

# A directory with files and directories to complete, as the current one.
enter_file_tree() {
  mkdir -p "$work/tree/alps" "$work/tree/alpine dir"
  touch "$work/tree/alpha.txt" "$work/tree/beta"
  cd "$work/tree" || exit 2
}
