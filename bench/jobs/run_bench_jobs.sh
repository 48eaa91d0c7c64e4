#!/usr/bin/env bash
# Builds and runs the titles-side-by-side benchmark; the argument is the titles' length in
# seconds (default 60).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target bench_jobs
"$build/bench/jobs/bench_jobs" "${1:-60}"
