#!/usr/bin/env bash
# Loads the bash completion as bash-completion does and completes command lines with it.
# Usage: check_completion.sh <completion script> <folder of orvex-dvd2mp4>
set -uo pipefail
script=$1
PATH=$(cd "$2" && pwd):$PATH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config

source /usr/share/bash-completion/bash_completion
source "$script" || exit 1
status=0

# Completes a command line as if Tab were pressed at its end; prints the candidates one a line.
# The line is split into words at the spaces that no backslash escapes, as bash splits it.
complete_line() {
  local line=$1 word= i c
  COMP_WORDS=()
  for ((i = 0; i < ${#line}; i++)); do
    c=${line:i:1}
    if [[ $c == '\' ]]; then
      word+=${line:i:2}
      i=$((i + 1))
    elif [[ $c == ' ' ]]; then
      COMP_WORDS+=("$word")
      word=
    else
      word+=$c
    fi
  done
  COMP_WORDS+=("$word")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
  COMPREPLY=()
  _orvex_dvd2mp4 orvex-dvd2mp4 "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
  printf '%s\n' "${COMPREPLY[@]}"
}

expect() { # <command line> <the candidates, one a line>
  local got
  got=$(complete_line "$1")
  if [ "$got" != "$2" ]; then
    echo "check_completion.sh: \"$1\" completes to [$got], not [$2]" >&2
    status=1
  fi
}

mkdir -p "$work/out folder" "$work/other"
dvd=$work/dvd
"$(dirname "$0")/../../scripts/make-sample-dvd.sh" "$dvd" || exit 1
cd "$work" || exit 1

expect 'orvex-dvd2mp4 con' 'convert'
expect 'orvex-dvd2mp4 --v' '--version'
expect 'orvex-dvd2mp4 convert --pre' '--preset'
expect 'orvex-dvd2mp4 convert dvd --no' '--no-overwrite'
expect 'orvex-dvd2mp4 list dvd --j' '--json'
expect 'orvex-dvd2mp4 resume --l' '--list'
expect 'orvex-dvd2mp4 convert dvd --deinterlace o' 'off'
expect 'orvex-dvd2mp4 convert dvd --crop a' 'auto'
expect 'orvex-dvd2mp4 convert dvd --subtitles ' $'none\nburn:\ntext:\ntext:all\nkeep\nforced:'
expect 'orvex-dvd2mp4 convert dvd --audio a' 'all'
expect 'orvex-dvd2mp4 convert dvd --preset mpeg-4\ h.264\ video\ \(h' \
  'MPEG-4\ H.264\ video\ \(high\ quality\)'
expect 'orvex-dvd2mp4 convert dvd --title ' $'1\n2'
expect 'orvex-dvd2mp4 convert dvd --main --title 1,' '1,1
1,2'
expect 'orvex-dvd2mp4 convert --title ' ''
expect 'orvex-dvd2mp4 convert dvd -o ou' 'out folder'
expect 'orvex-dvd2mp4 list ot' 'other'
expect 'orvex-dvd2mp4 list dvd ot' ''
expect 'orvex-dvd2mp4 wat' 'watch'
expect 'orvex-dvd2mp4 watch --fo' '--folder'
expect 'orvex-dvd2mp4 watch --on-t' '--on-title-done'
expect 'orvex-dvd2mp4 watch --folder ou' 'out folder'
expect 'orvex-dvd2mp4 watch --folder other --ag' '--again'
[ $status -eq 0 ] && echo "the completion completes"
exit $status
