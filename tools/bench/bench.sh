#!/usr/bin/env bash
# Measures Vellomir against a bare freeglut program (the floor) under X servers of its own at
# 1024 x 768 and 1920 x 1080, 24-bit, with Mesa's software renderer, and prints one table a
# size: start-up to the first frame, one frame of every screen, resident memory.
#   tools/bench/bench.sh               the full run (a few minutes a size)
#   tools/bench/bench.sh --smoke       one of everything, to see that it runs
#   taskset -c 0,1 tools/bench/bench.sh   the same on two CPUs (the renderer makes a thread a CPU)
#   tools/bench/bench.sh --memory-runs 10   then ten more processes a size, each printing the
#                                      memory's growth over the page turns after its first pass
# Other arguments go on to build-tests/tools/bench/vellomir-bench.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/xvfb.sh
memory_runs=0
if [ "${1:-}" = --memory-runs ]; then
  memory_runs=$2
  shift 2
fi
./scripts/install-deps.sh tests
cmake --preset default >/dev/null
cmake --build --preset default -j4 --target vellomir-bench >/dev/null

bench=build-tests/tools/bench
export LIBGL_ALWAYS_SOFTWARE=1
unset GALLIUM_DRIVER 2>/dev/null || true

echo "Machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "Mesa: $(dpkg-query -W -f='${Version}' libgl1-mesa-dri 2>/dev/null), freeglut: $(dpkg-query -W -f='${Version}' freeglut3-dev 2>/dev/null)"
for size in 1024x768x24 1920x1080x24; do
  start_xvfb "$size"
  echo
  echo "### ${size%x24}, 24-bit"
  echo
  echo "CPUs this run may use: $(nproc); load before: $(cut -d' ' -f1-3 /proc/loadavg)"
  echo
  (cd build-tests/data && "../../$bench/vellomir-bench" --program ../vellomir --floor "../../$bench/vellomir-floor" \
      --shim "../../$bench/libvellomir_first_frame.so" "$@")
  for run in $(seq "$memory_runs"); do
    (cd build-tests/data && "../../$bench/vellomir-bench" --program ../vellomir --floor "../../$bench/vellomir-floor" \
        --shim "../../$bench/libvellomir_first_frame.so" --memory-run "run $run of $memory_runs" 2>/dev/null | tail -n 1)
  done
  echo
  echo "Load after: $(cut -d' ' -f1-3 /proc/loadavg)"
  stop_xvfb
done
