#!/usr/bin/env bash
# Builds and runs the queue pane's benchmark on a virtual X screen; the argument is the number of
# 5-second spans measured with the queue shown and with the source list in its place (default 3).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target bench_queuepane
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
mkdir -p "$HOME/Documents" "$HOME/Pictures"
xvfb-run -a "$build/bin/bench_queuepane" "${1:-3}"
