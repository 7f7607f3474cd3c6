#!/bin/sh
# Builds argwright as it is at a git revision, for comparing outputs:
#   tools/build_tool_at.sh REV DIR
# The revision's tracked files are unpacked into DIR/src and built in
# DIR/build (tools only: no tests, examples or install rules); the last
# line printed is the path of the built argwright.
set -eu
[ "$#" -eq 2 ] || { echo "usage: $0 REV DIR" >&2; exit 2; }
rev=$1
dir=$2
root=$(cd "$(dirname "$0")/.." && pwd)
rm -rf "$dir/src"
mkdir -p "$dir/src"
git -C "$root" archive --format=tar "$rev" | tar -x -C "$dir/src"
generator=""
command -v ninja >/dev/null 2>&1 && generator="-G Ninja"
# shellcheck disable=SC2086
cmake -S "$dir/src" -B "$dir/build" $generator -DCMAKE_BUILD_TYPE=Release \
  -DARGWRIGHT_TESTS=OFF -DARGWRIGHT_EXAMPLES=OFF -DARGWRIGHT_INSTALL=OFF \
  -DARGWRIGHT_WERROR=OFF >&2
jobs=$(nproc 2>/dev/null || echo 2)
cmake --build "$dir/build" --target argwright -j "$jobs" >&2
echo "$dir/build/argwright"
