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
  output="$(PLAY_CASES="$dir" PLAY_TIMEOUT=2 PRANKPOSE_BIN="$scratch/bin" PLAY_JOBS="${PLAY_JOBS:-1}" \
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

# Side by side, the lines come in the cases' order and the counts hold.
order_kept() { [[ "$(grep -oE '^(PASS|FAIL) [a-z0-9]+' <<<"$output" | cut -d' ' -f2 | tr '\n' ' ')" == "env env2 fails hangs stops " ]]; }
PLAY_JOBS=5 run_cases "$scratch/cases"
expect "cases side by side are counted" closes_with "2 passed, 3 failed"
expect "cases side by side keep their order" order_kept

# A case of one platform alone is skipped on the other, saying why, and counts as neither.
mkdir -p "$scratch/platform"
printf '# desktop only: it moves an X window\nexit 1\n' >"$scratch/platform/xwindow.test.sh"
cp "$scratch/cases/env.test.sh" "$scratch/platform/env.test.sh"
PRANKPOSE_PLAY_PLATFORM=web run_cases "$scratch/platform"
expect "a desktop case is skipped on the web with its reason" says '^SKIP xwindow \(desktop only: it moves an X window\)'
expect "a skipped case counts as neither" closes_with "1 passed, 0 failed"
run_cases "$scratch/platform"
expect "a desktop case runs on the desktop" closes_with "1 passed, 1 failed"
printf '# web only: it kills the browser\nexit 1\n' >"$scratch/platform/browser.test.sh"
run_cases "$scratch/platform"
expect "a web case is skipped on the desktop with its reason" says '^SKIP browser \(web only: it kills the browser\)'
expect "a web case counts as neither on the desktop" closes_with "1 passed, 1 failed"
PRANKPOSE_PLAY_PLATFORM=web run_cases "$scratch/platform"
expect "a web case runs on the web" closes_with "1 passed, 1 failed"

rm "$scratch/bin"
run_cases "$scratch/cases" env2
expect "a missing binary is named" says 'no executable prankpose'
expect "a missing binary fails the picked cases" closes_with "0 passed, 1 failed"
expect "a missing binary fails the run" failed_run

echo "play runner cases: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
