# What the player hears while posing, on the chair stage: a soft tick when a knob is grabbed, a pop
# when a target turns green and a softer one when it is lost, a sad horn with the fail screen; and
# the music, which loops from the end of the start-up logo, stops the moment the settings turn
# sound off and comes back when they turn it on again.
set -eu
cat > pose.json <<'JSON'
{"events": [
  {"frame": 130, "event": "tap", "target": "button:start"},
  {"frame": 155, "event": "drag", "from": "knob:2", "to": "target:0", "frames": 40},
  {"frame": 205, "event": "drag", "from": "knob:4", "to": "target:1", "frames": 40},
  {"frame": 255, "event": "drag", "from": "knob:4", "to": "knob:3", "frames": 20},
  {"frame": 295, "event": "tap", "target": "button:prank"}
]}
JSON
cat > switch.json <<'JSON'
{"events": [
  {"frame": 130, "event": "tap", "target": "button:settings"},
  {"frame": 150, "event": "tap", "target": "PopupCanvas/SettingsScreen/SoundButton"},
  {"frame": 170, "event": "tap", "target": "PopupCanvas/SettingsScreen/SoundButton"},
  {"frame": 190, "event": "tap", "target": "button:close"}
]}
JSON
"$PRANKPOSE_BIN" --headless --stage 1 --frames 560 --data-dir "$PLAY_TMP/pose" --input pose.json --trace pose.jsonl
"$PRANKPOSE_BIN" --headless --frames 200 --data-dir "$PLAY_TMP/switch" --input switch.json --trace switch.jsonl
python3 - <<'PY'
import json
def load(name):
    lines = [json.loads(l) for l in open(name)]
    assert not [l for l in lines if l["event"] == "input_error"], [l for l in lines if l["event"] == "input_error"]
    return lines
def played(lines, name):
    return [l["frame"] for l in lines if l["event"] == "sound" and l["name"] == name and l["action"] == "play"]
def at(lines, event):
    return [l["frame"] for l in lines if l["event"] == event]

pose = load("pose.jsonl")
prank = at(pose, "prank_started")[0]
# A drag presses in its first frame; the press is heard once, however long the knob is held.
assert played(pose, "knob_grab") == [155, 205, 255], played(pose, "knob_grab")
touched = [f for f in at(pose, "target_touched") if f < prank]
released = [f for f in at(pose, "target_released") if f < prank]
assert len(touched) == 2 and len(released) == 1, (touched, released)
assert played(pose, "target_on") == touched, (played(pose, "target_on"), touched)
assert played(pose, "target_off") == released, (played(pose, "target_off"), released)
assert at(pose, "lose") and played(pose, "lose") == at(pose, "lose"), (played(pose, "lose"), at(pose, "lose"))

switch = load("switch.jsonl")
logo_end = next(l["frame"] for l in switch if l["event"] == "screen" and l["name"] == "LogoScreen" and not l["shown"])
music = [(l["frame"], l["action"]) for l in switch if l["event"] == "sound" and l["name"] == "music_loop"]
toggles = [l["frame"] for l in switch if l["event"] == "pref_set" and l["key"] == "SoundState"]
assert music == [(logo_end, "loop"), (toggles[0], "stop"), (toggles[1], "loop")], (music, toggles, logo_end)
print("feedback sounds ok")
PY
