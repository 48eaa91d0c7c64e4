#!/usr/bin/env bash
# Unpacks the Debian package into a temporary root and runs its programs from there.
# Usage: check_installed_package.sh <package file> <version>
set -euo pipefail
deb=$1 version=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
export HOME=$root/home XDG_CONFIG_HOME=$root/home/.config XDG_DATA_HOME=$root/home/.local/share
mkdir -p "$HOME"

fail() { echo "check_installed_package.sh: $*" >&2; exit 1; }
dpkg -x "$deb" "$root"
cli=$root/usr/bin/orvex-dvd2mp4
app=$root/usr/bin/OrvexDVDRipper

[ "$("$cli" --version)" = "orvex-dvd2mp4 $version" ] || fail "--version says $("$cli" --version)"
presets=$("$cli" presets)
grep -q '^MPEG-4 (the window.s category)$' <<<"$presets" || fail "presets says: $presets"
# Answered without a display.
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$app" --version)" = \
  "Orvex Free DVD To MP4 Converter $version" ] || fail "the app's --version"
ocr=$root/usr/bin/$(dirname "$(readlink "$cli")")/orvex-ocr.so
for program in "$cli" "$app" "$ocr"; do
  grep -q ", stripped" <<<"$(file -L "$program")" || fail "$program is not stripped"
done
# Tesseract loads with the OCR module only, beside the programs. The library lists are read
# whole first: grep -q ends at its first match, and pipefail would count ldd's broken pipe.
for program in "$cli" "$app"; do
  ! grep -q tesseract <<<"$(ldd "$program")" || fail "$program links Tesseract"
done
ocr_libraries=$(ldd "$ocr")
grep -q libtesseract <<<"$ocr_libraries" || fail "the OCR module lacks Tesseract"
! grep -q 'not found' <<<"$ocr_libraries" || fail "the OCR module misses libraries"
# The converter link, relative as Debian keeps links, reaches the system's FFmpeg once installed.
programs=/usr/bin/$(dirname "$(readlink "$cli")")
converter=$(realpath -m "$programs/core/$(readlink "$root$programs/core/vevevevuv")")
"$converter" -version >/dev/null || fail "the converter link leads to $converter"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$app" --help | head -1)" = "Usage: OrvexDVDRipper [SOURCE]" ] ||
  fail "the app's --help"
for page in orvex-dvd2mp4 OrvexDVDRipper; do
  man --warnings -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null |
    { ! grep . >&2; } || fail "the manual page of $page has warnings"
done
echo "the unpacked package runs"
