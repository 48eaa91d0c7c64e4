#!/usr/bin/env bash
# Installs the Debian packages the project needs; does nothing when all are present.
# With --fuzz, also clang and its sanitizer runtimes, which only scripts/fuzz.sh needs; with
# --bench, the real footage that bench/quality measures the presets on.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins libqt6svg6
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  ffmpeg libmpv-dev
  xvfb xauth x11-utils xdotool imagemagick openbox
  dvdauthor genisoimage libdvdread-dev mjpegtools
  libtesseract-dev tesseract-ocr-eng tesseract-ocr-fra tesseract-ocr-deu tesseract-ocr-spa
  desktop-file-utils appstream dbus-daemon
  dpkg-dev file man-db bash-completion zsh fish lintian
)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-dev)
fi
if [ "${1:-}" = "--bench" ]; then
  packages+=(python-kivy-examples opencv-doc)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
