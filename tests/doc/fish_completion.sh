#!/usr/bin/env bash
# fish completion: the complete lines are loaded into fish and queried with
# complete -C; the words offered (without descriptions) are compared.
source "$(dirname "$0")/lib.sh"

"$DOC" -i "$FIXTURES/everything.awr" --completion=fish -o "$work/shipit.fish" ||
  fail "write shipit.fish"
"$DOC" -i "$FIXTURES/tiny.awr" --completion=fish -o "$work/tiny.fish" ||
  fail "write tiny.fish"
enter_file_tree

# offered SCRIPT LINE [all]: the sorted words, or with "all" whole lines
# with their descriptions.  fish keeps its own files in the work directory.
offered() {
  XDG_CONFIG_HOME=$work/xdg XDG_DATA_HOME=$work/xdg fish --no-config -c 'source $argv[1]; complete -C $argv[2]' "$1" "$2" |
    { if [[ ${3:-} == all ]]; then cat; else cut -f1; fi; } | sort
}

while IFS='|' read -r line expected; do
  [[ -z $line ]] && continue
  expect_eq "fish [$line]" "$(printf '%b' "$expected")" \
    "$(offered "$work/shipit.fish" "$line")"
done <<'END'
shipit --fo|--format
shipit --format=|--format=7z\n--format=tar\n--format=zip
shipit --format |7z\ntar\nzip
shipit -f |7z\ntar\nzip
shipit --level m|mid
shipit --config-file al|alpha.txt\nalpine dir/\nalps/
shipit --output-dir al|alpine dir/\nalps/
shipit al|alpha.txt\nalpine dir/\nalps/
shipit --count |
shipit --se|
END
expect_eq "fish descriptions" "$(printf -- '--dry-run\tshow what would happen')" \
  "$(offered "$work/tiny.fish" 'tiny --dr' all)"
expect_eq "no unnamed arguments" "" "$(offered "$work/tiny.fish" 'tiny al')"

# Values are offered as they are, characters outside ASCII too; the
# program name starts with "-".
"$DOC" -i "$FIXTURES/odd.awr" --completion=fish -o "$work/odd.fish" ||
  fail "write odd.fish"
expect_eq "odd values" "$odd_values" "$(offered "$work/odd.fish" "'-odd' --pick ")"
expect_eq "odd values after é" "é café" "$(offered "$work/odd.fish" "'-odd' -p é")"
XDG_CONFIG_HOME=$work/xdg XDG_DATA_HOME=$work/xdg \
  name_stays_in_comments fish fish --no-config -c 'source $argv[1]'
finish
