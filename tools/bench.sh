#!/usr/bin/env bash
# Measures Vellomir against a bare freeglut program (the floor) under X servers of its own at
# 1024 x 768 and 1920 x 1080, 24-bit, with Mesa's software renderer, and prints one table a
# size: start-up to the first frame, one frame of every screen, resident memory.
#   tools/bench.sh               the full run (a few minutes a size)
#   tools/bench.sh --smoke       one of everything, to see that it runs
# Other arguments go on to build-tests/tools/bench/vellomir-bench.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh tests
cmake --preset default >/dev/null
cmake --build --preset default -j4 --target vellomir-bench >/dev/null

bench=build-tests/tools/bench
export LIBGL_ALWAYS_SOFTWARE=1
unset GALLIUM_DRIVER 2>/dev/null || true

xvfb_pid=
cleanup() {
  [ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; } || true
  xvfb_pid=
}
trap cleanup EXIT

start_xvfb() {
  local displayfile
  displayfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
  [ -s "$displayfile" ] || { echo "bench.sh: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$displayfile")"
  rm -f "$displayfile"
}

echo "Machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "Mesa: $(dpkg-query -W -f='${Version}' libgl1-mesa-dri 2>/dev/null), freeglut: $(dpkg-query -W -f='${Version}' freeglut3-dev 2>/dev/null)"
for size in 1024x768x24 1920x1080x24; do
  start_xvfb "$size"
  echo
  echo "### ${size%x24}, 24-bit"
  echo
  (cd build-tests/data && "../../$bench/vellomir-bench" --program ../vellomir --floor "../../$bench/vellomir-floor" \
      --shim "../../$bench/libvellomir_first_frame.so" "$@")
  cleanup
done
