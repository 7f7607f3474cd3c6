#!/usr/bin/env bash
# Generated spec files: sections, groups, modes, free texts and options of
# every kind in random order (a fixed seed per spec), with texts that roff,
# Markdown or a shell would read as syntax.  For each spec:
#  - every man page (with and without --hidden) passes mandoc -Tlint and
#    groff -man -ww -z silently and holds only argwright-doc's requests;
#  - the Markdown page, rendered by cmark-gfm, keeps its synopsis as one
#    code block holding exactly the synopsis lines, and spec text never
#    becomes a tag;
#  - bash, zsh and fish read the scripts without complaint, and bash and
#    fish (zsh for the first specs: it is slow to drive) offer exactly the
#    accepted values of each option, as they are.
# GENERATED_SPECS=N changes the number of specs (default 24).
source "$(dirname "$0")/lib.sh"
for tool in mandoc groff zsh fish cmark-gfm; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
driver=$(cd "$(dirname "$0")" && pwd)/zpty_complete.zsh

# Texts as the generated parser prints them (printf %b form): markup of
# roff, Markdown and HTML, control characters, characters outside ASCII,
# blanks at the start, words too long for a line.
texts=(
  '.so /etc/hostname' "'br" '\\fB not bold' 'a\n.TH X\n'"'"'y\n.SH Z'
  '```' '````\n```' '<b>x</b> &amp; <!-- c -->' 'Z\303\274rich \342\200\224 \342\200\234q\342\200\235 \344\270\255 \360\237\230\200'
  'ctl \001 \a\n\001' '   leading blanks' "$(printf 'W%.0s' {1..90})"
  "$(printf 'mmmmmmmmmmmmmmmmmmmmmmmmmmmmmm %.0s' 1 2 3)" '*e* _u_ [l](x) ~~s~~'
  '# h\n1. l\n- i\n| t |\n~~~\n---' '$(id) a;b|c&d `id`' '\\e and \\- and \\(dq'
  'tab\there' 'cr\r# after' '\n\nparagraphs\n\n\nafter blank lines\n' '--option-like -x'
  'plain words' '\xff\xc3 broken UTF-8')
# One-line texts (names, labels, versions).
labels=(
  'FILE' 'my dir' '.so x' "'quote" '```' '<b>' 'D\303\251j\303\240' 'a\\b' 'x"y'
  "$(printf 'L%.0s' {1..70})" 'line\nbreak' '-minus' 'tab\tin')
# Accepted values: shell syntax, characters outside ASCII, markup.
values=(
  'd e' '$(id)' '`id`' "a'b" 'q"q' 'back\\slash' 'semi;colon' 'p|i&pe' '*' '?'
  '[x]' '~home' '#hash' '!bang' 'x{a,b}' '=eq' '\303\251 caf\303\251'
  '\344\270\255\346\226\207' 'plain' '.dot' "'quote" '-dash' '<b>' '```'
  'a:b')
programs=(gen -gen 'g\303\251n' gen.tool)

# A printed text (printf %b form) as a spec file string: backslashes,
# quotes and control characters escaped as in C.
spec_string() {
  local text c i code out='"'
  printf -v text '%b' "$1"
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    case $c in
      \\) out+='\\' ;;
      \") out+='\"' ;;
      [[:cntrl:]]) printf -v code '\\%03o' "'$c" && out+=$code ;;
      *) out+=$c ;;
    esac
  done
  printf '%s"' "$out"
}

# pick LIST: one of the texts of the array LIST as a spec string, in $s.
# RANDOM is read in this shell, so a seed gives the same spec every time.
pick() {
  local -n list=$1
  s=$(spec_string "${list[RANDOM % ${#list[@]}]}")
}

# either A B: A or B, by chance.
either() { if ((RANDOM % 2)); then e=$1; else e=$2; fi; }

# One option of a random kind; an option with values and not hidden is
# recorded as "name|file of its printed values" in $file.values.
generate_option() {
  local file=$1 name=$2 short=$3 statement kind v values_file list=
  pick texts
  statement="option \"$name\" $short $s"
  kind=$((RANDOM % 5))
  case $kind in
    0) either on off && statement+=" flag $e" ;;
    1)
      pick labels && statement+=" string typestr=$s"
      pick labels && statement+=" default=$s"
      ;;
    2) either " argoptional" "" && statement+=" int$e" ;;
    *)
      values_file=$file.$name
      : >"$values_file"
      for v in 1 2 3; do
        v=${values[RANDOM % ${#values[@]}]}
        grep -qxF -- "$(printf '%b' "$v")" "$values_file" && continue
        printf '%b\n' "$v" >>"$values_file"
        list+="${list:+,}$(spec_string "$v")"
      done
      statement+=" string values=$list"
      ((RANDOM % 2)) &&
        statement+=" default=$(spec_string "$(head -1 "$values_file")")"
      echo "$name|$values_file" >>"$file.values"
      ;;
  esac
  ((RANDOM % 3 == 0)) && pick texts && statement+=" details=$s"
  if ((kind > 0 && kind < 3 && RANDOM % 5 == 0)); then
    statement+=" hidden optional"
  elif ((kind > 0)); then
    either optional required
    ((kind == 3)) && e=optional
    statement+=" $e"
  fi
  echo "$statement"
}

# Writes spec file $1 from the seed $2.
generate_spec() {
  local file=$1 i n shorts=-abcdefgijklmn
  RANDOM=$2
  : >"$file.values"
  {
    pick programs && echo "package $s"
    ((RANDOM % 2)) && pick labels && echo "version $s"
    ((RANDOM % 2)) && pick texts && echo "purpose $s"
    ((RANDOM % 2)) && pick texts && echo "description $s"
    ((RANDOM % 3 == 0)) && pick texts && echo "versiontext $s"
    if ((RANDOM % 4 == 0)); then
      local usage
      pick labels && usage="p [OPTIONS]\\n${s:1:-1}"
      pick texts && usage+="\\n   ${s:1:-1}"
      echo "usage \"$usage\""
    fi
    case $((RANDOM % 4)) in
      0) echo 'args "--unamed-opts=FILES"' ;;
      1) echo 'args "--no-help --no-version"' ;;
    esac
    n=$((3 + RANDOM % 8))
    for ((i = 1; i <= n; i++)); do
      case $((RANDOM % 8)) in
        0)
          pick labels && printf 'section %s' "$s"
          ((RANDOM % 2)) && pick texts && printf ' sectiondesc=%s' "$s"
          echo
          ;;
        1) pick texts && echo "text $s" ;;
        2)
          either " yes" "" && pick texts && echo "defgroup \"g$i\" groupdesc=$s$e"
          pick texts && echo "groupoption \"o${i}a\" - $s group=\"g$i\""
          pick labels && printf 'groupoption "o%sb" - %s' "$i" "$s"
          pick labels && echo " string typestr=$s group=\"g$i\""
          ;;
        3)
          pick texts && echo "defmode \"m$i\" modedesc=$s"
          either required optional
          pick texts && echo "modeoption \"o${i}a\" - $s mode=\"m$i\" $e"
          ;;
        *) generate_option "$file" "o$i" "${shorts:i:1}" ;;
      esac
    done
  } >"$file"
}

# The lines between the synopsis fences of a Markdown page, HTML-escaped
# as cmark-gfm writes them.
synopsis_source() {
  tr '\r' '\n' <"$1" | awk '/^## Synopsis$/ { s = 1; next }
       s == 1 && /^`+$/ { fence = $0; s = 2; next }
       s == 2 && $0 == fence { exit }
       s == 2 { print }' |
    sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g; s/"/\&quot;/g'
}

# As lint, with mandoc's style messages left out: a title in capitals
# keeps letters outside ASCII as they are.
lint_warnings() {
  local report
  report=$(mandoc -Tlint -W warning "$2" 2>&1) || fail "$1: mandoc -Tlint status $?"
  expect_eq "$1: mandoc -Tlint -W warning" "" "$report"
  report=$(groff -man -ww -z "$2" 2>&1) || fail "$1: groff status $?"
  expect_eq "$1: groff -man -ww -z" "" "$report"
}

page_tags=' <br> <code> </code> <h1> </h1> <h2> </h2> <h3> </h3> <li> </li> <p> </p> <pre> </pre> <strong> </strong> <ul> </ul> '

check_markdown() {
  local name=$1 md=$2 html tag foreign=
  html=$(cmark-gfm --unsafe -e table -e strikethrough -e autolink "$md")
  expect_eq "$name: synopsis block" "$(synopsis_source "$md")" \
    "$(sed -n '/<pre><code>/,/<\/code><\/pre>/p' <<<"$html" |
      sed '1s/.*<pre><code>//; $s/<\/code><\/pre>.*//')"
  expect_eq "$name: one code block" 1 "$(grep -c '<pre>' <<<"$html")"
  for tag in $(grep -o '<[^>]*>' <<<"$html" |
      sed 's/^<\(\/\{0,1\}[a-z0-9]*\).*/<\1>/' | sort -u); do
    [[ $page_tags == *" $tag "* ]] || foreign+="$tag "
  done
  expect_eq "$name: tags from spec text" "" "$foreign"
}

# The values offered after "--NAME " by each shell, as they are.
bash_offered() {
  bash --norc --noprofile -c '
    source "$1"
    fn=$(complete -p -- "$2" | sed "s/.*-F \([^ ]*\) .*/\1/")
    COMP_WORDS=("$2" "--$3" "")
    COMP_CWORD=2
    "$fn" "$2" "" "--$3"
    for reply in "${COMPREPLY[@]}"; do eval "printf \"%s\n\" $reply"; done' \
    _ "$@" | sort
}
# fish offers words starting with "." only once a "." is typed (FISH
# ARGUMENT: script, program, option, typed text).
fish_offered() {
  XDG_CONFIG_HOME=$work/xdg XDG_DATA_HOME=$work/xdg fish --no-config -c \
    'source $argv[1]; complete --do-complete=(string escape -- $argv[2])" --$argv[3] $argv[4]"' \
    "$@" | cut -f1 | sort
}
zsh_offered() {
  LC_ALL=C.UTF-8 timeout 30 zsh -f "$driver" "$1" \
    "$(printf '%q' "$2") --$3 " | sort -u
}

for ((seed = 1; seed <= ${GENERATED_SPECS:-24}; seed++)); do
  spec=$work/spec$seed.awr
  generate_spec "$spec" "$seed"
  name="spec $seed"
  if ! "$DOC" -i "$spec" --man -o "$work/page.1" 2>"$work/stderr"; then
    fail "$name: not accepted: $(cat "$work/stderr")"
    continue
  fi
  for extra in "" --hidden; do
    "$DOC" -i "$spec" --man $extra -o "$work/page.1" || fail "$name $extra: man"
    lint_warnings "$name $extra" "$work/page.1"
    own_requests_only "$name $extra" "$work/page.1"
    "$DOC" -i "$spec" --markdown $extra -o "$work/page.md" || fail "$name: markdown"
    check_markdown "$name $extra" "$work/page.md"
  done
  program=$(printf '%b' "$(sed -n '1s/^package "\(.*\)"$/\1/p' "$spec")")
  rm -rf "$work/zsh" && mkdir -p "$work/zsh"
  "$DOC" -i "$spec" --completion=bash -o "$work/script.bash" || fail "$name: bash"
  "$DOC" -i "$spec" --completion=fish -o "$work/script.fish" || fail "$name: fish"
  "$DOC" -i "$spec" --completion=zsh -o "$work/zsh/_generated" || fail "$name: zsh"
  expect_eq "$name: bash -n" "" "$(bash --norc --noprofile -n "$work/script.bash" 2>&1)"
  expect_eq "$name: zsh -n" "" "$(zsh -f -n "$work/zsh/_generated" 2>&1)"
  expect_eq "$name: fish -n" "" "$(fish --no-config -n "$work/script.fish" 2>&1)"
  while IFS='|' read -r option values_file; do
    expected=$(sort "$values_file")
    expect_eq "$name: bash values of --$option" "$expected" \
      "$(bash_offered "$work/script.bash" "$program" "$option")"
    expect_eq "$name: fish values of --$option" "$(grep -v '^\.' <<<"$expected")" \
      "$(fish_offered "$work/script.fish" "$program" "$option" "")"
    expect_eq "$name: fish values of --$option after ." "$(grep '^\.' <<<"$expected")" \
      "$(fish_offered "$work/script.fish" "$program" "$option" .)"
    if ((seed <= 6)); then
      expect_eq "$name: zsh values of --$option" "$(sort -u "$values_file")" \
        "$(zsh_offered "$work/zsh" "$program" "$option")"
    fi
  done <"$spec.values"
done
finish
