#!/bin/sh
# The help preview of argwright (--show-help, --show-full-help,
# --show-detailed-help) must print exactly the bytes that the compiled
# parser prints for --help, --full-help and --detailed-help, and
# --show-version the line the parser's --version prints first.  The package
# and version hold C escapes, decoded in the first line and the usage line
# as the compiler decodes them.  Every text of the table below
# (written as in a spec file) is used as purpose, description, option
# description, details, hidden option, type label, default, accepted value,
# section, group and free text; the generated parser is compiled with
# warnings as errors.
# Usage: preview_matches_program.sh TOOL CC DRIVER WORK_DIR
set -eu
tool=$1 cc=$2 driver=$3 work=$4

rm -rf "$work"
mkdir -p "$work"
cd "$work"

cat > texts <<'END'
plain words
tab\there and \t\t twice
line breaks (\\r\\n) written out
octal \101\102 hex \x41\x4a\x4B\x7e and \x0041
back\\"slash, \\\" and \"quoted\"
simple \a\b\f\v \' \? \\ \r end
100% sure: %d %s %% %n %
grüße – ✓, \u00e9 \U0001F600 \u0024
what??! ??( ??) ??/ ??= ??' ??< ??> ??- and \??! ?\?!
octal \060\1234 then \400 \777
stray \q \8 \9 \x \xZZ \x141 \e \( \u00 \u0041 \ud800 \U00110000 \ end
wrapping\ after\ a\ backslash\ word\ word\ word\ word\ word\ word\ word\ word\ word\ word\ word\ word\ word\ word
shown\0hidden
END

{
  echo 'package "p\tk\101\x42 \"q\" \u00e9 ??! \q"'
  echo 'version "1\t2\060 \\ end"'
  n=0
  all=
  while IFS= read -r text; do
    n=$((n + 1))
    all="$all$text\\n"
    printf "%s\n" "section \"$text\" sectiondesc=\"$text\""
    printf "%s\n" "defgroup \"g$n\" groupdesc=\"$text\""
    printf "%s\n" "option \"o$n\" - \"$text\" string optional typestr=\"$text\" default=\"$text\" details=\"$text\""
    printf "%s\n" "option \"h$n\" - \"$text\" hidden optional values=\"$text\",\"b\""
    printf "%s\n" "groupoption \"g$n\" - \"$text\" group=\"g$n\""
    printf "%s\n" "text \"$text\""
  done < texts
  printf "%s\n" "purpose \"$all\"" "description \"$all\"" "usage \"$all\""
  # A backslash before a line break, and spec-level line continuation.
  printf 'option "brk" - "stray before a break\\ \nnext line" optional\n'
  printf 'option "cont" - "joined \\\nline" optional\n'
} > spec.awr

"$tool" --input spec.awr
"$cc" -std=c99 -Wall -Wextra -pedantic -Werror -I. -o prog cmdline.c "$driver"

status=0
for mode in help full-help detailed-help; do
  "$tool" --input spec.awr "--show-$mode" > "preview.$mode"
  ./prog "--$mode" > "program.$mode"
  if ! cmp "preview.$mode" "program.$mode"; then
    printf "%s\n" "FAIL: --show-$mode differs from the program's --$mode:"
    diff "preview.$mode" "program.$mode" || true
    status=1
  fi
  # The comparison must have compared real help texts.
  if ! grep -q -- "--o$n" "program.$mode"; then
    printf "%s\n" "FAIL: --$mode lacks the option lines"
    status=1
  fi
done
"$tool" --input spec.awr --show-version > preview.version
./prog --version | head -n 1 > program.version
if ! cmp preview.version program.version; then
  printf "%s\n" "FAIL: --show-version differs from the program's first line:"
  diff preview.version program.version || true
  status=1
fi
# The escapes must have been decoded: a tab, "AB" and the quotes.
tab=$(printf '\t')
if ! grep -q "^p${tab}kAB \"q\" " program.version; then
  printf "%s\n" "FAIL: unexpected version line: $(cat program.version)"
  status=1
fi
exit $status
