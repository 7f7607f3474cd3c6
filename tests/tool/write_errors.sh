#!/bin/sh
# Write errors of argwright itself:  write_errors.sh TOOL
# - every print mode and the tool's own help and version, written to a full
#   device, end with "argwright: error writing standard output", status 1;
# - generated files that cannot be written completely (the file size limit
#   is lowered and SIGXFSZ ignored, so writes fail with EFBIG) end with
#   "Error writing <file>", status 1, and leave neither a partial file nor
#   a temporary one; a file of an earlier run keeps its content.
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2
status=0

fail() {
  echo "FAIL: $*"
  status=1
}

# expect WHAT STATUS MESSAGE: compares the last run's status and stderr
expect() {
  [ "$rc" -eq "$2" ] || fail "$1: status $rc, expected $2"
  [ "$(cat err)" = "$3" ] || fail "$1: stderr [$(cat err)], expected [$3]"
}

cat > spec.awr <<'END'
package "p"
version "1.0"
option "name" n "a name" string optional
option "secret" - "hidden" string hidden optional
option "more" - "detailed" details="more text" optional
END

for mode in --show-help --show-full-help --show-detailed-help --show-version; do
  "$tool" -i spec.awr "$mode" > /dev/full 2> err; rc=$?
  expect "$mode > /dev/full" 1 "argwright: error writing standard output"
  "$tool" -i spec.awr "$mode" > out 2> err; rc=$?
  expect "$mode > file" 0 ""
  [ -s out ] || fail "$mode > file: nothing written"
  rm -f out
done
for request in --help --detailed-help --version; do
  "$tool" "$request" > /dev/full 2> err; rc=$?
  expect "$request > /dev/full" 1 "argwright: error writing standard output"
done

# 4 blocks (2 KB or 4 KB, depending on the shell's unit) hold neither file.
(ulimit -f 4 && trap '' XFSZ && exec "$tool" -i spec.awr) 2> err; rc=$?
expect "generation over the size limit" 1 "Error writing cmdline.h"
[ "$(ls)" = "err
spec.awr" ] || fail "files left behind: $(ls | tr '\n' ' ')"

# The header fits in 16 blocks, the source does not: the header is written,
# the source of an earlier run stays as it was.
echo "earlier" > cmdline.c
(ulimit -f 16 && trap '' XFSZ && exec "$tool" -i spec.awr) 2> err; rc=$?
expect "source over the size limit" 1 "Error writing cmdline.c"
grep -q '#ifndef CMDLINE_H' cmdline.h || fail "header not written"
[ "$(cat cmdline.c)" = "earlier" ] || fail "earlier source changed"
[ "$(ls)" = "cmdline.c
cmdline.h
err
spec.awr" ] || fail "files left behind: $(ls | tr '\n' ' ')"

[ $status -eq 0 ] && echo "all write-error checks passed"
exit $status
