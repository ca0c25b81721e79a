# Real stages through the real binary: knobs dragged onto the targets win the chair stage (the
# second) and store
# progress; touching a target and leaving it again before the press loses and stores nothing.
set -eu
run() {  # run NAME SCRIPT FRAMES
  printf '%s' "$2" > "$1.json"
  "$PRANKPOSE_BIN" --headless --stage 1 --frames "$3" --data-dir "$PLAY_TMP/$1" --input "$1.json" --trace "$1.jsonl"
}
run win '{"events": [
  {"frame": 5, "event": "tap", "target": "button:start"},
  {"frame": 30, "event": "drag", "from": "knob:2", "to": "target:0", "frames": 40},
  {"frame": 80, "event": "drag", "from": "knob:4", "to": "target:1", "frames": 40},
  {"frame": 140, "event": "tap", "target": "button:prank"}]}' 400
run leave '{"events": [
  {"frame": 5, "event": "tap", "target": "button:start"},
  {"frame": 30, "event": "drag", "from": "knob:2", "to": "target:0", "frames": 40},
  {"frame": 80, "event": "drag", "from": "knob:4", "to": "target:1", "frames": 40},
  {"frame": 130, "event": "drag", "from": "knob:4", "to": "knob:3", "frames": 20},
  {"frame": 170, "event": "tap", "target": "button:prank"}]}' 430
python3 - <<'PY'
import json
def events(name):
    return [json.loads(l) for l in open(name + ".jsonl")]
win = events("win")
names = [e["event"] for e in win]
loaded = next(e for e in win if e["event"] == "stage_loaded")
assert loaded["template"] == "stages/chair_pull.json" and len(loaded["knobs"]) == 5, loaded
touched = [e for e in win if e["event"] == "target_touched" and e["frame"] < 140]
assert {e["index"] for e in touched} == {0, 1}, touched
assert next(e for e in win if e["event"] == "prank_started")["clear"] is True
assert next(e for e in win if e["event"] == "prank_decided")["clear"] is True
result = next(e for e in win if e["event"] in ("win", "lose"))
assert result["event"] == "win" and result == {**result, "index": 2, "total": 2}, result
sets = {e["key"]: e["value"] for e in win if e["event"] == "pref_set"}
assert sets == {"StageNum": 2, "StageTotalNum": 2}, sets
leave = events("leave")
assert next(e for e in leave if e["event"] == "prank_started")["clear"] is False
assert next(e for e in leave if e["event"] in ("win", "lose"))["event"] == "lose"
assert not [e for e in leave if e["event"] == "pref_set" and e["frame"] > 0], "a loss stores nothing"
print("won by posing, lost by leaving a target")
PY
