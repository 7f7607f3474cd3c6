#!/bin/sh
# The included getopt_long and a generated parser that carries it, built
# with musl: the behaviour checks pass, and the differential programs in
# --trace mode print the same digests as their builds on this machine's C
# library (where they are checked against that library's getopt_long).
# musl's own getopt_long is not the reference: it permutes and abbreviates
# differently from the GNU one the included copy follows.
#
#   musl_getopt.sh MUSL_GCC SOURCE_DIR BUILD_DIR WORK_DIR
# BUILD_DIR is the top build directory (the included getopt_long text, the
# generated parsers and the native differential programs are taken from
# it).  Exit status 77 when musl-gcc is missing.
set -u
musl_gcc=$1 src=$2 build=$3 work=$4

if ! command -v "$musl_gcc" >/dev/null 2>&1; then
  echo "skipped: $musl_gcc not found (Debian package musl-tools)"
  exit 77
fi
rm -rf "$work" && mkdir -p "$work" || exit 2
getopt_src=$src/tests/getopt
getopt_build=$build/tests/getopt
parser_src=$src/tests/getopt_parser
generated=$build/tests/getopt_parser/generated
failed=0

compile() {
  output=$1
  shift
  if ! "$musl_gcc" -std=c99 -pedantic -Wall -Wextra -Werror "$@" \
      -o "$work/$output" 2>"$work/$output.log"; then
    echo "FAIL: $musl_gcc $*"
    cat "$work/$output.log"
    failed=1
    return 1
  fi
}

# Runs the native and the musl program with --trace and compares the lines.
same_trace() {
  name=$1 native=$2
  "$native" --trace >"$work/$name.native" || { echo "FAIL: $native --trace"; failed=1; return; }
  "$work/$name" --trace >"$work/$name.musl" || { echo "FAIL: musl $name --trace"; failed=1; return; }
  if cmp -s "$work/$name.native" "$work/$name.musl"; then
    echo "ok: $name: $(wc -l <"$work/$name.musl") digests alike"
  else
    echo "FAIL: $name: the musl build differs; first differences:"
    diff "$work/$name.native" "$work/$name.musl" | head -6
    failed=1
  fi
}

getopt_flags="-I$getopt_src -I$getopt_build"
if compile getopt_behaviour $getopt_flags "$getopt_src/getopt_behaviour.c"; then
  if (cd "$work" && ./getopt_behaviour >getopt_behaviour.out 2>&1); then
    echo "ok: getopt_behaviour"
  else
    echo "FAIL: getopt_behaviour built with musl"
    cat "$work/getopt_behaviour.out"
    failed=1
  fi
fi
compile getopt_differential $getopt_flags "$getopt_src/differential_system.c" \
    "$getopt_src/differential_custom.c" &&
  same_trace getopt_differential "$getopt_build/getopt_differential"
compile getopt_differential_low_memory $getopt_flags \
    "$getopt_src/differential_system.c" "$getopt_src/differential_lowmem.c" &&
  same_trace getopt_differential_low_memory \
    "$getopt_build/getopt_differential_low_memory"

# The generated parsers: the one on musl's getopt_long is compiled and
# linked, the one with the included copy is traced.
parser_objects=""
for prefix in system own; do
  compile "parse_dump_$prefix.o" -c -I"$parser_src" -I"$generated" \
      -DPARSER="${prefix}_parser" -DINFO="${prefix}_args" \
      -DHEADER="\"${prefix}_cmdline.h\"" -DENTRY="${prefix}_parse_dump" \
      "$parser_src/parse_dump.c" || continue
  compile "${prefix}_cmdline.o" -c -I"$generated" \
      "$generated/${prefix}_cmdline.c" || continue
  parser_objects="$parser_objects $work/parse_dump_$prefix.o $work/${prefix}_cmdline.o"
done
# shellcheck disable=SC2086
compile getopt_parser_differential -I"$parser_src" \
    "$parser_src/differential_main.c" $parser_objects &&
  same_trace getopt_parser_differential \
    "$build/tests/getopt_parser/getopt_parser_differential"

[ "$failed" -eq 0 ] && rm -rf "$work"
exit "$failed"
