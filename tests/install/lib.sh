# Helpers shared by the scripts of this directory.
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A fresh scratch directory in $T, removed when the script succeeds and
# kept for inspection when it fails (77: skipped).
make_scratch() {
  T=$(mktemp -d "${TMPDIR:-/tmp}/argwright-test.XXXXXX")
  trap 'status=$?; if [ $status -eq 0 ] || [ $status -eq 77 ]; then rm -rf "$T"; else echo "kept $T" >&2; fi' EXIT
}

# expect STATUS EXPECTED COMMAND...: runs COMMAND and compares its exit
# status and its standard output and error (together) with EXPECTED.
expect() {
  local want_status=$1 want_output=$2 output status=0
  shift 2
  output=$("$@" 2>&1) || status=$?
  [ "$status" -eq "$want_status" ] ||
    fail "'$*' ended with status $status, not $want_status; output:"$'\n'"$output"
  [ "$output" = "$want_output" ] ||
    fail "'$*' wrote:"$'\n'"$output"$'\n'"instead of:"$'\n'"$want_output"
}

# expect_match STATUS REGEX COMMAND...: like expect, but the output only
# needs a line matching the extended regular expression REGEX.
expect_match() {
  local want_status=$1 pattern=$2 output status=0
  shift 2
  output=$("$@" 2>&1) || status=$?
  [ "$status" -eq "$want_status" ] ||
    fail "'$*' ended with status $status, not $want_status; output:"$'\n'"$output"
  grep -Eq -- "$pattern" <<<"$output" ||
    fail "'$*' wrote nothing matching /$pattern/:"$'\n'"$output"
}

# The program of the consumer project (tests/install/consumer): its parser
# must work, and its name and version come from the CMake project because
# greet.awr names neither.
check_greet() {
  local greet=$1
  expect 0 $'Hello, Ann.\nHello, Bob.' "$greet" Ann Bob
  expect 0 $'Hi, Ann!\nHi, Ann!' "$greet" -t 2 -l --greeting=Hi Ann
  expect 0 "greet 3.1.4" "$greet" --version
  expect_match 0 '^Greets people\.$' "$greet" --help
  expect_match 0 '^Usage: greet \[-h\|--help\] ' "$greet" --help
  expect_match 0 '\[-tINT\|--times=INT\] \[-l\|--loud\] \[NAMES\]\.\.\.$' "$greet" --help
  expect_match 1 "greet: invalid numeric value: x$" "$greet" --times=x Ann
}

# The bundled example program (examples/sample.c), however it was built.
check_sample() {
  local sample=$1 dir=$2 in=$2/records.txt
  printf '%s\n' 'beta red' 'alpha blue' 'gamma red' 'delta "quoted"' >"$in"
  expect 0 $'beta red\nalpha blue\ngamma red\ndelta "quoted"' "$sample" -i "$in"
  expect 0 $'beta red\nalpha blue' "$sample" -i "$in" --limit=2
  expect 0 $'beta red\ngamma red' "$sample" -i "$in" -t red -s
  expect 0 $'"delta ""quoted"""\n"gamma red"\n"alpha blue"\n"beta red"' \
         "$sample" -i "$in" -f csv -R
  expect 0 '["alpha blue","beta red","delta \"quoted\"","gamma red"]' \
         "$sample" -i "$in" -f js --sorted
  expect 0 "" "$sample" -i "$in" -o "$dir/copy.txt"
  cmp "$in" "$dir/copy.txt" || fail "--output did not get a copy of the input"
  expect_match 1 "records-missing\.txt: No such file or directory" \
               "$sample" -i "$dir/records-missing.txt"
  expect_match 1 "sample: '--input' \('-i'\) option required" "$sample" -s
  expect_match 1 "2 options of group order were given" "$sample" -i "$in" -s -R
}
