#!/usr/bin/env bash
# argwright-doc's failures: spec-file errors exactly as argwright reports
# them, its own bad options, the program name, the date, and output files
# that are written whole or not at all.
source "$(dirname "$0")/lib.sh"

# run PROGRAM ARG...: "status|stderr" of the program run under its own
# name (messages show argv[0]).
run() {
  local name=$1
  shift
  (exec -a "$name" "$@" 2>"$work/stderr" >"$work/stdout")
  printf '%s|%s' "$?" "$(cat "$work/stderr")"
}

doc() { run argwright-doc "$DOC" "$@"; }

cd "$FIXTURES/bad" || exit 2
for spec in *.awr; do
  expect_eq "$spec from --input" "$(run argwright "$TOOL" --input "$spec")" \
    "$(doc --input "$spec" --man)"
  expect_eq "$spec from standard input" "$(run argwright "$TOOL" <"$spec")" \
    "$(doc --markdown <"$spec")"
done
while IFS='|' read -r input reason; do
  expect_eq "input $input" "1|Error opening input file: $input
argwright-doc: note: $reason" "$(doc -i "$input" --completion=bash)"
done <<'END'
no-such-file|No such file or directory
.|Is a directory
END
cd "$FIXTURES" || exit 2

# Warnings too: the same lines, and the output is still written.
warned="warnings.awr:4: warning: a group member cannot be required; give the group 'yes' instead
warnings.awr:5: warning: option 'name' is required, so its default is never used unless the required check is turned off
warnings.awr:5: note: add 'optional', or generate with --default-optional"
expect_eq "warnings" "0|$warned" \
  "$(run argwright "$TOOL" -i warnings.awr --output-dir "$work")"
expect_eq "warnings of argwright-doc" "0|$warned" \
  "$(doc -i warnings.awr --man -o "$work/warned.1")"
expect_line "warned page written" 'warned' "$(cat "$work/warned.1")"

run_line='Run argwright-doc --help to see the list of options.'
while IFS='|' read -r args expected; do
  eval "set -- $args"
  expect_eq "options [$args]" "1|$(printf '%b' "$expected")"$'\n'"$run_line" \
    "$(doc "$@")"
  expect_eq "options [$args]: nothing written" "" "$(cat "$work/stdout")"
done <<'END'
-i tiny.awr|argwright-doc: 0 options of group output format were given. One is required.
-i tiny.awr --man --markdown|argwright-doc: 2 options of group output format were given. One is required.
-i tiny.awr --completion=csh|argwright-doc: invalid argument, "csh", for option `--completion'
-i tiny.awr --man --bogus|argwright-doc: unrecognized option '--bogus'
--man tiny.awr|argwright-doc: unexpected argument 'tiny.awr': the spec file is read with --input or from standard input
-i tiny.awr --man -- --markdown|argwright-doc: unexpected argument '--markdown': the spec file is read with --input or from standard input
END
expect_eq "no package" \
  "1|argwright-doc: the spec file names no package; give --program-name" \
  "$(doc -i nopackage.awr --man)"
expect_eq "no package, name given" "0|" \
  "$(doc -i nopackage.awr --man --program-name=finder)"
expect_line "name given" '.TH "FINDER" "1" "2000-01-01" "finder"' \
  "$("$DOC" -i nopackage.awr --man --program-name=finder --date=2000-01-01)"
expect_line "name replaces package" 'other \- Does one thing.' \
  "$("$DOC" -i tiny.awr --man --program-name=other)"
expect_line "abbreviated shell" 'complete -F _tiny_complete '"'tiny'" \
  "$("$DOC" -i tiny.awr --completion=ba)"

# The date: --date, else SOURCE_DATE_EPOCH, else today.
th_date() { "$@" | sed -n 's/^\.TH "[^"]*" "[^"]*" "\([^"]*\)".*/\1/p'; }
expect_eq "epoch date" 1970-01-02 \
  "$(SOURCE_DATE_EPOCH=86400 th_date "$DOC" -i tiny.awr --man)"
expect_eq "--date wins" "next week" \
  "$(SOURCE_DATE_EPOCH=86400 th_date "$DOC" -i tiny.awr --man --date='next week')"
today=$(date +%F)
expect_eq "today" "$today" "$(env -u SOURCE_DATE_EPOCH bash -c \
  "$(declare -f th_date); th_date '$DOC' -i tiny.awr --man")"
expect_eq "bad epoch" \
  "1|argwright-doc: SOURCE_DATE_EPOCH is not a number of seconds: '12x'" \
  "$(SOURCE_DATE_EPOCH=12x doc -i tiny.awr --man)"

# Output files: complete, with the usual permissions, or untouched.
mkdir -p "$work/out"
"$DOC" -i tiny.awr --markdown >"$work/expected.md"
(umask 022 && "$DOC" -i tiny.awr --markdown -o "$work/out/tiny.md") ||
  fail "write tiny.md"
expect_eq "output file" "$(cat "$work/expected.md")" "$(cat "$work/out/tiny.md")"
expect_eq "output mode" 644 "$(stat -c %a "$work/out/tiny.md")"
echo "kept" >"$work/out/kept.1"
expect_eq "spec error keeps the output" \
  "$(run argwright "$TOOL" -i bad/depends.awr)" \
  "$(doc -i bad/depends.awr --man -o "$work/out/kept.1")"
expect_eq "kept file" kept "$(cat "$work/out/kept.1")"
expect_eq "missing directory" \
  "1|argwright-doc: cannot write $work/none/x.1: No such file or directory" \
  "$(doc -i tiny.awr --man -o "$work/none/x.1")"
expect_eq "output is a directory" \
  "1|argwright-doc: cannot write $work/out: Is a directory" \
  "$(doc -i tiny.awr --man -o "$work/out")"
expect_eq "full device" \
  "1|argwright-doc: cannot write standard output: No space left on device" \
  "$( (exec -a argwright-doc "$DOC" -i tiny.awr --man 2>"$work/stderr" \
      >/dev/full); printf '%s|%s' $? "$(cat "$work/stderr")")"
expect_eq "no temporary files left" "kept.1 tiny.md" "$(cd "$work/out" && echo *)"

# Its own help and version come from its own parser.
expect_line "help" "  -i, --input=FILE            the spec file (default standard input)" \
  "$("$DOC" --help)"
[[ $("$DOC" --version) == *argwright-doc\ [0-9]* ]] || fail "version line"
for request in --help --version -h -V; do
  expect_eq "$request > /dev/full" "1|argwright-doc: write error" \
    "$( (exec -a argwright-doc "$DOC" "$request" 2>"$work/stderr" >/dev/full)
      printf '%s|%s' $? "$(cat "$work/stderr")")"
  expect_eq "$request: status" 0 "$("$DOC" "$request" >/dev/null; echo $?)"
done
finish
