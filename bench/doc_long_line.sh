#!/usr/bin/env bash
# Instructions argwright-doc spends on a spec whose one description line is
# SIZE KB long, for two sizes (callgrind): writing each output must cost
# about twice as much for twice the text.
#   bench/doc_long_line.sh [ARGWRIGHT_DOC] [SIZE_KB]   (default build/argwright-doc, 256)
set -eu
doc=${1:-build/argwright-doc}
size=${2:-256}
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for kb in "$size" $((2 * size)); do
  {
    printf 'package "big"\noption "a" - "'
    head -c $((kb * 1024)) /dev/zero | tr '\0' 'w' | sed 's/wwww/word /g'
    printf '" optional\n'
  } >"$work/$kb.awr"
done
printf '%-18s %16s %16s %7s\n' output "${size} KB" "$((2 * size)) KB" ratio
for output in --man --markdown --completion=bash --completion=zsh --completion=fish; do
  counts=()
  for kb in "$size" $((2 * size)); do
    counts+=("$(valgrind --tool=callgrind --callgrind-out-file="$work/out" \
      "$doc" -i "$work/$kb.awr" "$output" --date=2000-01-01 \
      -o "$work/page" 2>&1 | sed -n 's/.*Collected : //p')")
  done
  printf '%-18s %16s %16s %7s\n' "$output" "${counts[0]}" "${counts[1]}" \
    "$(awk -v a="${counts[0]}" -v b="${counts[1]}" 'BEGIN { printf "%.2f", b / a }')"
done
