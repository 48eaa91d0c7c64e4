#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang into ./build-fuzz and runs each for SECONDS
# (default 60), one after the other. Prints per target the executions, the coverage and any
# finding with its reproducer file; exits 1 when there was a finding.
#   scripts/fuzz.sh [SECONDS] [TARGET...]   (targets: mp4_facts subtitle_look run_journal
#                                            journal_file command_line dvd_structure title_reader
#                                            pack_rewriting navigation subpicture
#                                            subpicture_gatherer title_copy converter_output)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(mp4_facts subtitle_look run_journal journal_file command_line
                                     dvd_structure title_reader pack_rewriting navigation
                                     subpicture subpicture_gatherer title_copy converter_output)

scripts/setup.sh --fuzz
cmake -S . -B build-fuzz -DORVEX_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j2 --target orvex_fuzz

found=0
for target in "${targets[@]}"; do
  corpus=$root/build-fuzz/corpus/$target
  findings=$root/build-fuzz/findings/$target
  log=$root/build-fuzz/logs/$target.log
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  options=(-max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$findings/")
  [ -f "fuzz/$target.dict" ] && options+=(-dict="$root/fuzz/$target.dict")
  echo "== $target: ${seconds} s"
  status=0
  nice -n 10 "build-fuzz/fuzz/fuzz_$target" "${options[@]}" "$corpus" \
       "$root/build-fuzz/fuzz/data/$target" >"$log" 2>&1 || status=$?
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  echo "   executions: ${executions:-?}, coverage: ${coverage:-?} edges, log: $log"
  if [ "$status" -ne 0 ]; then
    found=1
    grep -m1 -E '^(==[0-9]+==ERROR|SUMMARY|ERROR: libFuzzer)' "$log" | sed 's/^/   /' || true
    grep -h 'Test unit written to' "$log" | sed 's/.*written to /   reproducer: /' || true
  fi
done
exit $found
