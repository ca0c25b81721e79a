# Wins on a two-stage list whose stages have no targets (so the prank press counts as cleared):
# each win stores the advanced, wrapped index and the raised running number before the complete
# screen shows; a second run with the same data folder resumes there; a kill -9 after a win keeps
# what the trace showed as stored.
set -eu
# shellcheck source=lib/open_stages.sh
source "$PLAY_DIR/lib/open_stages.sh"
open_stages scene.json a b
# Two rounds: start, prank, next.
cat > wins.json <<'JSON'
{"events": [
  {"frame": 130, "event": "tap", "target": "button:start"},
  {"frame": 145, "event": "tap", "target": "button:prank"},
  {"frame": 325, "event": "tap", "target": "button:next"},
  {"frame": 335, "event": "tap", "target": "button:start"},
  {"frame": 350, "event": "tap", "target": "button:prank"},
  {"frame": 525, "event": "tap", "target": "button:next"}
]}
JSON
run() { "$PRANKPOSE_BIN" --headless --assets "$assets" --scene scene.json --data-dir "$PLAY_TMP/data" "$@"; }
run --frames 545 --input wins.json --trace wins.jsonl
run --frames 5 --trace resume.jsonl
python3 - wins.jsonl resume.jsonl <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
ev = lambda name, src=lines: [l for l in src if l["event"] == name]
assert [p["clear"] for p in ev("prank_started")] == [True, True], ev("prank_started")
wins = [(l["index"], l["total"]) for l in ev("win")]
assert wins == [(1, 2), (0, 3)], "the second win wraps to stage 0 while the total rises: %s" % wins
# The stage flow's keys; the framework stores its own start-up keys beside them.
stage_sets = [l for l in ev("pref_set") if l["key"] in ("StageNum", "StageTotalNum")]
sets = [(l["key"], l["value"]) for l in stage_sets]
assert sets == [("StageNum", 1), ("StageTotalNum", 2), ("StageNum", 0), ("StageTotalNum", 3)], sets
for win in ev("win"):
    after = lines[lines.index(win):]
    complete = next(l for l in after if l["event"] == "screen" and l["name"] == "CompleteScreen" and l["shown"])
    assert complete["frame"] == win["frame"], "the complete screen shows in the frame of the win"
before = [l for l in lines if l in stage_sets or (l["event"] == "screen" and l["name"] == "CompleteScreen")]
assert before[0]["event"] == "pref_set" and before[2]["event"] == "screen", "progress is stored before the complete screen"
loaded = [(l["index"], l["total"], l["template"]) for l in ev("stage_loaded")]
assert loaded == [(0, 1, "open_stages/a.json"), (1, 2, "open_stages/b.json"), (0, 3, "open_stages/a.json")], loaded
resume = [json.loads(l) for l in open(sys.argv[2])]
assert [(l["index"], l["total"]) for l in ev("stage_loaded", resume)] == [(0, 3)], "a new run resumes the stored stage"
print("win loop ok")
PY
# kill -9 well after a win: the stored progress survives.
cat > one_win.json <<'JSON'
{"events": [
  {"frame": 130, "event": "tap", "target": "button:start"},
  {"frame": 145, "event": "tap", "target": "button:prank"},
  {"frame": 325, "event": "tap", "target": "button:next"}
]}
JSON
# No frame limit: the run only ends by the kill, so the kill lands while the game is running.
"$PRANKPOSE_BIN" --headless --assets "$assets" --scene scene.json --data-dir "$PLAY_TMP/data" \
  --input one_win.json --trace killed.jsonl &
pid=$!
# The next stage loads many frames after the win's frame has ended and committed the store; a
# fixed sleep after the win races the commit on a loaded machine.
for _ in $(seq 1 600); do
  grep -q '"event":"stage_loaded","index":1' killed.jsonl 2>/dev/null && break
  sleep 0.05
done
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
if grep -q '"event":"run_end"' killed.jsonl; then echo "the run ended before the kill"; exit 1; fi
grep -q '"event":"win","index":1,"total":4' killed.jsonl
run --frames 5 --trace after_kill.jsonl
grep -q '"event":"stage_loaded","index":1,"total":4' after_kill.jsonl
echo "kill -9 after a win kept the stored progress"
