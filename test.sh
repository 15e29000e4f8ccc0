#!/usr/bin/env bash
# Builds and runs the whole test suite: unit, render and end-to-end tests, first in the plain
# build, then under AddressSanitizer and UndefinedBehaviorSanitizer; then a short run of each
# fuzzer of the file and markup readers (tools/fuzz.sh runs them long).
#   ./test.sh            all three builds
#   ./test.sh default    one of them (default, asan or fuzz)
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh tests

presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(default asan fuzz)
jobs=$(nproc)

# The render tests draw into a window of their own process: give them an X server when
# there is none. The end-to-end tests start servers of their own. Without -noreset the server
# resets each time its last client leaves, and a render test connecting at that moment fails.
xvfb_pid=
cleanup() {
  [ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; } || true
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  displayfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$displayfile" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
  [ -s "$displayfile" ] || { echo "test.sh: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$displayfile")"
  rm -f "$displayfile"
fi

for preset in "${presets[@]}"; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done
