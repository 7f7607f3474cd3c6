#!/usr/bin/env bash
# Man pages: clean under mandoc -Tlint and groff -ww, rendered by man -l
# with every part of the spec in place, and one small page compared whole.
source "$(dirname "$0")/lib.sh"

# The page as man shows it, one line per paragraph line, without blanks at
# the start of lines.
rendered() {
  MANWIDTH=250 man -l "$1" 2>&1 | col -bx | sed 's/^ *//; s/ *$//'
}

for spec in everything tiny nopackage; do
  for extra in "" --hidden; do
    "$DOC" -i "$FIXTURES/$spec.awr" --man --program-name=prog $extra \
      -o "$work/$spec.1" || fail "$spec $extra: status $?"
    lint "$spec $extra" "$work/$spec.1"
  done
done
for page in "$OWN_DOCS"/argwright.1 "$OWN_DOCS"/argwright-doc.1; do
  lint "$(basename "$page")" "$page"
  [[ -n $(rendered "$page" | grep -x 'OPTIONS') ]] || fail "$page: no OPTIONS"
done

"$DOC" -i "$FIXTURES/everything.awr" --man --date=2001-02-03 >"$work/e.1"
page=$(rendered "$work/e.1")
for line in \
  'SHIPIT(1) General Commands Manual SHIPIT(1)' \
  'shipit - Packs files into archives and ships them.' \
    'Packs files into archives and ships them. A second line of purpose.' \
  'The description, with a backslash \ and a hyphenated-word.' \
  'Free text before the first option.' \
  '-f, --format=STRING' \
  'Possible values: tar, zip, 7z.' \
  'Default: tar.' \
  'Default: off.' \
  'Possible values: low, mid, high.' \
  'Each copy is written separately.' \
  'A second paragraph of details.' \
  'Output' \
  'Where the archive goes.' \
  '--log[=FILE]' \
  'Group transport' \
  'how to ship' \
  'Exactly one of the following options must be given.' \
  'Mode daemon' \
  'run in the background' \
  '--dots .starts with a dot and '"'"'starts with a quote' \
  'a \fBbackslash\fR and --long-option mention' \
  '.TH a line that looks like a request '"'"'also one \e written literally' \
  'VERSION' \
  'shipit 3.1' \
  'Copyright notice of shipit.' \
  'shipit 3.1 2001-02-03 SHIPIT(1)'; do
  expect_line "everything rendered" "$line" "$(tr -s ' \t' '  ' <<<"$page")"
done
synopsis=$(sed -n '/^SYNOPSIS$/,/^DESCRIPTION$/p' <<<"$page" | sed '1d;$d' |
  tr -s ' \n' '  ')
expect_eq "synopsis" "shipit -nINT|--count=INT [-h|--help] [--detailed-help] \
[--full-help] [-V|--version] [-v|--verbose] [-cSTRING|--config-file=STRING] \
[-fSTRING|--format=STRING] [-lENUM|--level=ENUM] [-opath|--output-dir=path] \
[--log=FILE] [--ssh] [--mail=ADDRESS] [--dots] [--back-slash] [FILES]... \
shipit -pINT|--port=INT [--pidfile=STRING] " "$synopsis"
expect_eq "required marks" 2 "$(grep -c 'This option is required.' <<<"$page")"
expect_no_text "hidden option without --hidden" secret-key "$page"
page=$("$DOC" -i "$FIXTURES/everything.awr" --man --hidden | rendered /dev/stdin)
expect_line "hidden option with --hidden" "--secret-key=STRING" "$page"

expected=$(cat <<'END'
.TH "TINY" "8" "2000-01-01" "tiny 0.1"
.nh
.SH NAME
tiny \- Does one thing.
.SH SYNOPSIS
.ad l
\fBtiny\fR [\fB\-n\fR|\fB\-\-dry\-run\fR]
[\fB\-m\fR\fIWHICH\fR|\fB\-\-mode\fR=\fIWHICH\fR]
.ad b
.SH DESCRIPTION
Does one thing.
Second line.
.SH OPTIONS
.TP
\fB\-n\fR, \fB\-\-dry\-run\fR
show what would happen
.TP
\fB\-m\fR, \fB\-\-mode\fR=\fIWHICH\fR
\&'quoted start
.br
Possible values: \fBfast\fR, \fBslow\fR.
.br
Default: \fBslow\fR.
.IP
\&.dot start and a \e backslash
.SH VERSION
tiny 0.1
END
)
expect_eq "tiny page" "$expected" \
  "$("$DOC" -i "$FIXTURES/tiny.awr" --man --section=8 --date=2000-01-01)"

# The spec's usage text replaces the option fragments, line by line.
printf 'package "u"\nusage "u [OPTIONS] FILE...\\nu --list"\noption "list" - "x" optional\n' \
  >"$work/usage.awr"
"$DOC" -i "$work/usage.awr" --man >"$work/usage.1"
lint "usage" "$work/usage.1"
expect_eq "usage synopsis" "u [OPTIONS] FILE...
u \-\-list" "$(sed -n '/^\.SH SYNOPSIS$/,/^\.SH/p' "$work/usage.1" | grep -v '^\.')"

# Without any option the synopsis is the name alone and there is no
# options section.
printf 'package "bare"\nargs "--no-help --no-version"\n' >"$work/bare.awr"
"$DOC" -i "$work/bare.awr" --man >"$work/bare.1"
lint "no options" "$work/bare.1"
expect_eq "no options" 'bare
SYNOPSIS
bare' "$(rendered "$work/bare.1" | sed -n '/^NAME$/,/^bare 20/p' | sed '1d;$d' | grep .)"

# Spec texts that once made a page roff misreads or that a linter warns
# about: each page must pass both linters and hold only argwright-doc's own
# requests.  name | statements of the spec (printf %b), after a package.
while IFS='|' read -r name statements; do
  [[ -z $name ]] && continue
  printf 'package "p"\n%b\n' "$statements" >"$work/$name.awr"
  for extra in "" --hidden; do
    "$DOC" -i "$work/$name.awr" --man --date=2001-02-03 $extra \
      >"$work/$name.1" || fail "$name: status $?"
    lint "$name $extra" "$work/$name.1"
    own_requests_only "$name $extra" "$work/$name.1"
  done
done <<'END'
break in version|version "1\\n.so /etc/hostname"
break in purpose's first line|purpose "\\n.so /etc/hostname"
break in section name|section "S\\n.so /etc/hostname"\noption "a" - "x" optional
break in typestr|option "a" - "x" string typestr="T\\n.so /etc/hostname" optional
break in default|option "a" - "x" string default="d\\n.so /etc/hostname" optional
break in values|option "a" - "x" string values="v\\n.so /etc/hostname","w" optional
requests in texts|text ".so /etc/hostname\\n'br\\n.TH X"\noption "a" - ".SH EVIL\\n.TP" details="'so x" optional
group first in a section|section "S"\ndefgroup "g"\ngroupoption "a" - "x" group="g"
mode first in a section|section "S"\ndefmode "m" modedesc="the mode"\nmodeoption "a" - "x" mode="m" optional
text first among the options|args "--no-help --no-version"\ntext "first"\noption "a" - "x" optional
hidden option before a heading|option "h" - "x" hidden optional\nsection "S"\ndefgroup "g"\ngroupoption "a" - "x" group="g"
only details|option "a" - "" details="more" optional
control escapes|description "a\\n\\001\\n\\a\\nb \\001\\n\\n\\177"\ntext "\\f"\noption "a" - "\\001" optional
usage lines with blanks|usage "p [OPTIONS]\\n   p --indented\\n\\tp --tabbed"
characters outside ASCII|purpose "Z\303\274rich caf\303\251 \342\200\224 \342\200\234q\342\200\235 \344\270\255\346\226\207 \360\237\230\200"\nsection "\303\274ber"\noption "a" - "\303\251" optional
invalid UTF-8|purpose "a \\xff \\xc3 \\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80 b"
words too long for a line|purpose "some WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW and more"\noption "a" - "mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm" string typestr="VVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVV" optional
long section name|section "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS"\noption "a" - "x" optional
END

# What the escapes stand for reaches the reader: the characters outside
# ASCII in a UTF-8 terminal, a line break of a one-line text as a blank,
# the blanks starting a usage line.
LC_ALL=C.UTF-8 MANWIDTH=250 man -l "$work/characters outside ASCII.1" 2>&1 |
  LC_ALL=C.UTF-8 col -b >"$work/utf8.txt"
expect_line "characters outside ASCII rendered" \
  "       Z$(printf '\303\274')rich caf$(printf '\303\251') $(printf '\342\200\224') $(printf '\342\200\234')q$(printf '\342\200\235') $(printf '\344\270\255\346\226\207 \360\237\230\200')" \
  "$(cat "$work/utf8.txt")"
expect_line "line break in version" "p 1 .so /etc/hostname" \
  "$(rendered "$work/break in version.1")"
expect_line "indented usage line" "          p --indented" \
  "$(MANWIDTH=250 man -l "$work/usage lines with blanks.1" 2>&1 | col -bx)"
# A word too long for a line is broken without a hyphen.
expect_eq "long word broken without hyphen" "some $(printf 'W%.0s' {1..94}) and more" \
  "$(MANWIDTH=60 man -l "$work/words too long for a line.1" 2>&1 | col -bx |
    sed -n '/^NAME/,/^SYNOPSIS/p' | sed '1d;$d;s/^ *//;s/^p - //' | tr -d '\n')"

# A long line is cut in one pass; a piece starting with "." or "'" after a
# cut, at a blank or inside a word, is kept from being read as a request,
# and the text reads as it was.
cut_text="$(printf ".a 'b %.0s" {1..40})$(printf '.%.0s' {1..150}) end"
printf 'package "p"\npurpose "%s"\n' "$cut_text" >"$work/cut.awr"
"$DOC" -i "$work/cut.awr" --man >"$work/cut.1"
lint "cut before requests" "$work/cut.1"
own_requests_only "cut before requests" "$work/cut.1"
expect_eq "cut lines kept short" "" "$(awk 'length > 80' "$work/cut.1")"
expect_eq "cut text reads as it was" "$cut_text" \
  "$(MANWIDTH=2000 man -l "$work/cut.1" 2>&1 | col -bx |
    sed -n '/^DESCRIPTION$/,/^OPTIONS$/p' | sed '1d;$d;s/^ *//' | grep .)"

# Long lines are cut at blanks, a long word with \c, so no input line
# passes 80 bytes and the text reads the same.
long_word=$(printf 'x%.0s' {1..82})
printf 'package "p"\npurpose "%s %s"\n' "$(printf 'word %.0s' {1..30})" \
  "$long_word" >"$work/long.awr"
"$DOC" -i "$work/long.awr" --man >"$work/long.1"
lint "long lines" "$work/long.1"
expect_eq "long lines kept short" "" "$(awk 'length > 80' "$work/long.1")"
expect_line "long word whole" "$long_word" "$(rendered "$work/long.1" | tr ' ' '\n')"
finish
