#!/bin/sh
# Parsers generated with --gettext: the texts that xgettext extracts, a
# German catalogue shown under LANGUAGE=de with English for the texts it
# lacks, and, without ENABLE_NLS, exactly the output of a parser generated
# without --gettext.  Usage: translations.sh ARGWRIGHT SOURCE_DIR
set -u
argwright=$1
here=$2/tests/gettext
for tool in xgettext msgfmt cc; do
  command -v $tool >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
locale -a 2>/dev/null | grep -qi '^c\.utf-\?8$' ||
  { echo "SKIP: no C.UTF-8 locale"; exit 77; }
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Builds the sample in directory $1 from argwright's options $2 and the
# compiler's options $3.
build() {
  mkdir -p "$1" &&
  (cd "$1" && "$argwright" -i "$here/greet.awr" $2 &&
   cc -std=c99 -Wall -Wextra -pedantic -Werror $3 -I. cmdline.c \
      "$here/greet_driver.c" -o greet) || fail "build $1 ($2 / $3)"
}

# Everything a run of the program in directory $1 shows: standard
# output, standard error, status (the program is ./greet in every run).
run() {
  dir=$1; shift
  (cd "$dir" && ./greet "$@") >"$work/out" 2>"$work/err"
  status=$?
  cat "$work/out" "$work/err"; echo "status $status"
}

# The command lines whose output is compared and checked.
command_lines='--help|--version|-n x -t 3|-t 2|-n x -t zz|-n a -n b|--bogus|-n'

each_line() {  # each command line in directory $1; the outputs concatenated
  echo "$command_lines" | tr '|' '\n' | while read -r line; do
    echo "== $line"; run "$1" $line
  done
}

printf '%s\n' "plain:--gettext" \
  "helpful:--gettext=greet --helpful-errors --include-getopt --conf-parser --string-parser" > "$work/sets"
while IFS=: read -r name options; do
  base="${options#--gettext=greet}"; base="${base#--gettext}"
  build "$work/$name/english" "$base" ""
  build "$work/$name/plain" "$options" ""
  build "$work/$name/nls" "$options" "-DENABLE_NLS"
  [ $failures -eq 0 ] || break

  # The source compiles without a warning, with and without ENABLE_NLS.
  for compiler in gcc clang; do
    command -v $compiler >/dev/null || continue
    for nls in "" -DENABLE_NLS; do
      (cd "$work/$name/nls" &&
       $compiler -std=c99 -Wall -Wextra -pedantic -Werror $nls -c cmdline.c \
         -o /dev/null) || fail "$name: $compiler $nls warns"
    done
  done

  # Without ENABLE_NLS the program prints what it prints without --gettext.
  each_line "$work/$name/english" > "$work/$name/english.txt"
  each_line "$work/$name/plain" > "$work/$name/plain.txt"
  cmp -s "$work/$name/english.txt" "$work/$name/plain.txt" ||
    fail "$name: output without ENABLE_NLS differs"

  # The README's extraction finds every marked text of the source.
  (cd "$work/$name/nls" &&
   xgettext --language=C --from-code=UTF-8 --add-comments=TRANSLATORS \
     --keyword=ARGWRIGHT_GETTEXT --keyword=ARGWRIGHT_N_ --no-wrap \
     -o greet.pot cmdline.c) || fail "$name: xgettext"
  marked=$(grep -oE 'ARGWRIGHT_(GETTEXT|N_) \("([^"\\]|\\.)*"\)' \
             "$work/$name/nls/cmdline.c" | sort -u | wc -l)
  extracted=$(($(grep -c '^msgid ' "$work/$name/nls/greet.pot") - 1))
  [ "$marked" -gt 10 ] && [ "$marked" -eq "$extracted" ] ||
    fail "$name: $marked marked texts, $extracted extracted"
  grep -q '^#\. TRANSLATORS: keep the option column' "$work/$name/nls/greet.pot" ||
    fail "$name: the note to translators is not extracted"
  # No message on standard error is printed untranslated.
  untranslated=$(grep -oE 'fprintf ?\(stderr, ?"([^"\\]|\\.)*"' \
      "$work/$name/nls/cmdline.c" | sed 's/^[^"]*//; s/%[a-z]//g; s/\\[a-z]//g' |
    grep '[A-Za-z]')
  [ -z "$untranslated" ] || fail "$name: untranslated messages: $untranslated"
  for text in "Greets someone." "  -t, --times=INT    how often  (default=\`1')"; do
    grep -qF "msgid \"$text\"" "$work/$name/nls/greet.pot" ||
      fail "$name: '$text' not extracted"
  done

  # The German catalogue, where the driver binds the domain.
  mkdir -p "$work/$name/locale/de/LC_MESSAGES"
  msgfmt -o "$work/$name/locale/de/LC_MESSAGES/greet.mo" "$here/de.po" ||
    fail "$name: msgfmt"
  german() {
    GREET_LOCALEDIR="$work/$name/locale" LANGUAGE=de LC_ALL=C.UTF-8 \
      run "$work/$name/nls" "$@"
  }
  help=$(german --help)
  for text in "Grüßt jemanden." "Aufruf: greet [OPTIONEN]..." \
      "  -n, --name=STRING  wen grüßen" \
      "  -t, --times=INT    how often  (default=\`1')"; do
    echo "$help" | grep -qxF "$text" || fail "$name: help lacks '$text'"
  done
  echo "$help" | grep -qF "whom to greet" && fail "$name: untranslated help line"
  # The empty help line stays empty: gettext ("") is the catalogue's header.
  echo "$help" | grep -qF "Project-Id-Version" && fail "$name: empty text translated"
  # Without the catalogue's language the English texts stay.
  GREET_LOCALEDIR="$work/$name/locale" LANGUAGE=fr LC_ALL=C.UTF-8 \
    run "$work/$name/nls" --help | grep -qxF "  -n, --name=STRING  whom to greet" ||
    fail "$name: no English fallback"
  expected_missing="./greet: die Option '--name' ('-n') fehlt"
  if [ "$name" = plain ]; then
    expected_number="./greet: keine Zahl: zz"
  else
    expected_number="./greet: ungültiger Wert 'zz' für die Option '--times' ('-t'): eine ganze Zahl wird erwartet"
  fi
  german -t 2 | grep -qxF "$expected_missing" ||
    fail "$name: message of the missing option not translated"
  german -n x -t zz | grep -qxF "$expected_number" ||
    fail "$name: message of the bad number not translated"
  # A message the catalogue lacks stays English (that of the included
  # getopt_long: the system's comes from the C library's own catalogue).
  [ "$name" = plain ] || german --bogus | grep -qxF "./greet: unrecognized option '--bogus'" ||
    fail "$name: no English fallback of a message"
done < "$work/sets"

[ $failures -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all translations checked"
