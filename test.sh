#!/usr/bin/env bash
# Builds and runs the whole test suite: unit, render and end-to-end tests, first in the plain
# build, then under AddressSanitizer and UndefinedBehaviorSanitizer; then a short run of each
# fuzzer of the file and markup readers (fuzz/fuzz.sh runs them long).
#   ./test.sh            all three builds
#   ./test.sh default    one of them (default, asan or fuzz)
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh tests

presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(default asan fuzz)
jobs=$(nproc)

# The render tests draw into a window of their own process: give them an X server when
# there is none. The end-to-end tests start servers of their own.
source scripts/xvfb.sh
[ -n "${DISPLAY:-}" ] || start_xvfb 1024x768x24

for preset in "${presets[@]}"; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done
