#!/bin/sh
# Runs one fuzz target for a given time:  tools/fuzz.sh TARGET SECONDS [ARGS]
#   TARGET   spec_reader, docs, config_file, string_parser, argv_system,
#            argv_custom
#   SECONDS  run time
#   ARGS     more libFuzzer options (for example -jobs=4 -workers=4)
# BUILD_DIR names the build directory (default: build below the source
# tree); the targets must have been built there.  The work corpus in
# BUILD_DIR/tests/fuzz/long/TARGET is kept between runs and also receives
# the inputs of any failure (crash-*, timeout-*, leak-*, oom-*).  A found
# input belongs in tests/fuzz/regressions/<input set>/ once it is fixed.
set -eu

usage() {
  echo "usage: $0 TARGET SECONDS [libFuzzer options]" >&2
  exit 2
}

[ $# -ge 2 ] || usage
target=$1
seconds=$2
shift 2
case $seconds in '' | *[!0-9]*) usage ;; esac

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
case $target in
  spec_reader | docs | config_file | string_parser) inputs=$target ;;
  argv_system | argv_custom) inputs=argv ;;
  *) echo "$0: unknown target '$target'" >&2; usage ;;
esac
case $target in
  spec_reader | docs | config_file) max_len=8192 ;;
  *) max_len=4096 ;;
esac

fuzzer=
for dir in "$build/tests/fuzz/bin" "$build/tests/fuzz/clang/bin"; do
  if [ -x "$dir/${target}_fuzz" ]; then fuzzer=$dir/${target}_fuzz; fi
done
if [ -z "$fuzzer" ]; then
  echo "$0: ${target}_fuzz not built in $build (needs clang, ARGWRIGHT_FUZZ=ON)" >&2
  exit 2
fi

work=$build/tests/fuzz/long/$target
mkdir -p "$work/corpus"
set -- -max_total_time="$seconds" -timeout=10 -max_len="$max_len" \
  -close_fd_mask=2 -print_final_stats=1 -artifact_prefix="$work/" "$@" \
  "$work/corpus" "$root/tests/fuzz/corpus/$inputs"
if [ -d "$root/tests/fuzz/regressions/$inputs" ]; then
  set -- "$@" "$root/tests/fuzz/regressions/$inputs"
fi
echo "running $fuzzer for $seconds s; work directory $work" >&2
exec "$fuzzer" "$@"
