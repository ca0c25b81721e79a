# The game's screens animate without holding up input: a tap on NEXT three frames after a win,
# while the complete screen is still fading in and its card sliding up, loads the next stage;
# every button press asks for a 30 ms vibration. (Where the card is mid-slide is a unit test's
# business: the confetti behind it moves too much for a picture to tell.)
set -eu
assets="$PLAY_TMP/assets"
mkdir -p "$assets/open_stages"
for entry in "$PRANKPOSE_ASSETS"/*; do ln -s "$entry" "$assets/$(basename "$entry")"; done
printf '{"object": {"name": "Open", "components": [{"type": "StageManager"}], "children": [
  {"name": "Prank", "tag": "Ani", "components": [{"type": "PlaceholderPrank", "decisionDelay": 0.5}]}]}}\n' \
  > "$assets/open_stages/a.json"
python3 - "$PRANKPOSE_ASSETS/scenes/main.json" scene.json <<'PY'
import json, sys
scene = json.load(open(sys.argv[1]))
for o in scene["objects"]:
    for c in o.get("components", []):
        if c["type"] == "MainScene":
            c["stages"] = ["open_stages/a.json"]
json.dump(scene, open(sys.argv[2], "w"))
PY
run() { "$PRANKPOSE_BIN" --headless --assets "$assets" --scene scene.json --screen 360x640 "$@"; }
printf '{"events": [{"frame": 130, "event": "tap", "target": "button:start"},
  {"frame": 145, "event": "tap", "target": "button:prank"}]}' > win.json
run --frames 400 --data-dir "$PLAY_TMP/first" --input win.json --trace first.jsonl
win=$(python3 -c 'import json,sys; print(next(json.loads(l)["frame"] for l in open(sys.argv[1]) if json.loads(l)["event"] == "win"))' first.jsonl)
python3 - "$win" > tap.json <<'PY'
import json, sys
win = int(sys.argv[1])
print(json.dumps({"events": [
    {"frame": 130, "event": "tap", "target": "button:start"},
    {"frame": 145, "event": "tap", "target": "button:prank"},
    {"frame": win + 3, "event": "tap", "target": "button:next"}]}))
PY
run --frames $((win + 40)) --data-dir "$PLAY_TMP/second" --input tap.json --trace second.jsonl
python3 - "$win" second.jsonl <<'PY'
import json, sys
win = int(sys.argv[1])
lines = [json.loads(l) for l in open(sys.argv[2])]
ev = lambda name: [l for l in lines if l["event"] == name]
assert not ev("input_error"), ev("input_error")
hidden = [l["frame"] for l in ev("screen") if l["name"] == "CompleteScreen" and not l["shown"]]
assert hidden and hidden[0] <= win + 5, "the tap during the slide-in took the complete screen away: %s" % hidden
loads = [l["frame"] for l in ev("stage_loaded")]
assert len(loads) == 2 and loads[1] > win, "and loaded the next stage: %s" % loads
buzzes = {l["frame"] for l in ev("vibrate") if l["ms"] == 30}
assert {130, 145, win + 3} <= buzzes, "a 30 ms buzz with each press: %s" % ev("vibrate")
print("screen animations ok")
PY
