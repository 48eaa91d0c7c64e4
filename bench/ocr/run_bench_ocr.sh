#!/usr/bin/env bash
# Builds and runs the OCR benchmark at low priority; the argument is the number of subtitles
# (default 500).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target bench_ocr
nice -n 10 "$build/bench/ocr/bench_ocr" "${1:-500}"
