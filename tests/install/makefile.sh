#!/usr/bin/env bash
# Builds the example program with examples/Makefile, out of a copy of the
# examples directory, in a build directory of its own.
#   makefile.sh --source DIR --tool ARGWRIGHT --cc CC
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
while [ $# -gt 0 ]; do
  case $1 in
    --source) source_dir=$2 ;;
    --tool) tool=$2 ;;
    --cc) cc=$2 ;;
    *) fail "unknown argument $1" ;;
  esac
  shift 2
done

make_scratch
mkdir "$T/src" "$T/out"
cp "$source_dir"/examples/{Makefile,sample.awr,sample.c} "$T/src"
# make FILE: runs the example's Makefile in $T/out (four jobs: one run of
# argwright must still write both generated files), output in FILE.
run_make() {
  make -C "$T/out" -j4 -f "$T/src/Makefile" ARGWRIGHT="$tool" CC="$cc" \
       CFLAGS="-std=c99 -Wall -Wextra -pedantic -Werror" >"$1" 2>&1 ||
    { cat "$1"; fail "make failed"; }
}
# The number of argwright runs in a make output.
tool_runs() { grep -c -- "--input .*sample\.awr" "$1" || true; }

run_make "$T/first.log"
[ "$(tool_runs "$T/first.log")" -eq 1 ] || { cat "$T/first.log"; fail "argwright did not run exactly once"; }
expect 0 "sample 1.0" "$T/out/sample" --version
check_sample "$T/out/sample" "$T"

make -q -C "$T/out" -f "$T/src/Makefile" ARGWRIGHT="$tool" CC="$cc" ||
  fail "make finds work to do right after a build"
touch "$T/src/sample.awr"
run_make "$T/second.log"
[ "$(tool_runs "$T/second.log")" -eq 1 ] || { cat "$T/second.log"; fail "a touched sample.awr did not run argwright exactly once"; }
grep -q -- "-o sample " "$T/second.log" || fail "a touched sample.awr did not relink the program"
echo "makefile: passed"
