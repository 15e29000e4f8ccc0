#!/usr/bin/env bash
# For a teacher who has changed the lessons or tests in content/: converts them into the data
# folder build/data as the build does, builds the two teacher tools, and checks every page and
# test. Exit status 1 when the check finds a fault (or a source cannot be converted).
# The previews are then made with build/tools/preview/vellomir-preview (see the README).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh tools
cmake --preset program >/dev/null
cmake --build --preset program -j "$(nproc)" --target data vellomir-check vellomir-preview
exec build/tools/content/vellomir-check build/data
