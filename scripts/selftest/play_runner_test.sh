#!/usr/bin/env bash
# Runs tests/play/run over scratch cases and checks its verdicts, its counts and what each case
# is handed.
set -euo pipefail

runner="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/tests/play/run"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

passed=0
failed=0
output=""
status=0

# expect NAME COMMAND...: one check; COMMAND reads $output and $status of the last run
expect() {
  local name="$1"
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL play runner: $name"
    sed 's/^/    /' <<<"$output"
  fi
}
closes_with() { [[ "$(tail -n1 <<<"$output")" == "$1" ]]; }
says() { grep -qE -- "$1" <<<"$output"; }
says_not() { ! says "$1"; }
succeeded() { [[ $status -eq 0 ]]; }
failed_run() { [[ $status -ne 0 ]]; }
no_folder_left() { [[ -z "$(find "$scratch/tmp" -maxdepth 1 -name "play-$1.*")" ]]; }
kept_output() { grep -q "$2" "$scratch"/tmp/play-"$1".*/output.log; }

# run_cases DIR [WORD...]
run_cases() {
  local dir="$1"
  shift
  status=0
  output="$(PLAY_CASES="$dir" PLAY_TIMEOUT=2 PRANKPOSE_BIN="$scratch/bin" \
    PRANKPOSE_ASSETS="$scratch/assets" TMPDIR="$scratch/tmp" "$runner" "$@" 2>&1)" || status=$?
}

mkdir -p "$scratch/tmp" "$scratch/empty" "$scratch/cases"
printf '#!/bin/sh\necho prankpose "$@"\n' >"$scratch/bin"
chmod +x "$scratch/bin"

run_cases "$scratch/empty"
expect "no cases succeed" succeeded
expect "no cases close with zero counts" closes_with "0 passed, 0 failed"

cat >"$scratch/cases/env.test.sh" <<'CASE'
[[ "$("$PRANKPOSE_BIN" --version)" == "prankpose --version" ]]
[[ "$PRANKPOSE_ASSETS" == */assets && -d "$PLAY_TMP" && "$PWD" == "$PLAY_TMP" ]]
[[ -z "$(ls -A "$PLAY_TMP")" && -f "$PLAY_DIR/env.test.sh" ]]
touch "$PLAY_TMP/left-behind"
CASE
cp "$scratch/cases/env.test.sh" "$scratch/cases/env2.test.sh"
printf 'echo "the reason it failed"\nexit 3\n' >"$scratch/cases/fails.test.sh"
printf 'read -r line || sleep 60\n' >"$scratch/cases/hangs.test.sh"
printf 'set -e\nfalse\necho unreachable\n' >"$scratch/cases/stops.test.sh"
echo 'echo not a case' >"$scratch/cases/notes.sh"

run_cases "$scratch/cases"
expect "mixed cases are counted" closes_with "2 passed, 3 failed"
expect "any failure fails the run" failed_run
expect "a passing case gets a PASS line" says '^PASS env '
expect "a failing case shows its exit code" says '^FAIL fails \(exit 3'
expect "a failing case shows its output" says 'the reason it failed'
expect "a case that waits is stopped by the timeout" says '^FAIL hangs \(timed out'
expect "a case's own set -e counts" says '^FAIL stops \(exit 1'
expect "files without .test.sh are not cases" says_not 'notes'
expect "a pass leaves no folder behind" no_folder_left env
expect "a failure keeps its output" kept_output fails 'the reason it failed'

run_cases "$scratch/cases" env
expect "words pick cases by name" closes_with "2 passed, 0 failed"
expect "picked passing cases succeed" succeeded

# Side by side: the first case can only finish while the second runs.
mkdir "$scratch/together"
printf 'for i in $(seq 40); do [[ -e "$PLAY_DIR/../b-ran" ]] && exit 0; sleep 0.05; done\nexit 1\n' \
  >"$scratch/together/a.test.sh"
printf 'touch "$PLAY_DIR/../b-ran"\n' >"$scratch/together/b.test.sh"
cp "$scratch/cases/fails.test.sh" "$scratch/together/c.test.sh"
PLAY_JOBS=3 run_cases "$scratch/together"
rm -f "$scratch/b-ran"
expect "PLAY_JOBS runs cases side by side" says '^PASS a '
expect "side by side every case is counted" closes_with "2 passed, 1 failed"
expect "side by side a failure keeps its output" kept_output c 'the reason it failed'
run_cases "$scratch/together" a
expect "the first case needs the second (alone it fails)" says '^FAIL a '

rm "$scratch/bin"
run_cases "$scratch/cases" env2
expect "a missing binary is named" says 'no executable prankpose'
expect "a missing binary fails the picked cases" closes_with "0 passed, 1 failed"
expect "a missing binary fails the run" failed_run

echo "play runner cases: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
