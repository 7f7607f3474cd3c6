#!/usr/bin/env bash
# Runs the example program that argwright's own build makes with
# argwright_add_parser.
#   sample.sh PROGRAM
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
make_scratch
expect_match 0 '^Usage: sample ' "$1" --help
check_sample "$1" "$T"
echo "sample: passed"
