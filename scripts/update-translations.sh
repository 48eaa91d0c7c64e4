#!/usr/bin/env bash
# Brings translations/*.ts up to date with the texts of the sources: new texts come in unfinished,
# texts no longer in the sources are dropped. orvex_en.ts keeps only the plural forms.
# With a folder, updates the .ts files in that folder instead (the translation test's copies).
set -euo pipefail
cd "$(dirname "$0")/.."
ts=${1:-translations}
folders=(app cli dvd engine platform player presets queue run settings sources subtitles widgets)
lupdate=/usr/lib/qt6/bin/lupdate
common=(-silent -locations none -no-obsolete -extensions cpp,h)
"$lupdate" "${common[@]}" "${folders[@]}" -ts "$ts/orvex_de.ts" "$ts/orvex_fr.ts" "$ts/orvex_es.ts"
"$lupdate" "${common[@]}" -pluralonly "${folders[@]}" -ts "$ts/orvex_en.ts"
