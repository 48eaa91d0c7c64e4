#!/usr/bin/env bash
# Measures the Recommended presets on authored film-like DVD titles: file size, video bitrate,
# PSNR and SSIM against the DVD's own pictures, and encode time (wall clock and processor time;
# on a shared machine only the processor time compares). HandBrakeCLI's default preset is
# measured beside them when it is installed. Figures are printed, never checked.
#
# Usage: run_bench_quality.sh [--sweep] [SECONDS]
#   --sweep  also encodes the candidate settings the presets were chosen from (x264 and x265
#            quality steps, x264 speed presets, square pixels for anamorphic PAL and NTSC titles)
#   SECONDS  the titles' length (default 20)
# Encoders run at nice 10; x265 runs at normal priority, as it lowers its worker threads by 10
# itself. BUILD_DIR names the build folder (default build).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
sweep=0
if [[ ${1-} == --sweep ]]; then
  sweep=1
  shift
fi
seconds=${1:-20}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target orvex-dvd2mp4 >/dev/null
cli=$build/bin/orvex-dvd2mp4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
ffmpeg=(ffmpeg -nostdin -hide_banner -loglevel error -y)

# Pictures that look like film, 16:9 at 720x432: a zoom into fine detail panned across the frame,
# soft gradients, a little blur and moving grain. Arguments: frame rate, frames per second.
film() {
  echo "mandelbrot=size=1280x432:rate=$1:maxiter=512:start_scale=2:end_scale=0.02:end_pts=$((seconds * $2)),format=yuv420p,
crop=720:432:x='(iw-720)*t/$seconds':y=0[detail];
gradients=size=720x432:rate=$1:speed=0.02:c0=0x402818:c1=0x88a0c0:c2=0x103020,format=yuv420p[soft];
[detail][soft]blend=all_expr='A*0.6+B*0.4',gblur=sigma=0.7,noise=alls=8:allf=t+u"
}
sound="aevalsrc=0.3*sin(220*2*PI*t)|0.3*sin(330*2*PI*t)|0.2*sin(440*2*PI*t)|0.1*sin(55*2*PI*t)|0.2*sin(550*2*PI*t)|0.2*sin(660*2*PI*t):channel_layout=5.1:sample_rate=48000"

# A one-title DVD folder with a chapter at the middle, MPEG-2 at the DVD target's rate, 5.1 AC-3.
author() { # name, pal or ntsc, filter after the pictures, display aspect
  local rate=25 fps=25
  if [[ $2 == ntsc ]]; then rate=30000/1001 fps=30; fi
  nice -n 10 "${ffmpeg[@]}" -f lavfi -i "$(film "$rate" "$fps")$3" -f lavfi -i "$sound" -t "$seconds" \
    -aspect "$4" -target "$2-dvd" -c:a ac3 -b:a 448k -ac 6 "$work/$1.mpg"
  mkdir -p "$work/$1"
  VIDEO_FORMAT=${2^^} dvdauthor -o "$work/$1" -t -c "0,0:$((seconds / 2))" "$work/$1.mpg" &>/dev/null
  VIDEO_FORMAT=${2^^} dvdauthor -o "$work/$1" -T &>/dev/null
}
echo "Authoring a ${seconds} s PAL title, 16:9 letterboxed in 4:3 (MPEG-2 at the DVD target's rate, 5.1 AC-3)..."
author letterboxed pal ",pad=720:576:0:72:black" 4:3

# Prints size, video bitrate, PSNR and SSIM of an output against the title's pictures: an output
# cropped from them is compared with their middle, a larger one with them scaled to its size.
measure() { # label, output, title, "wall-seconds processor-seconds" taken
  local label=$1 output=$2 title=$3 taken=($4) size width height bitrate log
  size=$(stat -c %s "$output")
  read -r width height bitrate < <(ffprobe -v error -select_streams v:0 \
    -show_entries stream=width,height,bit_rate -of csv=p=0 "$output" | tr , ' ')
  local reference="crop=$width:$height:(iw-$width)/2:(ih-$height)/2"
  if [[ $width -gt 720 ]]; then reference="scale=$width:$height:flags=bicubic"; fi
  log=$(nice -n 10 "${ffmpeg[@]}" -loglevel info -i "$output" -i "$work/$title.mpg" -lavfi \
    "[0:v]setpts=PTS-STARTPTS,split[o1][o2];[1:v]setpts=PTS-STARTPTS,$reference,split[r1][r2];
     [o1][r1]psnr;[o2][r2]ssim" -f null - 2>&1)
  printf '%-44s %6.2f MB %5d kb/s %4dx%-4d PSNR %5.2f dB SSIM %.4f %6.1f s (CPU %6.1f s)\n' "$label" \
    "$(bc -l <<<"$size / 1000000")" $((bitrate / 1000)) "$width" "$height" \
    "$(grep -o 'average:[0-9.]*' <<<"$log" | tail -1 | cut -d: -f2)" \
    "$(grep -o 'All:[0-9.]*' <<<"$log" | tail -1 | cut -d: -f2)" "${taken[0]}" "${taken[1]}"
}

elapsed() { # runs the command at nice 10 (x265 at 0), prints its wall and processor seconds
  local TIMEFORMAT='%R %U %S' niceness=10 times
  if [[ "$*" == *x265* || "$*" == *H.265* ]]; then niceness=0; fi
  times=$({ time nice -n "$niceness" "$@" >/dev/null 2>&1; } 2>&1)
  awk '{ print $1, $2 + $3 }' <<<"$times"
}

echo
echo "Recommended presets, through orvex-dvd2mp4 convert (black bar and picture checks included):"
while IFS= read -r preset; do
  out=$work/out
  rm -rf "$out"
  taken=$(elapsed "$cli" convert "$work/letterboxed" --title 1 --preset "$preset" \
    -o "$out" --overwrite)
  measure "$preset" "$(ls "$out"/*)" letterboxed "$taken"
done < <("$cli" presets | sed -n '/^Recommended/,/^[^ ]/s/^  \(.*\)  \[\..*\]$/\1/p')

echo
if command -v HandBrakeCLI >/dev/null; then
  echo "HandBrakeCLI $(HandBrakeCLI --version 2>/dev/null | grep -o '^HandBrake [0-9.]*' | cut -d' ' -f2), its default preset:"
  taken=$(elapsed HandBrakeCLI -i "$work/letterboxed" -t 1 -o "$work/hb.mp4")
  measure "HandBrakeCLI default" "$work/hb.mp4" letterboxed "$taken"
else
  echo "HandBrakeCLI is not installed: the peer's figures are left out."
fi

[[ $sweep == 1 ]] || exit 0
candidate() { # label, title, then the converter's video arguments
  local label=$1 title=$2 taken
  shift 2
  taken=$(elapsed "${ffmpeg[@]}" -i "$work/$title.mpg" -an "$@" "$work/c.mp4")
  measure "$label" "$work/c.mp4" "$title" "$taken"
}
echo
echo "Candidates (the converter alone, letterboxed title cropped to 720x432):"
crop=(-vf crop=720:432:0:72)
for crf in 18 19 20 21 22; do
  candidate "x264 medium film CRF $crf" letterboxed "${crop[@]}" \
    -c:v libx264 -preset medium -tune film -crf "$crf"
done
candidate "x264 slow film CRF 18" letterboxed "${crop[@]}" -c:v libx264 -preset slow -tune film -crf 18
candidate "x264 veryfast film CRF 18" letterboxed "${crop[@]}" \
  -c:v libx264 -preset veryfast -tune film -crf 18
for crf in 14 16 18 20 22; do
  candidate "x265 medium CRF $crf" letterboxed "${crop[@]}" \
    -c:v libx265 -preset medium -crf "$crf" -x265-params log-level=error
done

echo
echo "Square pixels (16:9 titles stored anamorphic, x264 medium film CRF 18):"
author anamorphic pal ",scale=720:576" 16:9
author anamorphic-ntsc ntsc ",scale=720:480" 16:9
for title in anamorphic=1024:576 anamorphic-ntsc=854:480; do
  name=${title%=*}
  for scale in "" ",scale=${title#*=}:flags=lanczos,setsar=1"; do
    candidate "$name${scale:+ scaled to square pixels}" "$name" -vf "null$scale" \
      -c:v libx264 -preset medium -tune film -crf 18
  done
done
