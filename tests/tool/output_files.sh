#!/bin/sh
# What argwright and argwright-doc do to the path they write to:
#   output_files.sh ARGWRIGHT ARGWRIGHT-DOC
# - a device (reached through a link to /dev/null or /dev/full) or a FIFO
#   is written through, never replaced by a regular file;
# - through a link, the file it points to is replaced (or made) and the
#   link stays;
# - a replaced file keeps its permission bits, a new file gets the umask's;
# - a read-only directory leaves its file as it was, with the reason;
# and no temporary file is left behind.  Run as root, the checks run as
# nobody (setpriv), so that the read-only directory is read-only; without
# setpriv that one check is skipped.
set -u
tool=$1
doc=$2
status=0

fail() {
  echo "FAIL: $*"
  status=1
}

if [ "$(id -u)" -eq 0 ] && [ -z "${OUTPUT_FILES_UNPRIVILEGED:-}" ]; then
  if command -v setpriv >/dev/null &&
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
      test -x "$tool" -a -x "$doc" -a -r "$0" 2>/dev/null; then
    exec setpriv --reuid=nobody --regid=nogroup --clear-groups \
      env OUTPUT_FILES_UNPRIVILEGED=1 sh "$0" "$@"
  fi
  echo "SKIP read-only directory: running as root, and nobody cannot run" \
    "the tools through setpriv"
  as_root=1
else
  as_root=0
fi

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
cd "$work" || exit 2

cat >spec.awr <<'END'
package "p"
version "1.0"
option "name" n "a name" string optional
END

# Each tool writes one file named NAME.EXT in directory DIR; its content
# starts with a line that matches FIRST.
argwright_write() {
  "$tool" -i "$work/spec.awr" --output-dir="$1" --file-name="$2"
}
argwright_doc_write() {
  "$doc" -i "$work/spec.awr" --man -o "$1/$2.1"
}

# listing DIR: the names in DIR, blank-separated
listing() { (cd "$1" && echo $(ls -A)); }

# expect_file WHAT PATH MODE: PATH is a regular file of MODE holding output
expect_file() {
  [ -f "$2" ] && [ ! -L "$2" ] || fail "$1: $2 is no regular file"
  [ "$(stat -c %a "$2")" = "$3" ] || fail "$1: mode $(stat -c %a "$2"), expected $3"
  grep -q "$first" "$2" || fail "$1: $2 does not hold the output"
}

check_tool() {
  name=$1  # argwright or argwright-doc
  write=$2 # the function that writes
  ext=$3   # the extension of the file checked
  others=$4 # the other files written beside it, with NAME for the name
  first=$5
  dir="$work/$name"
  mkdir "$dir"

  # The rest of the files a run writes for NAME.
  beside() { echo "$others" | sed "s/NAME/$1/g"; }

  # A link to /dev/null: written through, the link and the device stay.
  ln -s /dev/null "$dir/null.$ext"
  "$write" "$dir" null 2>err || fail "$name, device: status $?: $(cat err)"
  [ -L "$dir/null.$ext" ] && [ "$(readlink "$dir/null.$ext")" = /dev/null ] ||
    fail "$name, device: the link was replaced"
  [ -c /dev/null ] || fail "$name, device: /dev/null is no character device"

  # A device that fails the write: reported, the link stays.
  ln -s /dev/full "$dir/full.$ext"
  "$write" "$dir" full 2>err && fail "$name, full device: status 0"
  [ -s err ] || fail "$name, full device: no message"
  [ -L "$dir/full.$ext" ] || fail "$name, full device: the link was replaced"

  # A FIFO: the reader gets the output, the FIFO stays.
  mkfifo "$dir/fifo.$ext"
  timeout 20 cat "$dir/fifo.$ext" >"$work/from-fifo" &
  reader=$!
  "$write" "$dir" fifo 2>err || fail "$name, FIFO: status $?: $(cat err)"
  wait "$reader" || fail "$name, FIFO: the reader got no end of file"
  grep -q "$first" "$work/from-fifo" || fail "$name, FIFO: the reader got no output"
  [ -p "$dir/fifo.$ext" ] || fail "$name, FIFO: replaced"

  # A link to a file in another directory: that file is replaced, keeping
  # its mode; the link stays; neither directory keeps a temporary file.
  mkdir "$dir/elsewhere"
  echo earlier >"$dir/elsewhere/real.$ext"
  chmod 640 "$dir/elsewhere/real.$ext"
  ln -s elsewhere/real.$ext "$dir/link.$ext"
  "$write" "$dir" link 2>err || fail "$name, link: status $?: $(cat err)"
  [ "$(readlink "$dir/link.$ext")" = elsewhere/real.$ext ] ||
    fail "$name, link: the link was replaced"
  expect_file "$name, link" "$dir/elsewhere/real.$ext" 640
  [ "$(listing "$dir/elsewhere")" = "real.$ext" ] ||
    fail "$name, link: left in the link's target directory: $(listing "$dir/elsewhere")"

  # A link to nothing yet: the file is made where it points.
  ln -s made.$ext "$dir/dangling.$ext"
  (umask 022 && "$write" "$dir" dangling) 2>err ||
    fail "$name, dangling link: status $?: $(cat err)"
  [ "$(readlink "$dir/dangling.$ext")" = made.$ext ] ||
    fail "$name, dangling link: the link was replaced"
  expect_file "$name, dangling link" "$dir/made.$ext" 644

  # An existing file of mode 0755 keeps it; a new file gets the umask's.
  echo earlier >"$dir/exec.$ext"
  chmod 755 "$dir/exec.$ext"
  (umask 077 && "$write" "$dir" exec) 2>err ||
    fail "$name, mode 0755: status $?: $(cat err)"
  expect_file "$name, mode 0755" "$dir/exec.$ext" 755
  (umask 027 && "$write" "$dir" new) 2>err ||
    fail "$name, new file: status $?: $(cat err)"
  expect_file "$name, new file" "$dir/new.$ext" 640

  expected="dangling.$ext elsewhere exec.$ext fifo.$ext full.$ext link.$ext made.$ext new.$ext null.$ext"
  expected="$expected $(beside dangling) $(beside exec) $(beside fifo) $(beside link) $(beside new) $(beside null)"
  expected=$(echo $expected | tr ' ' '\n' | LC_ALL=C sort | tr '\n' ' ')
  actual=$(cd "$dir" && LC_ALL=C ls -A | tr '\n' ' ')
  [ "$actual" = "$expected" ] || fail "$name: files [$actual], expected [$expected]"

  # A writable file in a read-only directory: no temporary file can be
  # made beside it, so it stays as it was, and the reason is given.
  [ "$as_root" -eq 1 ] && return
  mkdir "$dir/ro"
  echo earlier >"$dir/ro/kept.$ext"
  chmod 666 "$dir/ro/kept.$ext"
  chmod 555 "$dir/ro"
  "$write" "$dir/ro" kept 2>err && fail "$name, read-only directory: status 0"
  case "$name" in
    argwright) reason="Error creating $dir/ro/kept.$ext
argwright: note: Permission denied" ;;
    *) reason="argwright-doc: cannot write $dir/ro/kept.$ext: Permission denied" ;;
  esac
  [ "$(cat err)" = "$reason" ] ||
    fail "$name, read-only directory: stderr [$(cat err)], expected [$reason]"
  [ "$(cat "$dir/ro/kept.$ext")" = earlier ] ||
    fail "$name, read-only directory: the file changed"
  [ "$(listing "$dir/ro")" = "kept.$ext" ] ||
    fail "$name, read-only directory: files $(listing "$dir/ro")"
}

check_tool argwright argwright_write h NAME.c '#ifndef'
check_tool argwright-doc argwright_doc_write 1 '' '^\.TH'

[ $status -eq 0 ] && echo "all output-file checks passed"
exit $status
