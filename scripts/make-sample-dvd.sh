#!/usr/bin/env bash
# Authors a small DVD-Video folder with two title sets of 14 and 12 seconds (the first with an
# English and a French audio track), for trying the application without a disc.
# Usage: make-sample-dvd.sh <folder>
set -euo pipefail
out=${1:?usage: make-sample-dvd.sh <folder>}
# The folder is replaced: only when it is empty or an earlier run of this script made it.
mark=.orvex-sample-dvd
if [ -e "$out" ] || [ -L "$out" ]; then
  if [ -L "$out" ] || [ ! -d "$out" ] ||
     { [ -n "$(ls -A "$out")" ] && [ ! -f "$out/$mark" ]; }; then
    echo "make-sample-dvd.sh: $out is not empty and was not made by this script" >&2
    exit 1
  fi
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

make_title() { # <file> <video source> <seconds> <tone Hz>... (one audio track per tone)
  local file=$1 video=$2 seconds=$3
  shift 3
  local inputs=(-f lavfi -i "$video=size=720x480:rate=30000/1001:duration=$seconds")
  local maps=(-map 0:v)
  local track=1
  for tone in "$@"; do
    inputs+=(-f lavfi -i "sine=frequency=$tone:sample_rate=48000:duration=$seconds")
    maps+=(-map "$track:a")
    track=$((track + 1))
  done
  ffmpeg -nostdin -hide_banner -loglevel error -y "${inputs[@]}" "${maps[@]}" \
    -aspect 4:3 -target ntsc-dvd "$file"
}

# Both last long enough to be listed: titles under 10 seconds are hidden as menus and logos.
make_title "$work/t1.mpg" testsrc 14 440 550
make_title "$work/t2.mpg" smptebars 12 660
rm -rf "$out"
export VIDEO_FORMAT=NTSC
dvdauthor -o "$out" -t -a ac3+en,ac3+fr "$work/t1.mpg" >/dev/null 2>&1
dvdauthor -o "$out" -t -a ac3+en "$work/t2.mpg" >/dev/null 2>&1
dvdauthor -o "$out" -T >/dev/null 2>&1
touch "$out/$mark"
