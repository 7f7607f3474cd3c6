#!/usr/bin/env bash
# The autoconf macro ARGWRIGHT_PROG and the automake rules of the README,
# on the consumer project tests/autotools/consumer, with an installed
# argwright (a copy of the prefix):
#  - autoreconf -i, configure, make and make distcheck with argwright;
#  - the version check of ARGWRIGHT_PROG, at, above and below the version;
#  - the distribution tarball built on a PATH without argwright, and a
#    build that must write the parser again failing for want of it.
#   autotools.sh --prefix DIR --version VERSION
# Exits 77 (skipped) when autoreconf or automake is not installed.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../install/lib.sh"

prefix="" version=""
while [ $# -gt 0 ]; do
  case $1 in
    --prefix) prefix=$2 ;;
    --version) version=$2 ;;
    *) fail "unknown argument $1" ;;
  esac
  shift 2
done
for tool in autoreconf automake make; do
  if ! command -v $tool >/dev/null; then
    echo "$tool is not installed: the autotools support is not tested"
    exit 77
  fi
done

make_scratch
project=$T/greet
cp -R "$here/consumer" "$project"
cp "$here/../install/consumer/greet.awr" "$here/../install/consumer/main.c" "$project"
cp -R "$prefix" "$T/prefix"
tool_path=$T/prefix/bin:$PATH
export ACLOCAL_PATH=$T/prefix/share/aclocal

# run LOG COMMAND...: runs COMMAND in the current directory, its output in
# LOG, and fails when it does.
run() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 || { cat "$log"; fail "'$*' failed in $PWD"; }
}

cd "$project"
PATH=$tool_path run "$T/autoreconf.log" autoreconf -i
[ -f m4/argwright.m4 ] || fail "aclocal did not copy argwright.m4 into m4/"
PATH=$tool_path run "$T/configure.log" ./configure
grep -qx "checking whether argwright is version 2.0 or later... yes, $version" "$T/configure.log" ||
  { cat "$T/configure.log"; fail "configure did not accept argwright $version"; }
PATH=$tool_path run "$T/make.log" make
grep -q -- "--input ./greet.awr" "$T/make.log" || fail "make did not run argwright"
check_greet ./greet
PATH=$tool_path run "$T/distcheck.log" make distcheck
tarball=$project/greet-3.1.4.tar.gz
[ -f "$tarball" ] || fail "make distcheck left no $tarball"
# The tarball ships the parser and the macro (autoreconf works without
# argwright installed).
listing=$(tar -tzf "$tarball")
for file in greet_cmdline.h greet_cmdline.c greet.awr m4/argwright.m4; do
  grep -qx "greet-3.1.4/$file" <<<"$listing" ||
    fail "the tarball does not ship $file"
done

# The version check: MINIMUM ACCEPTED, with the installed argwright.
IFS=. read -r major minor patch <<<"$version"
while read -r minimum accepted; do
  sed -i "s/^ARGWRIGHT_PROG(.*/ARGWRIGHT_PROG([$minimum])/" configure.ac
  PATH=$tool_path run "$T/autoconf.log" autoconf
  PATH=$tool_path run "$T/configure-$minimum.log" ./configure
  if [ "$accepted" = yes ]; then
    grep -qx "checking whether argwright is version $minimum or later... yes, $version" \
         "$T/configure-$minimum.log" || fail "configure rejected argwright $version for $minimum"
    grep -qx "ARGWRIGHT = $T/prefix/bin/argwright" Makefile ||
      fail "ARGWRIGHT is not the installed argwright for $minimum"
  else
    grep -qx "configure: WARNING: $T/prefix/bin/argwright is version $version, older than $minimum: .* needs argwright $minimum or later" \
         "$T/configure-$minimum.log" ||
      { cat "$T/configure-$minimum.log"; fail "configure did not warn of argwright $version for $minimum"; }
    grep -q "^ARGWRIGHT = .*/missing' argwright-$minimum-or-later$" Makefile ||
      fail "ARGWRIGHT is not the missing fallback for $minimum"
  fi
done <<EOF_CASES
$version yes
$major.$minor.$((patch + 1)) no
$((major + 1)).0 no
$major.$((minor - 1)).99 yes
EOF_CASES
# Without a minimum any argwright does, and its version is not asked.
sed -i "s/^ARGWRIGHT_PROG(.*/ARGWRIGHT_PROG/" configure.ac
PATH=$tool_path run "$T/autoconf.log" autoconf
PATH=$tool_path run "$T/configure-any.log" ./configure
! grep -q "checking whether argwright is version" "$T/configure-any.log" ||
  fail "configure checked the version though ARGWRIGHT_PROG names none"
grep -qx "ARGWRIGHT = $T/prefix/bin/argwright" Makefile ||
  fail "ARGWRIGHT is not the installed argwright without a minimum"

# The tarball on a PATH without argwright.
bare_path=
IFS=: read -ra dirs <<<"$PATH"
for dir in "${dirs[@]}"; do
  [ -x "$dir/argwright" ] || bare_path=${bare_path:+$bare_path:}$dir
done
mkdir "$T/unpacked"
tar -C "$T/unpacked" -xzf "$tarball"
cd "$T/unpacked/greet-3.1.4"
PATH=$bare_path run "$T/bare-configure.log" ./configure
grep -qx "configure: WARNING: argwright was not found: .* needs argwright 2.0 or later" \
     "$T/bare-configure.log" ||
  { cat "$T/bare-configure.log"; fail "configure did not warn that argwright is missing"; }
PATH=$bare_path run "$T/bare-make.log" make
check_greet ./greet
# A changed spec file needs argwright, and the build says so.
touch greet.awr
expect_match 2 "WARNING: 'argwright' is missing on your system\." env PATH="$bare_path" make
echo "autotools: passed"
