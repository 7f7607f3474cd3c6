#!/bin/sh
# A traced generation (ARGWRIGHT_TRACE=1) of the bundled example: every
# origin comment names a template line whose literal text begins the traced
# line, or a C++ line marked ARGWRIGHT_TRACE_HERE; without the comments the
# files are byte for byte the untraced ones; the traced parser compiles
# with warnings as errors and the example built with it prints the same
# help as the one built with the untraced parser.
# Usage: traced_generation.sh TOOL CC SOURCE_DIR WORK_DIR
set -eu
tool=$1 cc=$2 src=$3 work=$4

rm -rf "$work"
mkdir -p "$work/plain" "$work/traced"
for kind in plain traced; do
  cp "$src/examples/sample.awr" "$work/$kind/"
done
(cd "$work/plain" && env -u ARGWRIGHT_TRACE "$tool" --input sample.awr)
(cd "$work/traced" && ARGWRIGHT_TRACE=1 "$tool" --input sample.awr)

fail() { echo "FAIL: $*" >&2; exit 1; }

comment='/\* [A-Za-z0-9_./]*\.\(tmpl\|cpp\):[0-9]* \*/ '
for f in cmdline.c cmdline.h; do
  cmp -s "$work/plain/$f" "$work/traced/$f" && fail "$f has no trace comments"
  sed "s#$comment##g" "$work/traced/$f" > "$work/$f.stripped"
  cmp "$work/plain/$f" "$work/$f.stripped" ||
    fail "$f without its trace comments differs from the untraced $f"
done

# Each template comment: the template line's text before its first
# directive (when it has one) begins the rest of the traced line.  Each C++
# comment: the named line marks the origin.
cat "$work/traced/cmdline.h" "$work/traced/cmdline.c" |
  grep -o "$comment.*" > "$work/origins" || fail "no origin comments"
checked=0 cpp=0
while IFS= read -r line; do
  origin=${line#/\* }
  origin=${origin%% \*/ *}
  rest=${line#*\*/ }
  file=${origin%:*}
  number=${origin##*:}
  case $file in
    *.tmpl)
      text=$(sed -n "${number}p" "$src/src/skels/$file")
      [ -n "$text" ] || fail "$origin: no such template line"
      literal=$(printf '%s\n' "$text" | sed 's/^[ \t]*//; s/\$.*//')
      [ -n "$literal" ] || continue
      case $rest in
        "$literal"*) checked=$((checked + 1)) ;;
        *) fail "$origin is '$text', the traced line '$rest'" ;;
      esac
      ;;
    *.cpp)
      sed -n "${number}p" "$src/$file" | grep -q ARGWRIGHT_TRACE_HERE ||
        fail "$origin does not mark an origin"
      cpp=$((cpp + 1))
      ;;
  esac
done < "$work/origins"
[ "$checked" -ge 100 ] || fail "only $checked template lines checked"
[ "$cpp" -ge 1 ] || fail "no line written from C++ traced"

# The traced files compile, and give the same program.
for kind in plain traced; do
  "$cc" -std=c99 -Wall -Wextra -pedantic -Werror -o "$work/$kind/sample" \
    -I "$work/$kind" "$src/examples/sample.c" "$work/$kind/cmdline.c"
  "$work/$kind/sample" --detailed-help > "$work/$kind/help"
done
cmp "$work/plain/help" "$work/traced/help" ||
  fail "the traced parser prints another help"
echo "traced: $checked template lines, $cpp lines from C++"
