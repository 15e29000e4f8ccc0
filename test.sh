#!/usr/bin/env bash
# Builds and runs the whole test suite: unit, render and end-to-end tests, first in the plain
# build, then under AddressSanitizer and UndefinedBehaviorSanitizer; then a short run of each
# fuzzer of the file and markup readers (fuzz/fuzz.sh runs them long). First of all the Windows
# builds (mingw-w64, 64- and 32-bit), whose tests run under Wine; the plain build's end-to-end
# tests run the 64-bit Windows program under Wine too.
#   ./test.sh            all five builds
#   ./test.sh default    one of them (windows, windows32, default, asan or fuzz); default
#                        builds the Windows program first, for its tests under Wine
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh tests

presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(windows windows32 default asan fuzz)
jobs=$(nproc)

# The plain build's Wine tests run the Windows build's program.
if [[ " ${presets[*]} " == *" default "* && " ${presets[*]} " != *" windows "* ]]; then
  echo "== windows build (for the plain build's tests under Wine)"
  cmake --preset windows >/dev/null
  cmake --build --preset windows -j "$jobs"
fi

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
