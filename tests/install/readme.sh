#!/usr/bin/env bash
# The example of README.md that reads the command line, then a
# configuration file named on it, then checks the required options: its
# files are taken from the README (each code block after a line
# "<!-- readme-example: NAME -->"), generated, compiled and run as the
# text there says.
#   readme.sh --source DIR --tool ARGWRIGHT --cc CC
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
# Writes each marked block, without its four blanks of indentation, into
# $T/NAME.
awk -v dir="$T" '
  /^<!-- readme-example: [^ ]+ -->$/ {
    file = dir "/" $3; started = 0; blanks = 0; next
  }
  file != "" {
    if ($0 ~ /^    /) {
      for (; blanks > 0; --blanks) print "" > file
      started = 1; print substr($0, 5) > file; next
    }
    if ($0 == "") { if (started) ++blanks; next }
    close(file); file = ""
  }' "$source_dir/README.md"
for name in serve.awr serve.c serve.conf; do
  [ -s "$T/$name" ] || fail "README.md has no example $name"
done

cd "$T"
"$tool" --input serve.awr --conf-parser || fail "argwright failed on the README's serve.awr"
"$cc" -std=c99 -Wall -Wextra -pedantic -Werror -o serve serve.c cmdline.c ||
  fail "the README's serve.c does not compile"

# Run as "serve", the name the README's messages show.
export PATH="$T:$PATH"
expect 0 "serving /var/www on port 80" serve -c serve.conf
expect 0 "serving /var/www on port 8080" serve -c serve.conf -p 8080
expect 0 "serving /srv on port 8080" serve -r /srv -p 8080
expect 1 "serve: '--root' ('-r') option required" serve -p 8080
echo "readme: passed"
