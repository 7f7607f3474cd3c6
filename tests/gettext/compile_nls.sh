#!/bin/sh
# Every spec of the end-to-end fixtures generated with --gettext compiles
# without a warning with ENABLE_NLS, as C99 -pedantic by gcc and clang.
# Usage: compile_nls.sh ARGWRIGHT SOURCE_DIR
set -u
argwright=$1
fixtures=$2/tests/e2e/fixtures
compilers=""
for compiler in gcc clang; do
  command -v $compiler >/dev/null && compilers="$compilers $compiler"
done
[ -n "$compilers" ] || { echo "SKIP: neither gcc nor clang is installed"; exit 77; }
printf '#include <libintl.h>\n' | cc -E -x c - >/dev/null 2>&1 ||
  { echo "SKIP: no <libintl.h>"; exit 77; }
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
failures=0
compiled=0
for spec in "$fixtures"/*.awr; do
  for options in "--gettext" \
      "--gettext=texts --helpful-errors --conf-parser --string-parser --include-getopt -u"; do
    rm -f "$work"/cmdline.*
    # A spec the tool refuses is another test's business.
    (cd "$work" && "$argwright" -i "$spec" $options 2>/dev/null) || continue
    compiled=$((compiled + 1))
    for compiler in $compilers; do
      (cd "$work" &&
       $compiler -std=c99 -Wall -Wextra -pedantic -Werror -DENABLE_NLS \
         -DPACKAGE='"p"' -DVERSION='"v"' -c cmdline.c -o /dev/null) ||
        { echo "FAIL: $spec with $options by $compiler"; failures=$((failures + 1)); }
    done
  done
done
[ $compiled -gt 0 ] || { echo "FAIL: the tool generated nothing"; exit 1; }
[ $failures -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "$compiled generated sources compiled"
