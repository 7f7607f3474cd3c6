# Runs one completion in an interactive zsh on a pseudo-terminal and prints
# the words offered, one per line:
#   zsh -f zpty_complete.zsh COMPLETION_DIR LINE
# The inner shell loads the completion from COMPLETION_DIR through compinit;
# compadd is wrapped so that every word offered is also printed.
zmodload zsh/zpty
comp_dir=$1 line=$2
zpty -b inner zsh -f -i
zpty -w inner "PS1='' fpath=(${(q)comp_dir} \$fpath); autoload -Uz compinit; compinit -u -D"
zpty -w inner 'compadd() { local -a hits; builtin compadd -O hits "$@"; (( $#hits )) && print -rl -- "" "<hit>"${^hits}; builtin compadd "$@"; }'
zpty -w inner "zstyle ':completion:*' menu no; setopt nolistbeep; print '<ready>'"
zpty -r -m inner out '*<ready>*<ready>*' || exit 2
zpty -w -n inner "$line"$'\t'
zpty -w inner $'\C-u'"print '<done>'"
zpty -r -m inner out '*<done>*<done>*' || exit 2
print -r -- "$out" | tr -d '\r' | sed -n 's/^<hit>//p'
zpty -d inner
