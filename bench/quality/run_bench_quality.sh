#!/usr/bin/env bash
# Measures the Recommended presets on DVD titles made from real footage: the CC0 city clip of
# Debian's python-kivy-examples (looped) and the street camera clip vtest.avi of opencv-doc
# (scripts/setup.sh --bench installs both). For each preset: file size, video bitrate, PSNR and
# SSIM against the DVD's own pictures, and encode time (wall clock and processor time; on a shared
# machine only the processor time compares), through orvex-dvd2mp4 convert; then the converter
# alone at four quality steps around each preset's own, and the BD-rate of each preset against
# "H.264 - looks like the DVD (recommended)": the mean difference in bitrate at equal SSIM (and at
# equal PSNR) over the range both curves cover, log bitrate interpolated linearly between the
# steps; and each preset's size at the SSIM of that preset's own file, interpolated the same way
# (marked where it lies outside the steps and is extrapolated). HandBrakeCLI's default preset is
# measured beside them when it is installed. Figures are printed, never checked.
#
# Usage: run_bench_quality.sh [--sweep] [SECONDS]
#   --sweep  also encodes the candidate settings the older presets were chosen from (x264 and x265
#            quality steps, x264 speed presets, square pixels for anamorphic PAL and NTSC titles)
#            on authored film-like titles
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
city=/usr/share/kivy-examples/widgets/cityCC0.mpg
street=/usr/share/doc/opencv-doc/examples/data/vtest.avi
for clip in "$city" "$street"; do
  if [[ ! -f $clip ]]; then
    echo "$clip is missing: scripts/setup.sh --bench installs it" >&2
    exit 1
  fi
done

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target orvex-dvd2mp4 bench_presetwords >/dev/null
cli=$build/bin/orvex-dvd2mp4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
ffmpeg=(ffmpeg -nostdin -hide_banner -loglevel error -y)
sound="aevalsrc=0.3*sin(220*2*PI*t)|0.3*sin(330*2*PI*t)|0.2*sin(440*2*PI*t)|0.1*sin(55*2*PI*t)|0.2*sin(550*2*PI*t)|0.2*sin(660*2*PI*t):channel_layout=5.1:sample_rate=48000"

# A one-title PAL DVD folder with a chapter at the middle, MPEG-2 at the DVD target's rate, 5.1
# AC-3. Arguments: name, the input options and file, the filter to 720x576, display aspect.
author_clip() {
  local name=$1 input=$2 filter=$3 aspect=$4
  # shellcheck disable=SC2086 # the input options are words
  nice -n 10 "${ffmpeg[@]}" $input -f lavfi -i "$sound" -t "$seconds" -map 0:v -map 1:a \
    -vf "$filter" -aspect "$aspect" -target pal-dvd -c:a ac3 -b:a 448k -ac 6 "$work/$name.mpg"
  mkdir -p "$work/$name"
  VIDEO_FORMAT=PAL dvdauthor -o "$work/$name" -t -c "0,0:$((seconds / 2))" "$work/$name.mpg" &>/dev/null
  VIDEO_FORMAT=PAL dvdauthor -o "$work/$name" -T &>/dev/null
}

# Video bitrate (kb/s), PSNR and SSIM of an output against the title's pictures: an output cropped
# from them is compared with their middle, a larger one with them scaled to its size.
metrics() { # output, title
  local output=$1 title=$2 width height bitrate log
  read -r width height bitrate < <(ffprobe -v error -select_streams v:0 \
    -show_entries stream=width,height,bit_rate -of csv=p=0 "$output" | tr , ' ')
  local reference="crop=$width:$height:(iw-$width)/2:(ih-$height)/2"
  if [[ $width -gt 720 ]]; then reference="scale=$width:$height:flags=bicubic"; fi
  log=$(nice -n 10 "${ffmpeg[@]}" -loglevel info -i "$output" -i "$work/$title.mpg" -lavfi \
    "[0:v]setpts=PTS-STARTPTS,split[o1][o2];[1:v]setpts=PTS-STARTPTS,$reference,split[r1][r2];
     [o1][r1]psnr;[o2][r2]ssim" -f null - 2>&1)
  echo "$((bitrate / 1000)) $(grep -o 'All:[0-9.]*' <<<"$log" | tail -1 | cut -d: -f2)" \
    "$(grep -o 'average:[0-9.]*' <<<"$log" | tail -1 | cut -d: -f2) $width $height"
}

# Prints size, video bitrate, picture size, PSNR and SSIM of an output and the time taken.
measure() { # label, output, title, "wall-seconds processor-seconds" taken
  local label=$1 output=$2 title=$3 taken m
  read -r -a taken <<<"$4"
  read -r -a m < <(metrics "$output" "$title")
  printf '%-44s %6.2f MB %5d kb/s %4dx%-4d PSNR %5.2f dB SSIM %.4f %6.1f s (CPU %6.1f s)\n' \
    "$label" "$(bc -l <<<"$(stat -c %s "$output") / 1000000")" "${m[0]}" "${m[3]}" "${m[4]}" \
    "${m[2]}" "${m[1]}" "${taken[0]}" "${taken[1]}"
}

elapsed() { # runs the command at nice 10 (x265 at 0), prints its wall and processor seconds
  local TIMEFORMAT='%R %U %S' niceness=10 times
  if [[ "$*" == *x265* || "$*" == *H.265* ]]; then niceness=0; fi
  times=$({ time nice -n "$niceness" "$@" >/dev/null 2>&1; } 2>&1)
  awk '{ print $1, $2 + $3 }' <<<"$times"
}

# The BD-rate of curve B against curve A, in per cent: files of "bitrate quality" lines.
bd_rate() { # A, B
  awk '
    FNR == 1 { curve++ }
    { q[curve, ++n[curve]] = $2; r[curve, n[curve]] = log($1) }
    function at(c, x,   i) { # log rate at quality x, the points sorted by quality
      for (i = 1; i < n[c]; i++)
        if (x <= q[c, i + 1] || i == n[c] - 1)
          return r[c, i] + (r[c, i + 1] - r[c, i]) * (x - q[c, i]) / (q[c, i + 1] - q[c, i])
    }
    function sort(c,   i, j, t) {
      for (i = 1; i <= n[c]; i++) for (j = i + 1; j <= n[c]; j++) if (q[c, j] < q[c, i]) {
        t = q[c, i]; q[c, i] = q[c, j]; q[c, j] = t; t = r[c, i]; r[c, i] = r[c, j]; r[c, j] = t
      }
    }
    END {
      sort(1); sort(2)
      lo = q[1, 1] > q[2, 1] ? q[1, 1] : q[2, 1]
      hi = q[1, n[1]] < q[2, n[2]] ? q[1, n[1]] : q[2, n[2]]
      if (lo >= hi) { print "n/a"; exit }
      steps = 200
      for (s = 0; s <= steps; s++) { x = lo + (hi - lo) * s / steps; d += at(2, x) - at(1, x) }
      printf "%+.1f %%", 100 * (exp(d / (steps + 1)) - 1)
    }' "$1" "$2"
}

# The size on curve B at the quality of the point in file A ("bitrate quality"), as a share of
# that point's size.
size_at() { # A, B
  awk '
    FNR == NR { rate = $1; quality = $2; next }
    { q[++n] = $2; r[n] = log($1) }
    END {
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (q[j] < q[i]) {
        t = q[i]; q[i] = q[j]; q[j] = t; t = r[i]; r[i] = r[j]; r[j] = t
      }
      for (i = 1; i < n - 1 && quality > q[i + 1]; i++) {}
      v = r[i] + (r[i + 1] - r[i]) * (quality - q[i]) / (q[i + 1] - q[i])
      printf "%.2f%s", exp(v) / rate, (quality < q[1] || quality > q[n]) ? " (extrapolated)" : ""
    }' "$1" "$2"
}

# The preset's words with its quality setting moved by step.
quality_step() { # step, words...
  local step=$1 words=() value
  shift
  while (($#)); do
    words+=("$1")
    if [[ $1 == -crf || $1 == -qp || $1 == -cq || $1 == -global_quality ]] && (($# > 1)); then
      value=$2
      words+=("$((value + step))")
      shift
    fi
    shift
  done
  echo "${words[@]}"
}

titles=(city street)
echo "Authoring ${seconds} s PAL titles (MPEG-2 at the DVD target's rate, 5.1 AC-3):"
echo "  city: the CC0 city clip of python-kivy-examples, 720x405 at 25 frames, looped, 16:9"
author_clip city "-stream_loop -1 -i $city" "scale=720:576" 16:9
echo "  street: opencv-doc's vtest.avi, a street camera at 768x576 and 10 frames, 4:3"
author_clip street "-i $street" "scale=720:576" 4:3

presets=()
declare -A preset_words
while IFS=$'\t' read -r name words; do
  presets+=("$name")
  preset_words[$name]=$words
done < <("$build/bench/quality/bench_presetwords" "$(command -v ffmpeg)")

for title in "${titles[@]}"; do
  echo
  echo "$title: the Recommended presets through orvex-dvd2mp4 convert (black bar and picture checks included):"
  for preset in "${presets[@]}"; do
    out=$work/out
    rm -rf "$out"
    took=$(elapsed "$cli" convert "$work/$title" --title 1 --preset "$preset" -o "$out" --overwrite)
    measure "$preset" "$(ls "$out"/*)" "$title" "$took"
  done
  if command -v HandBrakeCLI >/dev/null; then
    took=$(elapsed HandBrakeCLI -i "$work/$title" -t 1 -o "$work/hb.mp4")
    measure "HandBrakeCLI default" "$work/hb.mp4" "$title" "$took"
  fi
done

echo
echo "Quality steps (the converter alone, video only) and BD-rates against the first preset:"
for title in "${titles[@]}"; do
  echo "$title:"
  for preset in "${presets[@]}"; do
    steps=(-4 -2 0 2)
    if [[ ${preset_words[$preset]} == *libsvtav1* ]]; then steps=(-6 -3 0 3); fi
    key=$(tr -c 'A-Za-z0-9\n' _ <<<"$preset")
    : >"$work/$title-$key.ssim"
    : >"$work/$title-$key.psnr"
    for step in "${steps[@]}"; do
      # shellcheck disable=SC2046,SC2086 # the preset's words
      took=$(elapsed "${ffmpeg[@]}" -i "$work/$title.mpg" -an \
        $(quality_step "$step" ${preset_words[$preset]}) "$work/step.mp4")
      read -r -a m < <(metrics "$work/step.mp4" "$title")
      echo "${m[0]} ${m[1]}" >>"$work/$title-$key.ssim"
      echo "${m[0]} ${m[2]}" >>"$work/$title-$key.psnr"
      if ((step == 0)); then echo "${m[0]} ${m[1]}" >"$work/$title-$key.own"; fi
      printf '  %-40s step %+d: %5d kb/s SSIM %.4f PSNR %5.2f dB CPU %6.1f s\n' "$preset" \
        "$step" "${m[0]}" "${m[1]}" "${m[2]}" "$(cut -d' ' -f2 <<<"$took")"
    done
  done
  anchor=$(tr -c 'A-Za-z0-9\n' _ <<<"${presets[0]}")
  for preset in "${presets[@]:1}"; do
    key=$(tr -c 'A-Za-z0-9\n' _ <<<"$preset")
    printf '  BD-rate of %-40s at equal SSIM %8s, at equal PSNR %8s; at its SSIM: %s of its size\n' \
      "$preset" "$(bd_rate "$work/$title-$anchor.ssim" "$work/$title-$key.ssim")" \
      "$(bd_rate "$work/$title-$anchor.psnr" "$work/$title-$key.psnr")" \
      "$(size_at "$work/$title-$anchor.own" "$work/$title-$key.ssim")"
  done
done

[[ $sweep == 1 ]] || exit 0

# Pictures that look like film, 16:9 at 720x432: a zoom into fine detail panned across the frame,
# soft gradients, a little blur and moving grain. Arguments: frame rate, frames per second.
film() {
  echo "mandelbrot=size=1280x432:rate=$1:maxiter=512:start_scale=2:end_scale=0.02:end_pts=$((seconds * $2)),format=yuv420p,
crop=720:432:x='(iw-720)*t/$seconds':y=0[detail];
gradients=size=720x432:rate=$1:speed=0.02:c0=0x402818:c1=0x88a0c0:c2=0x103020,format=yuv420p[soft];
[detail][soft]blend=all_expr='A*0.6+B*0.4',gblur=sigma=0.7,noise=alls=8:allf=t+u"
}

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
