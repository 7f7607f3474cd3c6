#!/usr/bin/env bash
# The source release: package_source in two fresh build directories of one
# commit writes the same bytes; the archive holds exactly the files git
# tracks at HEAD, each entry with the commit's time and owner 0; a project
# fetching it with FetchContent (URL and SHA256, as the README shows)
# builds and runs.
#   release.sh --source DIR --version VERSION --cc CC --cxx CXX
# Exits 77 (skipped) without git or outside a git checkout.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../install/lib.sh"

source_dir="" version="" cc="" cxx=""
while [ $# -gt 0 ]; do
  case $1 in
    --source) source_dir=$2 ;;
    --version) version=$2 ;;
    --cc) cc=$2 ;;
    --cxx) cxx=$2 ;;
    *) fail "unknown argument $1" ;;
  esac
  shift 2
done
if ! command -v git >/dev/null || ! git -C "$source_dir" rev-parse HEAD >/dev/null 2>&1; then
  echo "$source_dir is no git checkout (or git is missing): the source archive is not tested"
  exit 77
fi

make_scratch
name=argwright-$version

# package_source BUILD_DIR: configures argwright's source in BUILD_DIR
# (nothing is compiled) and writes the archive.
package_source() {
  cmake -S "$source_dir" -B "$1" -G Ninja -DARGWRIGHT_TESTS=OFF \
        -DARGWRIGHT_EXAMPLES=OFF >"$1.configure.log" 2>&1 ||
    { cat "$1.configure.log"; fail "configuring $1 failed"; }
  cmake --build "$1" --target package_source >"$1.log" 2>&1 ||
    { cat "$1.log"; fail "package_source failed in $1"; }
  [ -f "$1/$name.tar.gz" ] || fail "package_source wrote no $1/$name.tar.gz"
}

package_source "$T/one"
package_source "$T/two"
archive=$T/one/$name.tar.gz
cmp "$archive" "$T/two/$name.tar.gz" || fail "two builds wrote different archives"

# The files are the commit's, under $name/.
diff <(git -C "$source_dir" ls-tree -r --name-only HEAD | sed "s|^|$name/|" | sort) \
     <(tar -tzf "$archive" | grep -v '/$' | sort) ||
  fail "the archive does not hold exactly the files of HEAD"
# Every entry: owner 0/0 and the commit's time.
stamp=$(TZ=UTC date -d "@$(git -C "$source_dir" log -1 --format=%ct HEAD)" '+%Y-%m-%d %H:%M')
odd=$(TZ=UTC tar -tvzf "$archive" --numeric-owner | grep -v " 0/0 .* $stamp $name/" || true)
[ -z "$odd" ] || fail "entries with another owner or time than 0/0 and $stamp:"$'\n'"$odd"

# FetchContent from the archive, with its hash.
project=$T/greet
cp -R "$here/consumer" "$project"
cp "$here/../install/consumer/greet.awr" "$here/../install/consumer/main.c" "$project"
sha=$(sha256sum "$archive" | cut -d' ' -f1)
cmake -S "$project" -B "$T/build" -G Ninja -DCMAKE_C_COMPILER="$cc" \
      -DCMAKE_CXX_COMPILER="$cxx" -DARGWRIGHT_URL="file://$archive" \
      -DARGWRIGHT_SHA256="$sha" >"$T/build.configure.log" 2>&1 ||
  { cat "$T/build.configure.log"; fail "configuring the consumer failed"; }
! grep -q "CMP0135" "$T/build.configure.log" ||
  { cat "$T/build.configure.log"; fail "FetchContent warned about CMP0135"; }
cmake --build "$T/build" >"$T/build.log" 2>&1 ||
  { cat "$T/build.log"; fail "building the consumer failed"; }
check_greet "$T/build/greet"
# A wrong hash is refused.
! cmake -S "$project" -B "$T/bad-hash" -G Ninja -DCMAKE_C_COMPILER="$cc" \
      -DCMAKE_CXX_COMPILER="$cxx" -DARGWRIGHT_URL="file://$archive" \
      -DARGWRIGHT_SHA256="${sha//?/0}" >"$T/bad-hash.log" 2>&1 ||
  fail "FetchContent accepted the archive with a wrong hash"
grep -q "does not match expected value" "$T/bad-hash.log" ||
  { cat "$T/bad-hash.log"; fail "configuring with a wrong hash failed for another reason"; }
echo "release: passed"
