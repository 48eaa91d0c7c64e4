#!/usr/bin/env bash
# Builds and runs the output check benchmark; the argument is the number of runs (default 3).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target bench_outputcheck
"$build/bench/engine/bench_outputcheck" "${1:-3}"
