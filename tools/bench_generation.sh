#!/bin/sh
# Times the generation of a parser from a large spec file:
#   tools/bench_generation.sh [OPTIONS [RUNS]]
#   OPTIONS  number of options in the spec (default 5000)
#   RUNS     number of timed runs (default 5)
# The spec mixes every argument type, defaults, accepted values, flags,
# hidden options, details and a section every 100 options.  Prints the
# time of each run, the fastest and the median, and the size of the
# generated files.  BUILD_DIR names the build directory holding argwright
# (default: build below the source tree).  A benchmark, not a test: it
# fails only when the tool does.
set -eu

options=${1:-5000}
runs=${2:-5}
case $options$runs in '' | *[!0-9]*)
  echo "usage: $0 [OPTIONS [RUNS]]" >&2; exit 2 ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
tool=${BUILD_DIR:-$root/build}/argwright
[ -x "$tool" ] || { echo "$0: $tool not built" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v n="$options" 'BEGIN {
  print "package \"bench\""
  print "version \"1.0\""
  print "purpose \"Generated to time the generator.\""
  for (i = 1; i <= n; ++i) {
    if (i % 100 == 1)
      printf "section \"Section %d\" sectiondesc=\"Options %d and on\"\n", i, i
    name = sprintf("option-%05d", i)
    kind = i % 8
    if (kind == 0)
      printf "option \"%s\" - \"a string option\" string optional\n", name
    else if (kind == 1)
      printf "option \"%s\" - \"an int with a default\" int default=\"%d\" optional\n", name, i
    else if (kind == 2)
      printf "option \"%s\" - \"a flag\" flag off\n", name
    else if (kind == 3)
      printf "option \"%s\" - \"accepted values\" values=\"one\",\"two\",\"three\" default=\"two\" optional\n", name
    else if (kind == 4)
      printf "option \"%s\" - \"a hidden double\" double hidden optional\n", name
    else if (kind == 5)
      printf "option \"%s\" - \"with details\" long optional details=\"Details of option %d, long enough to be wrapped onto a second line of the detailed help output.\"\n", name, i
    else if (kind == 6)
      printf "option \"%s\" - \"an enum\" enum values=\"low\",\"high\" optional\n", name
    else
      printf "option \"%s\" - \"an optional argument\" string argoptional optional\n", name
  }
}' > "$work/bench.awr"

# Nanoseconds since the epoch; GNU date, with a whole-second fallback.
now() {
  t=$(date +%s%N)
  case $t in *N) echo $(( $(date +%s) * 1000000000 )) ;; *) echo "$t" ;; esac
}

times=""
i=1
while [ "$i" -le "$runs" ]; do
  start=$(now)
  (cd "$work" && "$tool" --input bench.awr)
  end=$(now)
  ms=$(( (end - start) / 1000000 ))
  echo "run $i: $ms ms"
  times="$times $ms"
  i=$((i + 1))
done

sorted=$(echo $times | tr ' ' '\n' | sort -n)
fastest=$(echo "$sorted" | head -n 1)
median=$(echo "$sorted" | sed -n "$(( (runs + 1) / 2 ))p")
echo "options: $options, spec: $(wc -c < "$work/bench.awr") bytes"
echo "generated: cmdline.h $(wc -c < "$work/cmdline.h") bytes, cmdline.c $(wc -c < "$work/cmdline.c") bytes"
echo "generation time: fastest $fastest ms, median $median ms over $runs runs"
