#!/usr/bin/env bash
# Authors a small DVD-Video folder with two title sets of a few seconds each, for trying the
# application without a disc. Usage: make-sample-dvd.sh <folder>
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

make_title() { # <file> <video source> <tone Hz> <seconds>
  ffmpeg -nostdin -hide_banner -loglevel error -y \
    -f lavfi -i "$2=size=720x480:rate=30000/1001:duration=$4" \
    -f lavfi -i "sine=frequency=$3:sample_rate=48000:duration=$4" \
    -aspect 4:3 -target ntsc-dvd "$1"
}

make_title "$work/t1.mpg" testsrc 440 8
make_title "$work/t2.mpg" smptebars 660 5
rm -rf "$out"
export VIDEO_FORMAT=NTSC
dvdauthor -o "$out" -t -a ac3+en "$work/t1.mpg" >/dev/null 2>&1
dvdauthor -o "$out" -t -a ac3+en "$work/t2.mpg" >/dev/null 2>&1
dvdauthor -o "$out" -T >/dev/null 2>&1
touch "$out/$mark"
