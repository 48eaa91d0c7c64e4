#!/usr/bin/env zsh
# Completes a command line in an interactive zsh on a pseudo-terminal, with the completion
# functions of a folder, as if Tab were pressed at its end; prints the candidates one a line.
# Usage: zsh_complete.zsh <folder holding _orvex-dvd2mp4> <command line>
fndir=$1 line=$2
zmodload zsh/zpty
work=$(mktemp -d)
cat >$work/.zshrc <<RC
fpath=($fndir \$fpath)
autoload -Uz compinit && compinit -u -d $work/zcompdump
# Every candidate a completion function adds is printed between marks as it is added.
compadd() {
  local -a __hits
  builtin compadd -A __hits "\$@"
  local hit
  for hit in \$__hits; do print -r -- "<hit>\$hit</hit>"; done
  builtin compadd "\$@"
}
# Tab completes, prints the end mark and gives the line up.
zle -C complete-all complete-word _main_complete
finish() { zle complete-all; print -r -- '<end>'; zle send-break }
zle -N finish
bindkey '^I' finish
PROMPT='>'
RC
export ZDOTDIR=$work
zpty z zsh -i
zpty -w -n z "$line"$'\t'
out=
while zpty -r z chunk; do
  out+=$chunk
  [[ $out == *'<end>'* ]] && break
done
zpty -d z
rm -rf $work

print -r -- "$out" | grep -ao '<hit>[^<]*</hit>' | sed 's/<hit>\(.*\)<\/hit>/\1/' | sort -u
