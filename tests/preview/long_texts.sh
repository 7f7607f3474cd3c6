#!/bin/sh
# Texts longer than C guarantees for one string literal (4095 characters):
# a long purpose, description, usage line (300 options with --long-help),
# details, hidden option description, free text, accepted value and
# default.  The generated parser must compile as C99 with -pedantic and
# warnings as errors, print what the help previews print, and accept the
# long value;
# once with the package in the spec file and once with the package and
# version from the build (the usage line is then joined at run time).
# Usage: long_texts.sh TOOL CC DRIVER WORK_DIR
set -eu
tool=$1 cc=$2 driver=$3 work=$4

rm -rf "$work"
mkdir -p "$work"
cd "$work"

# words PREFIX COUNT: "PREFIX0 PREFIX1 ..." on one line
words() {
  P=$1 N=$2 awk 'BEGIN {
    for (i = 0; i < ENVIRON["N"]; i++)
      printf "%s%s%d", (i ? " " : ""), ENVIRON["P"], i
  }'
}

long_value=$(awk 'BEGIN { for (i = 0; i < 4200; i++) printf "v" }')
{
  echo "purpose \"$(words 'p\t\101-' 500)\""
  echo "description \"$(words 'd\"q\"\u00e9' 500)\""
  echo "section \"Options\" sectiondesc=\"$(words 's' 900)\""
  i=0
  while [ $i -lt 300 ]; do
    echo "option \"option-number-$i\" - \"option $i\" int optional"
    i=$((i + 1))
  done
  echo "option \"deep\" - \"with details\" optional details=\"$(words 'x??!' 800)\""
  echo "option \"secret\" - \"$(words 'h' 900)\" hidden optional"
  echo "text \"$(words 't' 900)\""
  echo "option \"choice\" - \"one of two\" string optional values=\"short\",\"$long_value\""
  echo "option \"fallback\" - \"long default\" string optional default=\"$long_value\""
} > body.awr
{ echo 'package "lp"'; echo 'version "1.0"'; cat body.awr; } > spec.awr

status=0
fail() {
  printf "%s\n" "FAIL: $*"
  status=1
}

# check NAME SPEC PREVIEW_ARGS CFLAGS: generate, compile, compare
check() {
  name=$1 spec=$2 preview_args=$3 cflags=$4
  rm -f prog cmdline.c cmdline.h
  "$tool" --input "$spec" --long-help
  # shellcheck disable=SC2086
  "$cc" -std=c99 -Wall -Wextra -pedantic -Werror $cflags -I. -o prog \
    cmdline.c "$driver"
  arrays=$(grep -c '^static const char .*_long_text_[0-9]*\[\] = {$' cmdline.c || true)
  [ "$arrays" -ge 8 ] || fail "$name: only $arrays texts written as arrays"
  for mode in help full-help detailed-help; do
    # shellcheck disable=SC2086
    "$tool" --input "$spec" --long-help $preview_args "--show-$mode" \
      > "preview.$name.$mode"
    ./prog "--$mode" > "program.$name.$mode"
    if ! cmp "preview.$name.$mode" "program.$name.$mode"; then
      fail "$name: --show-$mode differs from the program's --$mode:"
      diff "preview.$name.$mode" "program.$name.$mode" | cut -c1-200 | head -20 || true
    fi
  done
  grep -q -- '--option-number-299=INT' "program.$name.help" ||
    fail "$name: the usage line lacks the last option"
  [ "$(./prog --choice="$long_value")" = parsed ] ||
    fail "$name: the long accepted value was refused"
  [ "$(./prog --choice=sh)" = parsed ] ||
    fail "$name: the short accepted value was refused"
}

check with_package spec.awr "" ""
check from_build body.awr "--set-package=built --set-version=2.0" \
  "-DPACKAGE=\"built\" -DVERSION=\"2.0\""
# The limit itself: 4095 characters stay one literal, one more is an
# array; the usage literal counts its "Usage: " too.  The texts are words
# of nine letters, so wrapping turns blanks into line breaks and keeps the
# length.
x() {
  awk -v n="$1" 'BEGIN { for (i = 0; i < n; i++) printf ((i % 10 == 9) ? " " : "x") }'
}
for edge in "purpose 4095 literal" "purpose 4096 array" \
            "usage 4088 literal" "usage 4089 array"; do
  set -- $edge
  { echo 'package "e"'; echo 'version "1"'; echo "$1 \"$(x "$2")\""; } > edge.awr
  "$tool" --input edge.awr
  "$cc" -std=c99 -Wall -Wextra -pedantic -Werror -I. -o prog cmdline.c "$driver"
  case $3 in
    literal) pattern="_$1 = \"[^\"]*x\";\$" ;;
    array) pattern="_$1 = [a-z_]*_long_text_1;\$" ;;
  esac
  grep -q "$pattern" cmdline.c || fail "$edge: not written as a $3"
  [ "$(./prog --help | grep -c '^xxxxxxxxx')" -gt 40 ] ||
    fail "$edge: the help lacks the text"
done

# A long section heading after a hidden first option: the plain help
# assigns its own text (no leading empty line) instead of copying the full
# help's.
{
  echo 'package "sp"'
  echo 'version "1"'
  echo 'option "ghost" g "hidden first" hidden optional'
  echo "section \"$(words 'sec' 900)\""
  echo 'option "shown" s "a visible option" optional'
} > heading.awr
"$tool" --input heading.awr --no-help --no-version
"$cc" -std=c99 -Wall -Wextra -pedantic -Werror -DHAVE_FULL_HELP -I. -o prog \
  cmdline.c "$(dirname "$driver")/gen_print_help_driver.c"
grep -q '_help\[[0-9]*\] = [a-z_]*_long_text_[0-9]*;$' cmdline.c ||
  fail "heading: the plain help does not assign its own array"
for mode in help full-help; do
  "$tool" --input heading.awr --no-help --no-version "--show-$mode" \
    > "preview.heading.$mode"
  ./prog "$mode" > "program.heading.$mode"
  cmp "preview.heading.$mode" "program.heading.$mode" ||
    fail "heading: --show-$mode differs from the program's $mode"
done
exit $status
