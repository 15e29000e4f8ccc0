#!/usr/bin/env bash
# Long fuzzing runs of the program's readers, every fuzzer at once.
#
#   fuzz/fuzz.sh [-r RUNS | -t SECONDS] [-j JOBS] [-o CRASHDIR] [FUZZER...]
#
#   -r RUNS      executions per fuzzer, all its processes together (default 10000000)
#   -t SECONDS   run each fuzzer this long instead of a number of executions
#   -j JOBS      processes per fuzzer (default 1)
#   -o CRASHDIR  where failing inputs go (default build-fuzz/fuzz/crashes-long)
#   FUZZER       page_file question_file text_layout picture journal_read (default all five)
#
# Builds the fuzz preset first. Each fuzzer runs in libFuzzer's fork mode: its processes share
# one corpus, and an input that fails is written to CRASHDIR and the run goes on, so that one
# run collects every finding. It starts from the seeds in fuzz/corpus/<fuzzer> and keeps what
# it finds in build-fuzz/fuzz/long/<fuzzer> (kept between runs; the committed seeds are never
# written); its log is build-fuzz/fuzz/long/<fuzzer>.log. The script ends with each fuzzer's
# last status line (executions, cov, ft, exec/s, findings), and with a non-zero status when
# an input failed. Mind the shared machine: fuzzers x jobs is the number of cores taken.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=10000000
seconds=
jobs=1
crashes=build-fuzz/fuzz/crashes-long
while getopts "r:t:j:o:" option; do
  case $option in
    r) runs=$OPTARG ;;
    t) seconds=$OPTARG ;;
    j) jobs=$OPTARG ;;
    o) crashes=$OPTARG ;;
    *) sed -n '2,18p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
fuzzers=("$@")
[ ${#fuzzers[@]} -gt 0 ] || fuzzers=(page_file question_file text_layout picture journal_read)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j 4

mkdir -p "$crashes"
crashes=$(realpath "$crashes")
limit=(-runs="$runs")
[ -z "$seconds" ] || limit=(-max_total_time="$seconds")

root=$PWD
work=$root/build-fuzz/fuzz/long
pids=()
for name in "${fuzzers[@]}"; do
  mkdir -p "$work/$name"
  "$root/build-fuzz/fuzz/${name}_fuzzer" "${limit[@]}" -fork="$jobs" -ignore_crashes=1 -ignore_ooms=1 \
      -ignore_timeouts=1 -max_len=8192 -dict="$root/fuzz/$name.dict" -artifact_prefix="$crashes/$name-" \
      "$work/$name" "$root/fuzz/corpus/$name" >"$work/$name.log" 2>&1 &
  pids+=($!)
  echo "fuzz: $name started (pid $!), log $work/$name.log"
done

for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || true
  echo "== ${fuzzers[$i]}"
  grep -E '^#[0-9]+' "$work/${fuzzers[$i]}.log" | tail -n 1 || true
  grep -E '^INFO: (fuzzed for|exiting)' "$work/${fuzzers[$i]}.log" || true
done
if compgen -G "$crashes/*" >/dev/null; then
  echo "fuzz: failing inputs in $crashes:"
  ls "$crashes"
  exit 1
fi
