#!/usr/bin/env bash
# Builds and runs the consumer project (tests/install/consumer) from scratch
# in a temporary directory, taking argwright in one of several ways.
#   consumer.sh MODE --source DIR [--prefix DIR] --cc CC [--cxx CXX]
#               [--generator GEN]
# MODE:
#   package       find_package against a copy of the installed prefix at
#                 another place (the package is relocatable); the spec file
#                 and the tool are dependencies of the generated files
#   subdirectory  add_subdirectory of argwright's source tree
#   fetchcontent  FetchContent from an archive of argwright's source tree
#   reproducible  two builds in different directories write the same files
#   docs          argwright_add_docs(... INSTALL) installs a manual that
#                 man renders and the completion scripts, which document
#                 the parser's tool options or those given to it
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

mode=$1
shift
source_dir="" prefix="" cc="" cxx="" generator=Ninja
while [ $# -gt 0 ]; do
  case $1 in
    --source) source_dir=$2 ;;
    --prefix) prefix=$2 ;;
    --cc) cc=$2 ;;
    --cxx) cxx=$2 ;;
    --generator) generator=$2 ;;
    *) fail "unknown argument $1" ;;
  esac
  shift 2
done

make_scratch
project=$T/greet-src
cp -R "$here/consumer" "$project"
gen_dir=argwright-parsers/greet

# configure BUILD_DIR [CMAKE ARGUMENT...]
configure() {
  local build=$1
  shift
  cmake -S "$project" -B "$build" -G "$generator" -DCMAKE_C_COMPILER="$cc" \
        ${cxx:+-DCMAKE_CXX_COMPILER="$cxx"} "$@" >"$build.configure.log" 2>&1 ||
    { cat "$build.configure.log"; fail "configuring $project failed"; }
}

# build BUILD_DIR: builds, leaving the build's output in BUILD_DIR.log
build() {
  local jobs=()
  # make runs one job unless told otherwise; ninja picks its own number.
  [ "$generator" = Ninja ] || jobs=(--parallel 8)
  cmake --build "$1" "${jobs[@]}" >"$1.log" 2>&1 || { cat "$1.log"; fail "building $1 failed"; }
}

# The installed prefix, moved: every path must be found from the package's
# own location.
moved_prefix() {
  [ -n "$prefix" ] || fail "--prefix is needed"
  cp -R "$prefix" "$T/moved-prefix"
  echo "$T/moved-prefix"
}

regenerates() { grep -q "Generating greet_cmdline.h and greet_cmdline.c from greet.awr" "$1.log"; }

run_package() {
  local moved b=$T/build
  moved=$(moved_prefix)
  configure "$b" -DARGWRIGHT_FROM=package -DCMAKE_PREFIX_PATH="$moved"
  build "$b"
  check_greet "$b/greet"

  # Nothing changed: nothing is generated again.
  build "$b"
  ! regenerates "$b" || fail "the parser was generated again though nothing changed"
  # A touched spec file, a changed spec file, a newer tool: generated again.
  touch "$project/greet.awr"
  build "$b"
  regenerates "$b" || fail "touching greet.awr did not generate the parser again"
  sed -i 's/Greets people\./Greets everybody./' "$project/greet.awr"
  build "$b"
  expect_match 0 '^Greets everybody\.$' "$b/greet" --help
  touch "$moved/bin/argwright"
  build "$b"
  regenerates "$b" || fail "a newer argwright did not generate the parser again"

  # A mistake in the spec file is reported at the spec file itself, not at
  # the copy argwright runs on.
  sed -i 's/flag off/flag of/' "$project/greet.awr"
  ! cmake --build "$b" >"$b.log" 2>&1 || fail "a broken greet.awr was accepted"
  grep -qx "$project/greet.awr:6: you must specify the default flag status" "$b.log" ||
    { cat "$b.log"; fail "the message does not name $project/greet.awr"; }
  ! grep -q "$gen_dir/greet.awr" "$b.log" || { cat "$b.log"; fail "a message names the copy"; }
  sed -i 's/flag of$/flag off/' "$project/greet.awr"

  # The package's version file accepts the same major version only.
  ! cmake -S "$project" -B "$T/too-new" -G "$generator" -DCMAKE_C_COMPILER="$cc" \
          -DARGWRIGHT_FROM=package -DCMAKE_PREFIX_PATH="$moved" \
          -DARGWRIGHT_WANTED_VERSION=3.0 >"$T/too-new.log" 2>&1 ||
    fail "find_package(argwright 3.0) accepted this version"
  grep -q 'compatible with requested version "3.0"' "$T/too-new.log" ||
    { cat "$T/too-new.log"; fail "find_package(argwright 3.0) failed for another reason"; }
}

# A build with argwright inside: argwright's tests, examples, install rules
# and -Werror are off there.
check_subproject_defaults() {
  local cache=$1/CMakeCache.txt option
  for option in ARGWRIGHT_TESTS ARGWRIGHT_WERROR ARGWRIGHT_EXAMPLES ARGWRIGHT_INSTALL; do
    grep -qx "$option:BOOL=OFF" "$cache" || fail "$option is not OFF in a subproject build"
  done
}

run_subdirectory() {
  local b=$T/build
  configure "$b" -DARGWRIGHT_FROM=subdirectory -DARGWRIGHT_SOURCE="$source_dir"
  check_subproject_defaults "$b"
  build "$b"
  check_greet "$b/greet"
}

run_fetchcontent() {
  local b=$T/build archive=$T/argwright.tar.gz
  tar -C "$source_dir" --exclude='./build' --exclude='./build-*' --exclude='./.git' \
      -czf "$archive" .
  configure "$b" -DARGWRIGHT_FROM=fetchcontent -DARGWRIGHT_ARCHIVE="$archive"
  check_subproject_defaults "$b"
  build "$b"
  check_greet "$b/greet"
  # A rebuilt argwright generates the parser again.
  touch "$b/_deps/argwright-src/src/main.cpp"
  build "$b"
  regenerates "$b" || fail "a rebuilt argwright did not generate the parser again"
}

run_reproducible() {
  local moved other=$T/elsewhere/deeper/greet-copy name
  moved=$(moved_prefix)
  mkdir -p "$(dirname "$other")"
  cp -R "$project" "$other"
  configure "$T/build-one" -DARGWRIGHT_FROM=package -DCMAKE_PREFIX_PATH="$moved"
  build "$T/build-one"
  project=$other configure "$T/b2" -DARGWRIGHT_FROM=package -DCMAKE_PREFIX_PATH="$moved"
  build "$T/b2"
  for name in greet_cmdline.h greet_cmdline.c; do
    cmp "$T/build-one/$gen_dir/$name" "$T/b2/$gen_dir/$name" ||
      fail "$name differs between the two builds"
    ! grep -qF "$T" "$T/build-one/$gen_dir/$name" ||
      fail "$name names a directory of the build"
  done
}

# complete_greet SCRIPT WORD...: the sorted replies of the bash script
# SCRIPT for the last of the words of a greet command line.
complete_greet() {
  local script=$1
  shift
  bash --norc --noprofile -c '
    source "$1"
    shift
    COMP_WORDS=(greet "$@")
    COMP_CWORD=$#
    _greet_complete greet "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    printf "%s\n" "${COMPREPLY[@]}" | sort' _ "$script" "$@"
}

# The manual's synopsis (as man renders it), joined into one line.
synopsis() {
  MANWIDTH=80 man -l "$1" | sed -n '/^SYNOPSIS/,/^DESCRIPTION/{/^DESCRIPTION/!p}' | tr -s ' \n' '  '
}

run_docs() {
  local moved b=$T/build inst=$T/installed
  if [ ! -x "$prefix/bin/argwright-doc" ]; then
    echo "argwright-doc is not built in this tree: argwright_add_docs not tested"
    exit 77
  fi
  moved=$(moved_prefix)
  configure "$b" -DARGWRIGHT_FROM=package -DCMAKE_PREFIX_PATH="$moved" -DGREET_DOCS=ON
  build "$b"
  cmake --install "$b" --prefix "$inst" >"$b.install.log" 2>&1 ||
    { cat "$b.install.log"; fail "installing the consumer failed"; }
  local file
  for file in bin/greet share/man/man1/greet.1 \
              share/bash-completion/completions/greet \
              share/zsh/site-functions/_greet \
              share/fish/vendor_completions.d/greet.fish; do
    [ -f "$inst/$file" ] || fail "$file was not installed"
  done
  local man=$inst/share/man/man1/greet.1 bash_script=$inst/share/bash-completion/completions/greet
  expect_match 0 'Greets people\.' env MANWIDTH=80 man -l "$man"
  expect_match 0 'greeting' env MANWIDTH=80 man -l "$man"
  # The bash script completes the installed program's name.
  expect_match 0 ' greet$' bash -c 'source "$1" && complete -p greet' bash "$bash_script"

  # The parser's --unamed-opts=NAMES reaches the documents: the synopsis
  # ends with the arguments, which the shells complete as files.
  synopsis "$man" | grep -q '\[NAMES\]\.\.\. $' ||
    fail "the synopsis does not end with [NAMES]...: $(synopsis "$man")"
  (cd "$T" && expect 0 "greet-src" complete_greet "$bash_script" greet-s) ||
    fail "bash does not complete a file argument"
  ! grep -q "^complete -c 'greet' -f$" "$inst/share/fish/vendor_completions.d/greet.fish" ||
    fail "fish completes no file arguments"

  # OPTIONS of argwright_add_docs replace the parser's.
  configure "$b" -DGREET_DOC_OPTIONS="--unnamed-opts=PEOPLE"
  build "$b"
  synopsis "$b/argwright-docs/greet/greet.1" | grep -q '\[PEOPLE\]\.\.\. $' ||
    fail "OPTIONS --unnamed-opts=PEOPLE did not reach the man page"
}

case $mode in
  package | subdirectory | fetchcontent | reproducible | docs) "run_$mode" ;;
  *) fail "unknown mode $mode" ;;
esac
echo "consumer $mode: passed"
