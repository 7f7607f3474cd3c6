#!/bin/sh
# Generated parsers compiled with a real compiler:
#   generated_print_errors.sh TOOL CC DRIVER_DIR
# - the help and version a parser prints itself, written to a full device,
#   end with "<program>: write error" and status 1; written to a file they
#   succeed and say nothing on standard error;
# - a parser whose spec file names no package or version needs the macros
#   from the build: without them the compilation stops at an #error that
#   names the remedies; PACKAGE/VERSION or the parser's own macros make it
#   build and print them.
set -u
tool=$1 cc=$2 drivers=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2
status=0

fail() {
  echo "FAIL: $*"
  status=1
}

build() {
  rm -f prog
  "$cc" -std=c99 -pedantic -Wall -Wextra -Werror -I. "$@" -o prog \
    cmdline.c "$drivers/parse_only.c" 2> cc.err
}

cat > spec.awr <<'END'
package "p"
version "1.0"
option "name" n "a name" string optional
option "secret" - "hidden" string hidden optional
option "more" - "detailed" details="more text" optional
END
"$tool" -i spec.awr || exit 2
build || { cat cc.err; exit 2; }

for request in --help -h --full-help --detailed-help --version -V; do
  ./prog "$request" > /dev/full 2> err; rc=$?
  [ "$rc" -eq 1 ] || fail "$request > /dev/full: status $rc, expected 1"
  [ "$(cat err)" = "./prog: write error" ] ||
    fail "$request > /dev/full: stderr [$(cat err)]"
  ./prog "$request" > out 2> err; rc=$?
  [ "$rc" -eq 0 ] || fail "$request > file: status $rc, expected 0"
  [ -s err ] && fail "$request > file: stderr [$(cat err)]"
  grep -q '^p 1.0$' out || fail "$request > file: no version line"
done

# The string parser names the program it was given in its messages.
cat > string_driver.c <<'END'
#include "cmdline.h"
int
main (void)
{
  struct argwright_args_info args;
  return cmdline_parser_string ("--version", &args, "from-string");
}
END
"$tool" -i spec.awr --string-parser || exit 2
rm -f prog
"$cc" -std=c99 -pedantic -Wall -Wextra -Werror -I. -o prog cmdline.c \
  string_driver.c 2> cc.err || { cat cc.err; exit 2; }
./prog > /dev/full 2> err; rc=$?
[ "$rc" -eq 1 ] || fail "string parser --version > /dev/full: status $rc"
[ "$(cat err)" = "from-string: write error" ] ||
  fail "string parser --version > /dev/full: stderr [$(cat err)]"

package_error='#error "PACKAGE is not defined: add a package statement to the spec file, define PACKAGE (as autoconf'"'"'s config.h does) or generate with argwright --set-package"'
version_error='#error "VERSION is not defined: add a version statement to the spec file, define VERSION (as autoconf'"'"'s config.h does) or generate with argwright --set-version"'

# expect_build WHAT ERRORS -- FLAGS: ERRORS is "package", "version", "both"
# or "none" (the program builds and prints "<package> <version>").
expect_build() {
  what=$1 errors=$2 line=$3
  shift 3
  if build "$@"; then
    [ "$errors" = none ] || fail "$what: compiled, expected an #error"
    [ "$(./prog --version)" = "$line" ] ||
      fail "$what: --version printed [$(./prog --version)], expected [$line]"
    return
  fi
  [ "$errors" = none ] && { fail "$what: did not compile"; cat cc.err; }
  for kind in package version; do
    case $kind in package) text=$package_error ;; *) text=$version_error ;; esac
    if [ "$errors" = "$kind" ] || [ "$errors" = both ]; then
      grep -qF "$text" cc.err || fail "$what: no $kind #error in: $(cat cc.err)"
    else
      grep -qF "$text" cc.err && fail "$what: unexpected $kind #error"
    fi
  done
}

printf 'option "name" n "a name" string optional\n' > bare.awr
"$tool" -i bare.awr || exit 2
expect_build "no macros" both ""
expect_build "PACKAGE only" version "" -DPACKAGE='"pk"'
expect_build "VERSION only" package "" -DVERSION='"2.0"'
expect_build "PACKAGE and VERSION" none "pk 2.0" -DPACKAGE='"pk"' -DVERSION='"2.0"'
expect_build "PACKAGE_NAME too" none "Pk Name 2.0" -DPACKAGE='"pk"' \
  -DPACKAGE_NAME='"Pk Name"' -DVERSION='"2.0"'
expect_build "parser macros" none "own 3.0" \
  -DCMDLINE_PARSER_PACKAGE='"own"' -DCMDLINE_PARSER_VERSION='"3.0"'

# The parser's macros carry the prefix of --func-name.
"$tool" -i bare.awr --func-name=my_parser || exit 2
sed 's/cmdline_parser/my_parser/g' "$drivers/parse_only.c" > my_driver.c
rm -f prog
if "$cc" -std=c99 -pedantic -Wall -Wextra -Werror -I. -o prog cmdline.c \
  my_driver.c -DMY_PARSER_PACKAGE='"mine"' -DMY_PARSER_VERSION='"4"' \
  2> cc.err; then
  [ "$(./prog --version)" = "mine 4" ] || fail "--func-name macros: $(./prog --version)"
else
  fail "--func-name macros: did not compile: $(cat cc.err)"
fi

# A version in the spec file needs only the package from the build.
printf 'version "5"\noption "name" n "a name" string optional\n' > versioned.awr
"$tool" -i versioned.awr || exit 2
expect_build "spec version, no macros" package ""
expect_build "spec version, PACKAGE" none "pk 5" -DPACKAGE='"pk"'

[ $status -eq 0 ] && echo "all generated print and build checks passed"
exit $status
