#!/usr/bin/env bash
# The long soak run: 100,000 events (or as many as asked) through the program under
# AddressSanitizer and UndefinedBehaviorSanitizer, in an X server of its own, several seeds.
#   tests/soak/soak.sh                      seeds 1..3, 100000 events each, asan build
#   tests/soak/soak.sh 250000 7 8           the events, then the seeds
#   SOAK_PRESET=default tests/soak/soak.sh  the plain build
#   SOAK_SCREEN=800x600 tests/soak/soak.sh  another screen (fonts and pointer wrap scale with it)
# A broken invariant ends the run with the seed and the event index to replay it by.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/xvfb.sh
events=${1:-100000}
shift || true
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2 3)
preset=${SOAK_PRESET:-asan}
screen=${SOAK_SCREEN:-1024x768}
build=build-tests; [ "$preset" = asan ] && build=build-asan

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j 4 --target soak

start_xvfb "${screen}x24"

# Mesa unloads its driver before the leak check, which then cannot name what it finds.
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build/data"
for seed in "${seeds[@]}"; do
  ../tests/soak --seed "$seed" --events "$events"
done
