#!/usr/bin/env bash
# Markdown pages rendered by cmark-gfm (with the GitHub extensions): spec
# texts that once ended the synopsis block early or reached the page as
# markup stay text.
source "$(dirname "$0")/lib.sh"
command -v cmark-gfm >/dev/null || { echo "cmark-gfm is not installed"; exit 77; }

# The tags of a rendered page, each once, without attributes.
tags() { grep -o '<[^>]*>' <<<"$1" | sed 's/^<\(\/\{0,1\}[a-z0-9]*\).*/<\1>/' | sort -u | tr '\n' ' '; }

# The text of the first code block, as the HTML holds it.
code_block() {
  sed -n '/<pre><code>/,/<\/code><\/pre>/p' <<<"$1" |
    sed '1s/.*<pre><code>//; $s/<\/code><\/pre>.*//'
}

# The only tags a page renders to.
page_tags=' <br> <code> </code> <h1> </h1> <h2> </h2> <h3> </h3> <li> </li> <p> </p> <pre> </pre> <strong> </strong> <ul> </ul> '

# The tags of html that a page never renders to.
foreign_tags() {
  local tag
  for tag in $(tags "$1"); do
    [[ $page_tags == *" $tag "* ]] || printf '%s ' "$tag"
  done
}

# name ^ statements after a package (printf %b) ^ the synopsis block's
# lines (printf %b, as HTML) ^ a text the HTML must hold
while IFS='^' read -r name statements synopsis holds; do
  [[ -z $name ]] && continue
  printf 'package "p"\nargs "--no-help --no-version"\n%b\n' "$statements" >"$work/m.awr"
  "$DOC" -i "$work/m.awr" --markdown >"$work/m.md" || fail "$name: status $?"
  html=$(cmark-gfm --unsafe -e table -e strikethrough -e autolink "$work/m.md")
  expect_eq "$name: synopsis" "$(printf '%b' "$synopsis")" "$(code_block "$html")"
  expect_eq "$name: tags from spec text" "" "$(foreign_tags "$html")"
  [[ -z $holds ]] || grep -qF -- "$holds" <<<"$html" || fail "$name: no '$holds' in $html"
done <<'END'
fence in usage^usage "p [OPTIONS]\\n```\\n<script>x</script>\\n````"\noption "a" - "x" optional^p [OPTIONS]\n```\n&lt;script&gt;x&lt;/script&gt;\n````^
fence in typestr^option "a" - "x" string typestr="T\\n```\\n<b>x</b>" optional^p [--a=T\n```\n&lt;b&gt;x&lt;/b&gt;]^<code>--a=T ``` &lt;b&gt;x&lt;/b&gt;</code>
line break in a value^option "a" - "x" string values="v\\n<script>x</script>","w\\n# h" optional^p [--a=STRING]^<code>v &lt;script&gt;x&lt;/script&gt;</code>
line break in a default^option "a" - "x" string default="d\\n# h" optional^p [--a=STRING]^<code>d # h</code>
line break in a section name^section "S\\n# h1\\n<b>x</b>"\noption "a" - "x" optional^p [--a]^<h3>S # h1 &lt;b&gt;x&lt;/b&gt;</h3>
line break in the version^version "1\\n<i>x</i>\\n---"^p^p 1 &lt;i&gt;x&lt;/i&gt; ---
carriage return in a text^description "a\\r# h\\r<b>x</b>"^p^a # h &lt;b&gt;x&lt;/b&gt;
markup in texts^text "<b>x</b> &amp; *e* | t |\\n~~s~~ _u_"\noption "a" - "x" optional^p [--a]^&lt;b&gt;x&lt;/b&gt; &amp;amp; *e* | t |
blanks around a value^option "a" - "x" string values=" v ","w" optional^p [--a=STRING]^<code> v </code>
END
finish
