#!/usr/bin/env bash
# The long soak run: 100,000 events (or as many as asked) through the program under
# AddressSanitizer and UndefinedBehaviorSanitizer, in an X server of its own, several seeds.
#   tools/soak.sh                      seeds 1..3, 100000 events each, asan build
#   tools/soak.sh 250000 7 8           the events, then the seeds
#   SOAK_PRESET=default tools/soak.sh  the plain build
#   SOAK_SCREEN=800x600 tools/soak.sh  another screen (fonts and pointer wrap scale with it)
# A broken invariant ends the run with the seed and the event index to replay it by.
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-100000}
shift || true
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2 3)
preset=${SOAK_PRESET:-asan}
screen=${SOAK_SCREEN:-1024x768}
build=build-tests; [ "$preset" = asan ] && build=build-asan

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j 4 --target soak

displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true; rm -f "$displayfile"' EXIT
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
[ -s "$displayfile" ] || { echo "soak.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$displayfile")"

# Mesa unloads its driver before the leak check, which then cannot name what it finds.
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build/data"
for seed in "${seeds[@]}"; do
  ../tests/soak --seed "$seed" --events "$events"
done
