#!/usr/bin/env bash
# Runs Windows programs under Wine, in a prefix and an X server of their own that are removed
# afterwards:
#   wine_run.sh PROGRAM.exe [ARGUMENTS...]   ends with the program's exit status
#   wine_run.sh --each PROGRAM.exe ...       runs each in turn; fails when any of them fails
set -euo pipefail
source "$(dirname "$0")/wine_prefix.sh"
start_wine_prefix
status=0
if [ "${1:-}" = --each ]; then
  shift
  for program in "$@"; do
    echo "== $(basename "$program")"
    # The status is taken before anything else runs: a command substitution would replace it.
    each=0
    wine "$program" || each=$?
    if [ "$each" -ne 0 ]; then
      echo "== $(basename "$program") failed: status $each" >&2
      status=1
    fi
  done
else
  wine "$@" || status=$?
fi
exit "$status"
