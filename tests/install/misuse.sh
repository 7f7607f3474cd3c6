#!/usr/bin/env bash
# Mistakes in the calls of argwright_add_parser and argwright_add_docs stop
# the configuration with a message that names them; the calls next to them
# that are right configure.
#   misuse.sh --prefix DIR --cc CC
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
while [ $# -gt 0 ]; do
  case $1 in
    --prefix) prefix=$2 ;;
    --cc) cc=$2 ;;
    *) fail "unknown argument $1" ;;
  esac
  shift 2
done

make_scratch
project=$T/project
mkdir "$project"
cp "$here/misuse/CMakeLists.txt" "$here/consumer/greet.awr" "$here/consumer/main.c" "$project"

# configure CALL: configures the project with CALL (the build directory is
# shared: the compiler is looked at once), its output in $T/log.
configure() {
  cmake -S "$project" -B "$T/build" -G Ninja -DCMAKE_C_COMPILER="$cc" \
        -DCMAKE_PREFIX_PATH="$prefix" -DARGWRIGHT_CALL="$1" >"$T/log" 2>&1
}

# CMake wraps long messages at blanks: compare with blanks squeezed.
squeezed() { tr -s ' \n' '  '; }

# rejects CALL MESSAGE...: configuring fails and says each MESSAGE.
rejects() {
  local call=$1 message
  shift
  ! configure "$call" || fail "configured with $call"
  for message in "$@"; do
    squeezed <"$T/log" | grep -qF -- "$(squeezed <<<"$message")" ||
      { cat "$T/log"; fail "$call: no message '$message'"; }
  done
}

accepts() { configure "$1" || { cat "$T/log"; fail "$1 did not configure"; }; }

parser='argwright_add_parser(greet'
docs='argwright_add_docs(greet'

# A misspelt spec file; a similar one is named.
rejects "$parser gret.awr)" \
  "argwright_add_parser: no spec file 'gret.awr' (looked for $project/gret.awr)" \
  "note: did you mean greet.awr?"

# Misspelt keywords, also where they land among the values of another.
rejects "$docs greet.awr MAN COMPLETION bash)" \
  "argwright_add_docs: unknown arguments: COMPLETION;bash" \
  "note: 'COMPLETION': did you mean COMPLETIONS?"
rejects "$parser greet.awr file_name x)" \
  "note: 'file_name': did you mean FILE_NAME?"
rejects "$parser greet.awr OPTIONS --long-help OUTPUTDIR gen)" \
  "argwright_add_parser: OPTIONS holds words that are no tool options: OUTPUTDIR;gen" \
  "note: 'OUTPUTDIR': did you mean OUTPUT_DIR?"

# Tool options that move the generated files, in every form argwright
# reads them.
while IFS='|' read -r options name keyword; do
  rejects "$parser greet.awr OPTIONS $options)" \
    "argwright_add_parser: OPTIONS may not hold --$name: it moves the generated files (use $keyword)"
done <<'ROWS'
--output-dir=gen|output-dir|OUTPUT_DIR
--header-output-dir gen|header-output-dir|OUTPUT_DIR
--src-output=gen|src-output-dir|OUTPUT_DIR
--file-name=x|file-name|FILE_NAME
-Fx|file-name|FILE_NAME
-l -F x|file-name|FILE_NAME
-lF x|file-name|FILE_NAME
ROWS
rejects "$parser greet.awr OPTIONS --input=other.awr)" \
  "argwright_add_parser: OPTIONS may not hold --input: the spec file is the second argument of argwright_add_parser"

# Right calls: options whose arguments look like the forbidden ones, or
# are separate words.
accepts "$parser greet.awr FILE_NAME greet_cmdline OPTIONS -u -lC --c-extension c -Hh --set-package -F)"
accepts "$parser greet.awr OPTIONS --unamed-opts=--file-name --show-req)"
# A spec file that the build makes does not exist yet.
accepts 'add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/made.awr
           COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/greet.awr ${CMAKE_BINARY_DIR}/made.awr)
         argwright_add_parser(greet ${CMAKE_BINARY_DIR}/made.awr)'
# argwright_add_docs looks at the rest of its arguments when argwright-doc
# is there.
if [ -x "$prefix/bin/argwright-doc" ]; then
  rejects "$docs missing/greet.awr MAN)" \
    "argwright_add_docs: no spec file 'missing/greet.awr' (looked for $project/missing/greet.awr)"
  rejects "$docs greet.awr COMPLETIONS bash INSTAL)" \
    "argwright_add_docs: no completion for shell 'INSTAL' (bash, zsh or fish)" \
    "note: 'INSTAL': did you mean INSTALL?"
  rejects "$docs greet.awr MAN OPTIONS -o greet.1)" \
    "argwright_add_docs: OPTIONS may not hold --output: it moves the generated files"
  accepts "$docs greet.awr MAN OPTIONS)"
  accepts "$docs greet.awr MARKDOWN OPTIONS --unnamed-opts=PEOPLE --hidden)"
fi
echo "misuse: passed"
