#!/usr/bin/env bash
# Builds the Meson consumer project (tests/meson/consumer) from scratch in a
# temporary directory, with Meson and Ninja, taking argwright in one of
# three ways, and checks what a rebuild does.
#   meson.sh subproject --source DIR --version VERSION --cmake-build DIR
#   meson.sh wrap --source DIR --version VERSION
#   meson.sh installed --prefix DIR
# subproject: argwright's source tree in subprojects/argwright; after
#   subproject('argwright') find_program() gets its tools; argwright
#   installs nothing there unless -Dargwright:install=enabled is given.
#   The Meson build lists every source and template, and writes the same
#   embedded templates and fragment classes as the CMake build (DIR).
# wrap: a wrap file for argwright's source archive (package_source), in
#   the package cache, whose [provide] section gives find_program() the
#   tools without a subproject() call.
# installed: argwright found on the PATH (an installed prefix).
# Exits 77 (skipped) when meson is not installed, and in wrap mode outside
# a git checkout.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../install/lib.sh"

mode=$1
shift
source_dir="" prefix="" version="" version_text="" cmake_build=""
while [ $# -gt 0 ]; do
  case $1 in
    --source) source_dir=$2 ;;
    --prefix) prefix=$2 ;;
    --cmake-build) cmake_build=$2 ;;
    --version) version_text=$2 version=${2//./\\.} ;;
    *) fail "unknown argument $1" ;;
  esac
  shift 2
done
if ! command -v meson >/dev/null; then
  echo "meson is not installed: the Meson build is not tested"
  exit 77
fi

make_scratch
project=$T/greet-src
build=$T/build
cp -R "$here/consumer" "$project"
cp "$here/../install/consumer/greet.awr" "$here/../install/consumer/main.c" "$project"

# argwright's source tree, without its build trees and .git.
copy_argwright() {
  mkdir -p "$project/subprojects/argwright"
  tar -C "$source_dir" --exclude='./build' --exclude='./build-*' \
      --exclude='./.git' -cf - . | tar -C "$project/subprojects/argwright" -xf -
}

setup() {
  meson setup "$build" "$project" "$@" >"$T/setup.log" 2>&1 ||
    { cat "$T/setup.log"; fail "meson setup failed"; }
}

# ninja_build LOG: builds, the output in LOG.
ninja_build() {
  ninja -C "$build" >"$1" 2>&1 || { cat "$1"; fail "building $build failed"; }
}

regenerates() { grep -q "Generating greet_cmdline" "$1"; }

# The parser is written again after a touched spec file and after the tool
# changed (TOOL_CHANGE is a command), and nothing is done when nothing
# changed.
check_rebuilds() {
  local tool_change=$1 plan
  plan=$(ninja -C "$build" -n)
  grep -q "no work to do" <<<"$plan" ||
    fail "a build right after the first wants to do work:"$'\n'"$plan"
  touch "$project/greet.awr"
  ninja_build "$T/touched.log"
  regenerates "$T/touched.log" || fail "touching greet.awr did not generate the parser again"
  sed -i 's/Greets people\./Greets everybody./' "$project/greet.awr"
  ninja_build "$T/changed.log"
  expect_match 0 '^Greets everybody\.$' "$build/greet" --help
  expect_match 0 'Greets everybody\.' env MANWIDTH=80 man -l "$build/greet.1"
  eval "$tool_change"
  ninja_build "$T/tool.log"
  regenerates "$T/tool.log" || fail "a changed argwright did not generate the parser again"
  plan=$(ninja -C "$build" -n)
  grep -q "no work to do" <<<"$plan" || fail "the last build left work:"$'\n'"$plan"
}

# install_into DIR: installs the consumer into DIR (a DESTDIR).
install_into() {
  meson install -C "$build" --destdir "$1" >"$T/install.log" 2>&1 ||
    { cat "$T/install.log"; fail "meson install failed"; }
}

# The consumer's own files are installed, and the man page renders.
check_greet_installed() {
  local root=$1/usr/local
  [ -x "$root/bin/greet" ] || fail "greet was not installed"
  expect_match 0 'greet - Greets everybody\.' env MANWIDTH=80 man -l "$root/share/man/man1/greet.1"
  expect_match 0 ' greet$' bash -c 'source "$1" && complete -p greet' bash \
               "$root/share/bash-completion/completions/greet.bash"
}

# Meson has no globs: each source and template of the tree must be named
# in meson.build (src/...) or src/skels/meson.build (relative to src/skels).
check_meson_lists() {
  local file missing=
  while read -r file; do
    grep -qF "'$file'" "$source_dir/meson.build" ||
      grep -qF "'${file#src/skels/}'" "$source_dir/src/skels/meson.build" ||
      missing+=" $file"
  done < <(cd "$source_dir" && find src -name '*.cpp' -o -name '*.c' -o -name '*.tmpl' | sort)
  [ -z "$missing" ] || fail "not in the Meson build:$missing"
}

# The files the Meson build generates from the templates are the CMake
# build's.
check_generated_like_cmake() {
  local meson_skels=$build/subprojects/argwright/src/skels file
  for file in embedded_skels.h embedded_skels.cpp; do
    cmp "$cmake_build/skels/$file" "$meson_skels/$file" ||
      fail "the Meson build's $file differs from the CMake build's"
  done
  diff <(cd "$cmake_build/skel_classes/skels" && ls) \
       <(cd "$meson_skels" && ls | grep '_gen_') ||
    fail "the Meson build writes other fragment classes than the CMake build"
  for file in "$cmake_build"/skel_classes/skels/*; do
    cmp "$file" "$meson_skels/${file##*/}" ||
      fail "the Meson build's ${file##*/} differs from the CMake build's"
  done
}

argwright_files=(bin/argwright bin/argwright-doc share/man/man1/argwright.1
                 share/man/man1/argwright-doc.1
                 share/bash-completion/completions/argwright
                 share/zsh/site-functions/_argwright-doc
                 share/fish/vendor_completions.d/argwright.fish
                 share/aclocal/argwright.m4)

run_subproject() {
  local file
  check_meson_lists
  copy_argwright
  setup -Dargwright_subproject=true -Dargwright:werror=true
  grep -q "Program argwright found: YES (overridden)" "$T/setup.log" ||
    { cat "$T/setup.log"; fail "find_program did not find the subproject's argwright"; }
  ninja_build "$T/first.log"
  check_generated_like_cmake
  check_greet "$build/greet"
  # The Meson build's version is the CMake project's.
  expect_match 0 "^Vantor argwright $version\$" "$build/subprojects/argwright/argwright" --version
  check_rebuilds 'touch "$project/subprojects/argwright/src/main.cpp"'

  # A subproject installs only the consumer's files, unless told otherwise.
  install_into "$T/plain"
  check_greet_installed "$T/plain"
  [ ! -e "$T/plain/usr/local/bin/argwright" ] || fail "the subproject installed argwright"
  meson configure "$build" -Dargwright:install=enabled >"$T/configure.log" 2>&1 ||
    { cat "$T/configure.log"; fail "meson configure failed"; }
  install_into "$T/all"
  for file in "${argwright_files[@]}"; do
    [ -f "$T/all/usr/local/$file" ] || fail "$file was not installed with install=enabled"
  done
  expect_match 0 '^Vantor argwright [0-9]+\.[0-9]+' "$T/all/usr/local/bin/argwright" --version
}

# PATH without the directories that hold an argwright.
path_without_argwright() {
  local dir dirs result=
  IFS=: read -ra dirs <<<"$PATH"
  for dir in "${dirs[@]}"; do
    [ -x "$dir/argwright" ] || result=${result:+$result:}$dir
  done
  echo "$result"
}

run_wrap() {
  local name=argwright-$version_text archive
  if ! git -C "$source_dir" rev-parse HEAD >/dev/null 2>&1; then
    echo "$source_dir is no git checkout: no source archive for a wrap file"
    exit 77
  fi
  cmake -S "$source_dir" -B "$T/package" -G Ninja -DARGWRIGHT_TESTS=OFF \
        -DARGWRIGHT_EXAMPLES=OFF >"$T/package.log" 2>&1 &&
    cmake --build "$T/package" --target package_source >>"$T/package.log" 2>&1 ||
    { cat "$T/package.log"; fail "package_source failed"; }
  archive=$T/package/$name.tar.gz
  mkdir -p "$project/subprojects/packagecache"
  cp "$archive" "$project/subprojects/packagecache/"
  cat >"$project/subprojects/argwright.wrap" <<EOF_WRAP
[wrap-file]
directory = $name
source_url = https://downloads.invalid/$name.tar.gz
source_filename = $name.tar.gz
source_hash = $(sha256sum "$archive" | cut -d' ' -f1)

[provide]
program_names = argwright, argwright-doc
EOF_WRAP
  PATH=$(path_without_argwright) setup -Dargwright:werror=true
  grep -q "Program argwright found: YES (overridden)" "$T/setup.log" ||
    { cat "$T/setup.log"; fail "find_program did not get argwright from the wrap"; }
  ninja_build "$T/first.log"
  check_greet "$build/greet"
  expect_match 0 "^Vantor argwright $version\$" "$build/subprojects/$name/argwright" --version
}

run_installed() {
  [ -n "$prefix" ] || fail "--prefix is needed"
  cp -R "$prefix" "$T/prefix"
  PATH=$T/prefix/bin:$PATH setup
  grep -q "Program argwright found: YES ($T/prefix/bin/argwright)" "$T/setup.log" ||
    { cat "$T/setup.log"; fail "find_program did not find argwright on the PATH"; }
  ninja_build "$T/first.log"
  check_greet "$build/greet"
  check_rebuilds 'touch "$T/prefix/bin/argwright"'
  install_into "$T/inst"
  check_greet_installed "$T/inst"
}

case $mode in
  subproject | wrap | installed) "run_$mode" ;;
  *) fail "unknown mode $mode" ;;
esac
echo "meson $mode: passed"
