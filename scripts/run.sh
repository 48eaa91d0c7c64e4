#!/usr/bin/env bash
# Installs what is missing, builds, makes a sample DVD folder and starts the application.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
[ -d sample-dvd/VIDEO_TS ] || scripts/make-sample-dvd.sh sample-dvd
echo "Sample DVD folder: $(pwd)/sample-dvd (use Folder and pick it)"
exec build/bin/OrvexDVDRipper "$@"
