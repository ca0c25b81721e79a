#!/usr/bin/env bash
# Runs a browser test program once per phase, on one browser profile that starts empty, so that
# what one run of the page stores the next one reads (a fresh page, as a player's next visit).
#   run_phases.sh PROFILE PHASE... -- DRIVER... -- PROGRAM_ARGS...
# Each phase runs the tests whose names contain it.
set -euo pipefail
profile="$1"
shift
phases=()
while [[ "$1" != "--" ]]; do
  phases+=("$1")
  shift
done
shift
driver=()
while [[ "$1" != "--" ]]; do
  driver+=("$1")
  shift
done
shift
rm -rf "$profile"
for phase in "${phases[@]}"; do
  echo "== phase $phase"
  "${driver[@]}" -- "$@" "--gtest_filter=*$phase*" --data-dir "$profile"
done
