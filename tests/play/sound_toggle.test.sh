# The sound switch of the settings panel: turned off, it silences the buttons and the next stage's
# prank, it is stored, and a restart keeps it; with sound on the same play is heard.
set -eu
pose='{"frame": 300, "event": "tap", "target": "button:start"},
  {"frame": 325, "event": "drag", "from": "knob:2", "to": "target:0", "frames": 40},
  {"frame": 375, "event": "drag", "from": "knob:4", "to": "target:1", "frames": 40},
  {"frame": 435, "event": "tap", "target": "button:prank"}'
printf '{"events": [%s]}' "$pose" > heard.json
printf '{"events": [
  {"frame": 130, "event": "tap", "target": "button:settings"},
  {"frame": 150, "event": "tap", "target": "PopupCanvas/SettingsScreen/SoundButton"},
  {"frame": 170, "event": "tap", "target": "button:close"}, %s]}' "$pose" > silenced.json
printf '{"events": [{"frame": 130, "event": "tap", "target": "button:start"}]}' > restart.json
run() {  # run DATA INPUT TRACE
  # Stage 1 is the chair pull, won by the two drags of the pose.
  "$PRANKPOSE_BIN" --headless --stage 1 --frames 700 --data-dir "$PLAY_TMP/$1" --input "$2" --trace "$3"
}
run on heard.json heard.jsonl
run off silenced.json silenced.jsonl
"$PRANKPOSE_BIN" --headless --frames 160 --data-dir "$PLAY_TMP/off" --input restart.json --trace restart.jsonl
python3 - <<'PY'
import json
def load(name):
    return [json.loads(l) for l in open(name)]
def sounds(lines, after=0):
    return [l["name"] for l in lines if l["event"] == "sound" and l["action"] != "stop" and l["frame"] >= after]
heard = load("heard.jsonl")
assert [l["event"] for l in heard if l["event"] in ("win", "lose")] == ["win"], "the pose wins the stage"
assert "button" in sounds(heard) and len(set(sounds(heard)) - {"button"}) >= 1, sounds(heard)
silenced = load("silenced.jsonl")
assert [l["event"] for l in silenced if l["event"] in ("win", "lose")] == ["win"]
toggle = next(l for l in silenced if l["event"] == "pref_set" and l["key"] == "SoundState")
assert toggle["value"] == 0 and toggle["frame"] == 151, toggle
assert sounds(silenced, toggle["frame"] + 1) == [], "nothing is heard after the switch: %s" % sounds(silenced)
restart = load("restart.jsonl")
assert sounds(restart) == [], sounds(restart)
assert not [l for l in restart if l["event"] == "pref_set" and l["key"] == "SoundState"], "the switch is kept as stored"
print("sound switch ok")
PY
