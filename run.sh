#!/usr/bin/env bash
# Builds the program and starts it from its data folder. Arguments go on to glutInit
# (for example: ./run.sh -display :1).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target vellomir
cd build/data
exec ../vellomir "$@"
