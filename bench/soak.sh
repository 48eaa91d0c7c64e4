#!/usr/bin/env bash
# Prints the soak figures of one application instance: memory and open descriptors after cycles
# 1, 10 and 50 of load -> convert -> Stop or finish, and what is left at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
mkdir -p "$HOME/Documents" "$HOME/Pictures"
QT_QPA_PLATFORM=offscreen build/bin/bench_soak "${1:-50}"
