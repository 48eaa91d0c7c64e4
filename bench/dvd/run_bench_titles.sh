#!/usr/bin/env bash
# Listing a DVD's titles against probing one of its title files with FFmpeg, and loading the
# title-file view against probing its title files one after another. Prints figures only.
# Usage: bench/dvd/run_bench_titles.sh [repetitions, default 5]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-5}
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target orvex-dvd2mp4 bench_titles >/dev/null
tool="$build/bin/orvex-dvd2mp4"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Nine title sets of one 20-second title each, like a disc of episodes.
for n in 1 2 3 4 5 6 7 8 9; do
  ffmpeg -nostdin -hide_banner -loglevel error -y \
    -f lavfi -i "testsrc=size=720x480:rate=30000/1001:duration=20" \
    -f lavfi -i "sine=frequency=$((300 + 50 * n)):sample_rate=48000:duration=20" \
    -ac 2 -aspect 16:9 -target ntsc-dvd "$work/t$n.mpg"
  VIDEO_FORMAT=NTSC dvdauthor -o "$work/dvd" -t -a ac3+en "$work/t$n.mpg" >/dev/null 2>&1
done
VIDEO_FORMAT=NTSC dvdauthor -o "$work/dvd" -T >/dev/null 2>&1
genisoimage -quiet -dvd-video -V BENCH_DVD -o "$work/dvd.iso" "$work/dvd"
files=("$work"/dvd/VIDEO_TS/VTS_0?_1.VOB)

# Median wall time in seconds of a command run $runs times (output discarded).
median() {
  local times=()
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s.%N)
    times+=("$(awk -v a="$start" -v b="$end" 'BEGIN {print b - a}')")
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}

probe_all() { for f in "${files[@]}"; do ffmpeg -hide_banner -nostdin -i "$f"; done; }

probe=$(median ffmpeg -hide_banner -nostdin -i "${files[0]}")
folder=$(median "$tool" list --all "$work/dvd")
image=$(median "$tool" list --all "$work/dvd.iso")
probes=$(median probe_all)
view=$(median "$tool" list --files "$work/dvd")

read -r reader_folder _ < <("$build/bench/dvd/bench_titles" 20 "$work/dvd")
read -r reader_image _ < <("$build/bench/dvd/bench_titles" 20 "$work/dvd.iso")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }
echo "runs: $runs (medians), ${#files[@]} titles of 20 s; listing runs orvex-dvd2mp4 as a process"
printf 'one bare ffmpeg -i of a title file:        %.3f s\n' "$probe"
printf 'list the titles of the DVD folder:         %.3f s  ratio %s (target at most 0.1)\n' \
  "$folder" "$(ratio "$folder" "$probe")"
printf '  of which the reader itself (in process):  %.4f s  ratio %s\n' \
  "$reader_folder" "$(ratio "$reader_folder" "$probe")"
printf 'list the titles of its ISO image:          %.3f s  ratio %s (target at most 0.1)\n' \
  "$image" "$(ratio "$image" "$probe")"
printf '  of which the reader itself (in process):  %.4f s  ratio %s\n' \
  "$reader_image" "$(ratio "$reader_image" "$probe")"
printf 'ffmpeg -i of the %d title files in turn:    %.3f s\n' "${#files[@]}" "$probes"
printf 'load the title-file view (list --files):   %.3f s  ratio %s (target at most 0.6)\n' \
  "$view" "$(ratio "$view" "$probes")"
