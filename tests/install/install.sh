#!/usr/bin/env bash
# Installs argwright's build into a fresh prefix and checks what is there;
# the consumer tests then use that prefix.
#   install.sh --build DIR --prefix DIR --with-doc ON|OFF
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
while [ $# -gt 0 ]; do
  case $1 in
    --build) build_dir=$2 ;;
    --prefix) prefix=$2 ;;
    --with-doc) with_doc=$2 ;;
    *) fail "unknown argument $1" ;;
  esac
  shift 2
done

rm -rf "$prefix"
cmake --install "$build_dir" --prefix "$prefix" >"$prefix.log" 2>&1 ||
  { cat "$prefix.log"; fail "cmake --install failed"; }

files=(bin/argwright lib/cmake/argwright/argwrightConfig.cmake
       lib/cmake/argwright/argwrightConfigVersion.cmake
       lib/cmake/argwright/argwrightTargets.cmake share/aclocal/argwright.m4
       share/doc/argwright/COPYING)
if [ "$with_doc" = ON ]; then
  for tool in argwright argwright-doc; do
    files+=(bin/$tool share/man/man1/$tool.1
            share/bash-completion/completions/$tool
            share/zsh/site-functions/_$tool
            share/fish/vendor_completions.d/$tool.fish)
  done
fi
for file in "${files[@]}"; do
  [ -f "$prefix/$file" ] || fail "$file was not installed"
done
expect_match 0 "argwright [0-9]+\.[0-9]+" "$prefix/bin/argwright" --version
# The licence the version notice names is the one installed.
expect_match 0 "^Licence: MIT License\.$" "$prefix/bin/argwright" --version
grep -qx "MIT License" "$prefix/share/doc/argwright/COPYING" ||
  fail "share/doc/argwright/COPYING holds no MIT licence"
if [ "$with_doc" = ON ]; then
  for tool in argwright argwright-doc; do
    expect_match 0 "--input" env MANWIDTH=80 man -l "$prefix/share/man/man1/$tool.1"
  done
fi
echo "install: passed"
