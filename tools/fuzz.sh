#!/usr/bin/env bash
# Long fuzzing runs of the program's readers, every fuzzer at once.
#
#   tools/fuzz.sh [-r RUNS | -t SECONDS] [-j JOBS] [-o CRASHDIR] [FUZZER...]
#
#   -r RUNS      executions per fuzzer (default 10000000)
#   -t SECONDS   run each fuzzer this long instead of a number of executions
#   -j JOBS      processes per fuzzer (libFuzzer -jobs/-workers), sharing one corpus; RUNS is
#                shared out among them (default 1)
#   -o CRASHDIR  where failing inputs go (default build-fuzz/fuzz/crashes-long)
#   FUZZER       page_file question_file text_layout picture (default all four)
#
# Builds the fuzz preset first. Each fuzzer starts from its seeds in fuzz/corpus/<fuzzer> and
# keeps what it finds in build-fuzz/fuzz/long/<fuzzer> (kept between runs; the committed seeds
# are never written). Logs: build-fuzz/fuzz/long/<fuzzer>.log, with -j also one a job in
# build-fuzz/fuzz/long/<fuzzer>-jobs/fuzz-<n>.log. Ends with each fuzzer's last status line and a non-zero status when an input failed.
# Mind the shared machine: fuzzers x jobs is the number of cores taken.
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
    *) sed -n '2,17p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
fuzzers=("$@")
[ ${#fuzzers[@]} -gt 0 ] || fuzzers=(page_file question_file text_layout picture)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j 4

mkdir -p "$crashes"
crashes=$(realpath "$crashes")
limit=(-runs=$((runs / jobs)))
[ -z "$seconds" ] || limit=(-max_total_time="$seconds")
parallel=()
[ "$jobs" -le 1 ] || parallel=(-jobs="$jobs" -workers="$jobs")

root=$PWD
work=$root/build-fuzz/fuzz/long
pids=()
for name in "${fuzzers[@]}"; do
  # -jobs writes a log a job to the working directory: each fuzzer has a folder for them.
  mkdir -p "$work/$name" "$work/$name-jobs"
  (cd "$work/$name-jobs" && exec "$root/build-fuzz/fuzz/${name}_fuzzer" "${limit[@]}" "${parallel[@]}" \
      -max_len=8192 -dict="$root/fuzz/$name.dict" -print_final_stats=1 \
      -artifact_prefix="$crashes/$name-" "$work/$name" "$root/fuzz/corpus/$name") >"$work/$name.log" 2>&1 &
  pids+=($!)
  echo "fuzz: $name started (pid $!), log $work/$name.log"
done

status=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || status=1
  name=${fuzzers[$i]}
  echo "== $name"
  grep -hE '^#[0-9]+' "$work/$name.log" "$work/$name-jobs"/fuzz-*.log 2>/dev/null | tail -n 1 || true
  grep -h 'stat::number_of_executed_units' "$work/$name.log" "$work/$name-jobs"/fuzz-*.log 2>/dev/null || true
done
if compgen -G "$crashes/*" >/dev/null; then
  echo "fuzz: failing inputs in $crashes:"
  ls "$crashes"
  status=1
fi
exit $status
