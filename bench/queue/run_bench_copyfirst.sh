#!/usr/bin/env bash
# Builds and runs the copy-first benchmark; the argument is the number of repetitions (default 3).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target bench_copyfirst
nice -n 10 "$build/bench/queue/bench_copyfirst" "${1:-3}"
