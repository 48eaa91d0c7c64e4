#!/usr/bin/env bash
# Completes command lines with the zsh and the fish completion as each shell does on Tab.
# Usage: check_completions.sh <zsh completion> <fish completion> <folder of orvex-dvd2mp4>
set -uo pipefail
zsh_script=$(realpath "$1") fish_script=$(realpath "$2")
PATH=$(cd "$3" && pwd):$PATH
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
mkdir -p "$work/zsh"
cp "$zsh_script" "$work/zsh/_orvex-dvd2mp4"
status=0

complete_zsh() { zsh -f "$here/zsh_complete.zsh" "$work/zsh" "$1"; }
# fish prints each candidate with its description after a tab.
complete_fish() {
  fish --no-config -c "source $(printf '%q' "$fish_script"); complete -C $(printf '%q' "$1")" |
    cut -f1 | sort -u
}

expect() { # <shell> <command line> <the candidates, one a line>
  local got
  got=$("complete_$1" "$2")
  if [ "$got" != "$3" ]; then
    echo "check_completions.sh: $1 completes \"$2\" to [$got], not [$3]" >&2
    status=1
  fi
}

mkdir -p "$work/out folder" "$work/other"
"$here/../../scripts/make-sample-dvd.sh" "$work/dvd" >/dev/null || exit 1
cd "$work" || exit 1

for shell in zsh fish; do
  expect $shell 'orvex-dvd2mp4 con' 'convert'
  expect $shell 'orvex-dvd2mp4 wat' 'watch'
  expect $shell 'orvex-dvd2mp4 convert dvd --pre' '--preset'
  expect $shell 'orvex-dvd2mp4 convert dvd --no' '--no-overwrite'
  expect $shell 'orvex-dvd2mp4 convert dvd --an' '--angle'
  expect $shell 'orvex-dvd2mp4 convert dvd --cha' '--chapters'
  expect $shell 'orvex-dvd2mp4 list dvd --j' '--json'
  expect $shell 'orvex-dvd2mp4 resume --l' '--list'
  expect $shell 'orvex-dvd2mp4 watch --fo' '--folder'
  expect $shell 'orvex-dvd2mp4 watch --on-t' '--on-title-done'
  expect $shell 'orvex-dvd2mp4 convert dvd --crop a' 'auto'
  expect $shell 'orvex-dvd2mp4 convert dvd --deinterlace ' $'auto\noff'
  expect $shell 'orvex-dvd2mp4 convert dvd --jobs a' 'auto'
done
# What each shell shows for a value with blanks: zsh quotes it, fish shows it as the option's.
expect zsh 'orvex-dvd2mp4 convert dvd --preset H.264\ -\ k' 'H.264\ -\ keep\ surround'
expect zsh 'orvex-dvd2mp4 convert dvd --preset=H.264\ -\ s' 'H.264\ -\ small\ file'
expect fish 'orvex-dvd2mp4 convert dvd --preset "H.264 - k' 'H.264 - keep surround'
expect fish 'orvex-dvd2mp4 convert dvd --preset=H.264\ -\ s' '--preset=H.264 - small file'
# The title numbers of the SOURCE given, after a list typed so far.
expect zsh 'orvex-dvd2mp4 convert dvd --title ' $'1\n2'
expect zsh 'orvex-dvd2mp4 convert dvd --title 1,' '2'
expect zsh 'orvex-dvd2mp4 convert --title ' ''
expect fish 'orvex-dvd2mp4 convert dvd --title ' $'1\n2'
expect fish 'orvex-dvd2mp4 convert dvd --title 1,' $'1,1\n1,2'
expect fish 'orvex-dvd2mp4 convert --title ' ''
# Files and folders.
expect zsh 'orvex-dvd2mp4 list ot' 'other'
expect zsh 'orvex-dvd2mp4 convert dvd -o ou' 'out\ folder'
expect fish 'orvex-dvd2mp4 list ot' 'other/'
expect fish 'orvex-dvd2mp4 convert dvd -o ou' 'out folder/'
expect fish 'orvex-dvd2mp4 watch --folder ou' 'out folder/'
[ $status -eq 0 ] && echo "the zsh and fish completions complete"
exit $status
