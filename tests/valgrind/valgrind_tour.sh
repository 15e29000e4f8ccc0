#!/usr/bin/env bash
# The memory checker over one scripted tour of every screen (tests/sweep/tour_main.cpp), in
# one process with an X server of its own, in the plain build. Fails on any error or leak the
# checker finds outside the reports of the system's libraries in tests/valgrind/system.supp.
#   tests/valgrind/valgrind_tour.sh            builds build-tests/ first (about a minute under the checker)
#   tests/valgrind/valgrind_tour.sh BUILD-DIR  a build folder already built (how ./test.sh runs it)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-}
if [ -z "$build" ]; then
  cd "$source_dir"
  cmake --preset default >/dev/null
  cmake --build --preset default -j 4 --target tour_tests
  build=$source_dir/build-tests
fi
build=$(cd "$build" && pwd)
cd "$build/data"
# --keep-debuginfo: the GL driver is unloaded before the leak check, and its frames would
# otherwise show as ??? that no suppression can name.
exec valgrind --quiet --error-exitcode=3 --num-callers=40 --keep-debuginfo=yes \
  --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
  --suppressions="$source_dir/tests/valgrind/system.supp" \
  "$build/tests/tour_tests"
