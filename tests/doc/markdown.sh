#!/usr/bin/env bash
# Markdown pages: one small page compared whole, and the parts of a large
# spec in place.
source "$(dirname "$0")/lib.sh"

expected=$(cat <<'END'
# tiny(1)

## Name

tiny - Does one thing.

## Synopsis

```
tiny [-n|--dry-run] [-mWHICH|--mode=WHICH]
```

## Description

Does one thing.
Second line.

## Options

- `-n`, `--dry-run`: show what would happen

- `-m`, `--mode=WHICH`: 'quoted start\
  Possible values: `fast`, `slow`.\
  Default: `slow`.

  .dot start and a \\ backslash

## Version

tiny 0.1
END
)
expect_eq "tiny page" "$expected" "$("$DOC" -i "$FIXTURES/tiny.awr" --markdown)"

page=$("$DOC" -i "$FIXTURES/everything.awr" --markdown)
for line in \
  '# shipit(1)' \
  'shipit - Packs files into archives and ships them.' \
  'shipit -nINT|--count=INT [-h|--help] [--detailed-help] [--full-help] [-V|--version] [-v|--verbose] [-cSTRING|--config-file=STRING] [-fSTRING|--format=STRING] [-lENUM|--level=ENUM] [-opath|--output-dir=path] [--log=FILE] [--ssh] [--mail=ADDRESS] [--dots] [--back-slash] [FILES]...' \
  'shipit -pINT|--port=INT [--pidfile=STRING]' \
  'The description, with a backslash \\ and a hyphenated-word.' \
  'Free text before the first option.' \
  '### Output' \
  'Where the archive goes.' \
  '- `--log[=FILE]`: log file' \
  '**Group transport**: how to ship' \
  'Exactly one of the following options must be given.' \
  '**Mode daemon**: run in the background' \
  '- `--back-slash`: a \\fBbackslash\\fR and --long-option mention' \
  '  A second paragraph of details.' \
  '## Version' \
  'Copyright notice of shipit.'; do
  expect_line "everything" "$line" "$page"
done
expect_no_text "hidden option without --hidden" secret-key "$page"
page=$("$DOC" -i "$FIXTURES/everything.awr" --markdown --hidden)
expect_line "hidden option with --hidden" \
  '- `--secret-key=STRING`: a key nobody should see' "$page"

# Markup characters of texts are escaped; a value holding a backtick gets
# a longer fence.
cat >"$work/markup.awr" <<'END'
package "m"
purpose "# not a heading"
option "pick" - "*not* _emphasis_ [no](link) <b>" values="a`b" optional
END
page=$("$DOC" -i "$work/markup.awr" --markdown)
expect_line "heading escaped" '\# not a heading' "$page"
expect_line "inline markup escaped" \
  '- `--pick=STRING`: \*not\* \_emphasis\_ \[no\](link) \<b\>\' "$page"
expect_line "backtick value" '  Possible values: ``a`b``.' "$page"
finish
