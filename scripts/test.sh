#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Arguments go to ctest.
#   scripts/test.sh --sanitize [ctest arguments]: the same suite built with AddressSanitizer and
#   UndefinedBehaviorSanitizer into ./build-asan (its compiler cache entries kept apart).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ "${1:-}" = "--sanitize" ]; then
  shift
  export CCACHE_NAMESPACE=asan
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS=suppressions=$(pwd)/tests/sanitizer/lsan.supp:print_suppressions=0
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEX_SANITIZE=ON >/dev/null
  cmake --build build-asan -j"$(nproc)"
  cd build-asan && ctest --output-on-failure -j2 "$@"
  exit
fi
scripts/build.sh
cd build && ctest --output-on-failure -j2 "$@"
