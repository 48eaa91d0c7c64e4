#!/usr/bin/env bash
# Makes the README's screenshots: the main window on a virtual X screen with a window manager,
# the sample DVD loaded, the progress dialog during a conversion and the queue converting.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh >/dev/null

work=$(mktemp -d)
cleanup() {
  kill "${wm:-}" "${xvfb:-}" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

scripts/make-sample-dvd.sh "$work/Sample DVD"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
mkdir -p "$HOME/Documents" "$HOME/Pictures"

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1400x900x24 -nolisten tcp &
xvfb=$!
export DISPLAY=$display
sleep 1
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

build/bin/screenshot_tour "$work/Sample DVD" "$work/main.png" convert
mkdir -p docs
convert "$work/main.png" -trim +repage docs/screenshot.png
convert "$work/main-progress.png" -trim +repage docs/screenshot-converting.png
convert "$work/main-titles.png" -trim +repage docs/screenshot-titles.png
convert "$work/main-queue.png" -trim +repage docs/screenshot-queue.png
echo "Wrote docs/screenshot.png, docs/screenshot-titles.png, docs/screenshot-converting.png and" \
  "docs/screenshot-queue.png"
