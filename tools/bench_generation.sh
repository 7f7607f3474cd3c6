#!/bin/sh
# Times the generation of a parser from large spec files next to the copy
# floor, the time of copying files of the output's size:
#   tools/bench_generation.sh [-r RUNS] [-k DIR] [COUNT...]
#   COUNT    numbers of options in the specs (default 100 1000 5000 10000)
#   -r RUNS  timed runs of each command (default 5)
#   -k DIR   keep the generated specs as DIR/bench-COUNT.awr (for profiling)
# The spec mixes every argument type, defaults, accepted values, flags,
# hidden options, details and a section every 100 options.  For each size
# the generation and the copy of its two output files run alternately in
# the same loop (one process each), and the medians are compared: the
# ratio is generation / copy.  Peak memory is the generation's maximum
# resident set, from /usr/bin/time when installed, also as a multiple of
# the output size.  BUILD_DIR names the build directory holding argwright
# (default: build below the source tree; use a Release build).  A
# benchmark, not a test: it fails only when the tool does.
set -eu

runs=5
keep=""
while getopts r:k: flag; do
  case $flag in
    r) runs=$OPTARG ;;
    k) keep=$OPTARG ;;
    *) echo "usage: $0 [-r RUNS] [-k DIR] [COUNT...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ "$#" -gt 0 ] || set -- 100 1000 5000 10000
for n in "$runs" "$@"; do
  case $n in '' | *[!0-9]* | 0)
    echo "usage: $0 [-r RUNS] [-k DIR] [COUNT...]" >&2; exit 2 ;;
  esac
done

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
tool=$(cd "$build" 2>/dev/null && pwd)/argwright || tool=$build/argwright
[ -x "$tool" ] || { echo "$0: $build/argwright not built" >&2; exit 2; }
timer=""
[ -x /usr/bin/time ] && timer=/usr/bin/time

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

write_spec() {
  awk -v n="$1" 'BEGIN {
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
  }'
}

# Nanoseconds since the epoch; GNU date, with a whole-second fallback.
now() {
  t=$(date +%s%N)
  case $t in *N) echo $(( $(date +%s) * 1000000000 )) ;; *) echo "$t" ;; esac
}

# Median of the numbers on standard input.
median() {
  sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# Microseconds one run of the command takes.
time_us() {
  start=$(now)
  "$@"
  end=$(now)
  echo $(( (end - start) / 1000 ))
}

generate() { (cd "$work/gen" && "$tool" --input bench.awr); }
copy_outputs() { cp "$work/gen/cmdline.h" "$work/gen/cmdline.c" "$work/copy/"; }

floor=n/a
if [ -n "$timer" ]; then
  $timer -v "$tool" --version > /dev/null 2> "$work/rusage"
  floor=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/rusage")
fi
printf '%8s %10s %10s %10s %10s %7s %10s %8s %8s\n' options spec_B output_B \
  gen_ms copy_ms ratio peak_kB peak/out added
for count in "$@"; do
  rm -rf "$work/gen" "$work/copy"
  mkdir "$work/gen" "$work/copy"
  write_spec "$count" > "$work/gen/bench.awr"
  [ -z "$keep" ] || { mkdir -p "$keep"; cp "$work/gen/bench.awr" "$keep/bench-$count.awr"; }
  generate  # warm-up, and the files the copy floor copies
  : > "$work/gen.times"
  : > "$work/copy.times"
  i=1
  while [ "$i" -le "$runs" ]; do
    time_us generate >> "$work/gen.times"
    time_us copy_outputs >> "$work/copy.times"
    i=$((i + 1))
  done
  gen=$(median < "$work/gen.times")
  copy=$(median < "$work/copy.times")
  out=$(( $(wc -c < "$work/gen/cmdline.h") + $(wc -c < "$work/gen/cmdline.c") ))
  peak=n/a
  if [ -n "$timer" ]; then
    (cd "$work/gen" && $timer -v "$tool" --input bench.awr) 2> "$work/rusage"
    peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/rusage")
  fi
  awk -v n="$count" -v spec="$(wc -c < "$work/gen/bench.awr")" -v out="$out" \
      -v gen="$gen" -v copy="$copy" -v peak="$peak" -v floor="$floor" 'BEGIN {
    per = peak == "n/a" ? "n/a" : sprintf("%.2f", peak * 1024 / out)
    added = (peak == "n/a" || floor == "n/a") ? "n/a" : \
            sprintf("%.2f", (peak - floor) * 1024 / out)
    printf "%8d %10d %10d %10.1f %10.1f %7.1f %10s %8s %8s\n", n, spec, out,
           gen / 1000, copy / 1000, (copy > 0 ? gen / copy : 0), peak, per,
           added
  }'
done
echo "medians of $runs runs each; ratio = generation / copy of the output files"
echo "resident set of '$(basename "$tool") --version': $floor kB"
