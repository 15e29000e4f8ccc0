#!/usr/bin/env bash
# Measures the journal report on journals of 10,000, 50,000 and 100,000 records (30 machines'
# files): reading, the report, its text, its page and its workbook in-process (the best of
# three), and vellomir-journal itself with --html and --xlsx, with its peak memory. Prints one
# Markdown table.
#   tools/bench/journal_bench.sh [--records N]
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset default >/dev/null
cmake --build --preset default -j4 --target vellomir-journal-bench vellomir-journal data >/dev/null
echo "Machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load $(cut -d' ' -f1-3 /proc/loadavg)"
build-tests/tools/bench/vellomir-journal-bench --tool build-tests/tools/journal/vellomir-journal \
    --data build-tests/data "$@"
