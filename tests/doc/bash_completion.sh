#!/usr/bin/env bash
# bash completion: the script is loaded into bash (with the bash-completion
# package when the first argument is --with-package), COMP_WORDS and
# COMP_CWORD are set as bash splits the line (with '=' a word of its own)
# and COMPREPLY is compared.
source "$(dirname "$0")/lib.sh"

with_package=${1:-}
"$DOC" -i "$FIXTURES/everything.awr" --completion=bash -o "$work/shipit.bash" ||
  fail "write shipit.bash"
"$DOC" -i "$FIXTURES/tiny.awr" --completion=bash -o "$work/tiny.bash" ||
  fail "write tiny.bash"
enter_file_tree

# complete SCRIPT WORD...: the sorted replies for the last word.
complete_words() {
  local script=$1
  shift
  bash --norc --noprofile -c '
    [[ -n $1 ]] && source /usr/share/bash-completion/bash_completion
    source "$2"
    shift 2
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    fn=$(complete -p -- "$1" | sed "s/.*-F \([^ ]*\) .*/\1/")
    "$fn" "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    printf "%s\n" "${COMPREPLY[@]}" | sort' _ "$with_package" "$script" "$@"
}

all_options='--back-slash
--config-file=
--count=
--detailed-help
--dots
--format=
--full-help
--help
--level=
--log=
--mail=
--output-dir=
--pidfile=
--port=
--ssh
--verbose
--version
-V
-c
-f
-h
-l
-n
-o
-p
-v'

# words | expected replies (one per line)
while IFS='|' read -r words expected; do
  [[ -z $words ]] && continue
  eval "set -- $words"
  expect_eq "bash [$words]" "$(printf '%b' "$expected")" \
    "$(complete_words "$work/shipit.bash" "$@")"
done <<'END'
shipit --fo|--format=
shipit --ver|--verbose\n--version
shipit --format = ''|7z\ntar\nzip
shipit --format =|7z\ntar\nzip
shipit --format = z|zip
shipit --format=z|zip
shipit -f ''|7z\ntar\nzip
shipit --level l|low
shipit --count ''|
shipit --mail ''|
shipit --config-file al|alpha.txt\nalpine dir\nalps
shipit --output-dir = al|alpine dir\nalps
shipit -o al|alpine dir\nalps
shipit --log = al|alpha.txt\nalpine dir\nalps
shipit al|alpha.txt\nalpine dir\nalps
shipit --verbose b|beta
shipit --se|
END
expect_eq "bash all options" "$all_options" \
  "$(complete_words "$work/shipit.bash" shipit -)"

# Without unnamed arguments a word that is no option gets nothing, and an
# option without argument does not take the next word.
expect_eq "no unnamed arguments" "" "$(complete_words "$work/tiny.bash" tiny al)"
expect_eq "after a flag" "" "$(complete_words "$work/tiny.bash" tiny -n al)"
expect_eq "tiny values" "fast" "$(complete_words "$work/tiny.bash" tiny --mode f)"

# Values reach the command line as they are: each reply, read back as the
# command line reads it, is one word, the value; the program name starts
# with "-".
"$DOC" -i "$FIXTURES/odd.awr" --completion=bash -o "$work/odd.bash" ||
  fail "write odd.bash"
read_back() {
  local reply
  while IFS= read -r reply; do eval "printf '%s\n' $reply"; done
}
expect_eq "odd values" "$odd_values" \
  "$(complete_words "$work/odd.bash" -odd --pick '' | read_back | sort)"
# typed | the value offered
while IFS='|' read -r typed expected; do
  expect_eq "odd values after [$typed]" "$expected" \
    "$(complete_words "$work/odd.bash" -odd --pick "$typed" | read_back)"
done <<'END'
d|d e
d\ |d e
\$|$(id)
\[|[x]
é|é café
END
name_stays_in_comments bash bash --norc --noprofile -c 'source "$1"' _
finish
