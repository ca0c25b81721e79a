# web only: it kills the browser itself (the desktop's kill -9 of the game is in stage_loop_win)
# A browser killed mid-run keeps the store whole: the next start resumes from the last win the
# trace showed, or from the one before when the kill came while that win's frame was still being
# written (or the one after, whose line was still on its way out of the browser), never from half
# a frame; and the store takes the wins that follow.
set -eu
# shellcheck source=lib/open_stages.sh
source "$PLAY_DIR/lib/open_stages.sh"
open_stages scene.json a b
# Rounds of start, prank, next: a win every 205 frames (a headless page runs a few thousand
# frames a second, so wins come every few tens of milliseconds), more than a kill waits for.
python3 - > wins.json <<'PY'
import json
events = []
for r in range(400):
    f = 130 + 205 * r
    events += [{"frame": f, "event": "tap", "target": "button:start"},
               {"frame": f + 15, "event": "tap", "target": "button:prank"},
               {"frame": f + 195, "event": "tap", "target": "button:next"}]
print(json.dumps({"events": events}))
PY
run() { "$PRANKPOSE_BIN" --headless --assets "$assets" --scene scene.json --data-dir "$PLAY_TMP/data" "$@"; }

# resumed TRACE: "INDEX TOTAL" of the stage a run started on.
resumed() {
  python3 - "$1" <<'PY'
import json, sys
loaded = [json.loads(l) for l in open(sys.argv[1]) if '"stage_loaded"' in l]
print(loaded[0]["index"], loaded[0]["total"])
PY
}
# last_win TRACE: the running number of the last win the trace holds.
last_win() { grep '"event":"win"' "$1" | tail -n1 | grep -oE '"total":[0-9]+' | cut -d: -f2; }

# kill_after_win WINS PAUSE TRACE: plays until the trace shows win number WINS, waits PAUSE
# seconds, and kills the browser (SIGKILL, its main process: what a crash or the task killer does).
kill_after_win() {
  local wins="$1" pause="$2" trace="$3" status=0
  PRANKPOSE_WEB_BROWSER_PID_FILE="$PLAY_TMP/browser.pid" run --input wins.json --trace "$trace" &
  local driver=$!
  for _ in $(seq 1 1200); do
    [[ "$(grep -c '"event":"win"' "$trace" 2>/dev/null || true)" -ge "$wins" ]] && break
    sleep 0.05
  done
  sleep "$pause"
  kill -9 "$(cat "$PLAY_TMP/browser.pid")"
  wait "$driver" || status=$?
  # The driver reports the lost browser as a failed run, never as a clean end.
  [[ $status -eq 1 ]] || { echo "the driver ended with $status after the kill"; exit 1; }
  if grep -q '"event":"run_end"' "$trace"; then echo "the run ended before the kill"; exit 1; fi
}

# check_resume TRACE RESUME_TRACE: the resumed stage is the last win's or next to it, and its
# index and running number come from one frame (two stages: the index is (total - 1) mod 2).
check_resume() {
  local shown index total
  shown="$(last_win "$1")"
  read -r index total <<<"$(resumed "$2")"
  if [[ $total -lt $((shown - 1)) || $total -gt $((shown + 1)) ]]; then
    echo "after the kill the store resumed at total $total; the trace's last win stored $shown"
    exit 1
  fi
  [[ $index -eq $(((total - 1) % 2)) ]] || { echo "index $index and total $total come from different frames"; exit 1; }
  echo "killed after win $shown: resumed at stage $index, total $total"
}

# At once after a win's line: its frame's transaction may still be under way.
kill_after_win 2 0 first.jsonl
run --frames 5 --trace resume1.jsonl
check_resume first.jsonl resume1.jsonl
# Amid the wins, on a store that already lived through one kill.
kill_after_win 2 0.1 second.jsonl
run --frames 5 --trace resume2.jsonl
check_resume second.jsonl resume2.jsonl
# The store goes on taking wins: one more win is stored and read back.
read -r _ before <<<"$(resumed resume2.jsonl)"
run --frames 345 --input wins.json --trace third.jsonl
[[ "$(last_win third.jsonl)" -eq $((before + 1)) ]]
run --frames 5 --trace resume3.jsonl
read -r _ after <<<"$(resumed resume3.jsonl)"
[[ $after -eq $((before + 1)) ]] || { echo "the win after the kills was not kept ($after, wanted $((before + 1)))"; exit 1; }
echo "the store survived two killed browsers"
