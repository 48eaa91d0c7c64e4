#!/usr/bin/env bash
# Installs what is missing, builds, and makes the Debian package
# build/orvex-dvd-to-mp4_<version>-1_<architecture>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
cd build && cpack -G DEB
