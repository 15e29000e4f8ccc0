#!/usr/bin/env bash
# Builds the program and starts it from its data folder. Arguments go on to glutInit
# (for example: ./run.sh -display :1).
# It installs only what the program needs (scripts/install-deps.sh program) and builds it
# without the tests into build/: build/vellomir, with its data in build/data. The program ends
# with status 1 when the pupil leaves it (through the menu, or by closing the window), its
# normal way out; this script then ends with 0. Without a display the program says so and ends
# with 2, and with 3 when the display or the window is taken away; so does this script.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh program
cmake --preset program >/dev/null
cmake --build --preset program -j "$(nproc)" --target vellomir
cd build/data
status=0
../vellomir "$@" || status=$?
[ "$status" -eq 1 ] && exit 0
exit "$status"
