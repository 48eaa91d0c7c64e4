#!/usr/bin/env bash
# Prints the application's figures: memory after start-up, and its own CPU use, memory and stop
# latency while converting a 60-second title. Runs on a virtual X screen.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
mkdir -p "$HOME/Documents" "$HOME/Pictures"
xvfb-run -a build/bin/bench_gui "${1:-3}"
