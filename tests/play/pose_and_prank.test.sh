# Real stages through the real binary: knobs dragged onto the targets win the chair stage (the
# second) and store
# progress; touching a target and leaving it again before the press loses and stores nothing.
set -eu
run() {  # run NAME SCRIPT FRAMES
  printf '%s' "$2" > "$1.json"
  "$PRANKPOSE_BIN" --headless --stage 1 --frames "$3" --data-dir "$PLAY_TMP/$1" --input "$1.json" --trace "$1.jsonl"
}
run win '{"events": [
  {"frame": 130, "event": "tap", "target": "button:start"},
  {"frame": 155, "event": "drag", "from": "knob:2", "to": "target:0", "frames": 40},
  {"frame": 205, "event": "drag", "from": "knob:4", "to": "target:1", "frames": 40},
  {"frame": 265, "event": "tap", "target": "button:prank"}]}' 525
run leave '{"events": [
  {"frame": 130, "event": "tap", "target": "button:start"},
  {"frame": 155, "event": "drag", "from": "knob:2", "to": "target:0", "frames": 40},
  {"frame": 205, "event": "drag", "from": "knob:4", "to": "target:1", "frames": 40},
  {"frame": 255, "event": "drag", "from": "knob:4", "to": "knob:3", "frames": 20},
  {"frame": 295, "event": "tap", "target": "button:prank"}]}' 555
python3 - <<'PY'
import json
def events(name):
    return [json.loads(l) for l in open(name + ".jsonl")]
win = events("win")
names = [e["event"] for e in win]
loaded = next(e for e in win if e["event"] == "stage_loaded")
assert loaded["template"] == "stages/chair_pull.json" and len(loaded["knobs"]) == 5, loaded
touched = [e for e in win if e["event"] == "target_touched" and e["frame"] < 265]
assert {e["index"] for e in touched} == {0, 1}, touched
# A short buzz as each target turns green and at the win (the sound switch is on).
buzz = [e["frame"] for e in win if e["event"] == "vibrate" and e["ms"] == 30]
assert set(e["frame"] for e in touched) <= set(buzz), (touched, buzz)
assert next(e for e in win if e["event"] == "win")["frame"] in buzz, buzz
assert next(e for e in win if e["event"] == "prank_started")["clear"] is True
assert next(e for e in win if e["event"] == "prank_decided")["clear"] is True
result = next(e for e in win if e["event"] in ("win", "lose"))
assert result["event"] == "win" and result == {**result, "index": 2, "total": 2}, result
# The stage flow's keys; the framework stores its own start-up keys beside them.
stage_set = lambda e: e["event"] == "pref_set" and e["key"] in ("StageNum", "StageTotalNum")
sets = {e["key"]: e["value"] for e in win if stage_set(e)}
assert sets == {"StageNum": 2, "StageTotalNum": 2}, sets
leave = events("leave")
assert next(e for e in leave if e["event"] == "prank_started")["clear"] is False
assert next(e for e in leave if e["event"] in ("win", "lose"))["event"] == "lose"
assert not [e for e in leave if stage_set(e) and e["frame"] > 0], "a loss stores nothing (--stage stores before the first frame)"
print("won by posing, lost by leaving a target")
PY
