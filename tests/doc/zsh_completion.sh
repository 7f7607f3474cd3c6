#!/usr/bin/env bash
# zsh completion: the #compdef file is loaded by compinit in an interactive
# zsh driven through zpty (zpty_complete.zsh), and the words it offers are
# compared.
source "$(dirname "$0")/lib.sh"

driver=$(cd "$(dirname "$0")" && pwd)/zpty_complete.zsh
mkdir -p "$work/completions"
"$DOC" -i "$FIXTURES/everything.awr" --completion=zsh \
  -o "$work/completions/_shipit" || fail "write _shipit"
"$DOC" -i "$FIXTURES/tiny.awr" --completion=zsh \
  -o "$work/completions/_tiny" || fail "write _tiny"
head -1 "$work/completions/_shipit" | grep -qx '#compdef shipit' ||
  fail "no #compdef line"
enter_file_tree

# The words offered for the line, unquoted ("alpine\ dir" is also offered
# as typed), sorted, each once.
offered() {
  timeout 30 zsh -f "$driver" "$work/completions" "$1" |
    sed 's/\\\(.\)/\1/g' | sort -u
}

# line | expected words (one per line)
while IFS='|' read -r line expected; do
  [[ -z $line ]] && continue
  expect_eq "zsh [$line]" "$(printf '%b' "$expected")" "$(offered "$line")"
done <<'END'
shipit --fo|--format
shipit --format=|7z\ntar\nzip
shipit --format |7z\ntar\nzip
shipit -f z|zip
shipit --level m|mid
shipit --config-file al|alpha.txt\nalpine dir\nalps
shipit --output-dir=al|alpine dir\nalps
shipit al|alpha.txt\nalpine dir\nalps
shipit --ssh --m|
shipit --count |
shipit --se|
tiny al|
tiny -n -|--mode\n-m
END
# Values are offered as they are, characters outside ASCII too; the
# program name starts with "-".
"$DOC" -i "$FIXTURES/odd.awr" --completion=zsh -o "$work/completions/_odd" ||
  fail "write _odd"
# A UTF-8 locale, in which zsh reads a typed "é" as one character.
offered_as_is() {
  LC_ALL=C.UTF-8 timeout 30 zsh -f "$driver" "$work/completions" "$1" | sort -u
}
expect_eq "odd values" "$odd_values" "$(offered_as_is '-odd --pick ')"
expect_eq "odd values after é" "é café" "$(offered_as_is '-odd -p é')"

# Descriptions come with the options.
"$DOC" -i "$FIXTURES/tiny.awr" --completion=zsh | grep -qF "'[show what would happen]'" ||
  fail "zsh description"
name_stays_in_comments zsh zsh -f -c 'source "$1"' _
finish
