# A game that teaches itself. On a player's first stage a hand shows the drag from the right knob to
# the goal, from the moment play starts until a target is first touched, and never on a later
# stage. A player who holds knobs for six seconds without touching one more target gets the stage's
# own hint for the first untouched target (the chair-duck kick needs another knob than the nearest),
# until the next touch. Every hint line, and the start screen's title and subtitle, read at a
# contrast of at least 4.5:1 against what is behind them, measured from pictures with and without
# their text.
set -eu
"$PRANKPOSE_BIN" --headless --autoplay --frames 1000 --data-dir "$PLAY_TMP/first" --trace first.jsonl
"$PRANKPOSE_BIN" --headless --autoplay --frames 400 --data-dir "$PLAY_TMP/first" --trace again.jsonl
# The chair-duck stage: the left hand, nearest to the kick target, held against it; then the left
# foot brought onto it.
cat > struggle.json <<'JSON'
{"events": [
  {"frame": 130, "event": "tap", "target": "button:start"},
  {"frame": 150, "event": "down", "target": "knob:1"},
  {"frame": 160, "event": "move", "target": "target:1"},
  {"frame": 560, "event": "up", "target": "target:1"},
  {"frame": 580, "event": "drag", "from": "knob:3", "to": "target:1", "frames": 40}
]}
JSON
"$PRANKPOSE_BIN" --headless --stage 4 --frames 640 --data-dir "$PLAY_TMP/struggle" --input struggle.json \
  --trace struggle.jsonl
python3 - <<'PY'
import json
def load(name):
    lines = [json.loads(l) for l in open(name)]
    assert not [l for l in lines if l["event"] in ("input_error", "log")], [l for l in lines if l["event"] in ("input_error", "log")]
    return lines
def hints(lines):
    return [(l["frame"], l["name"], l["shown"]) for l in lines if l["event"] == "hint"]

first = load("first.jsonl")
started = [l["frame"] for l in first if l["event"] == "game_started"]
touched = [l["frame"] for l in first if l["event"] == "target_touched"]
assert len(started) >= 2, started
assert hints(first) == [(started[0], "hand", True), (touched[0], "hand", False)], (hints(first), started, touched)
assert hints(load("again.jsonl")) == [], "after the first win the hand is gone for good"

struggle = load("struggle.jsonl")
shown = hints(struggle)
touch = [l["frame"] for l in struggle if l["event"] == "target_touched" and l["index"] == 1]
assert touch and touch[0] > 580, touch
# Six seconds (360 frames) of holding from the press at frame 150; hidden at the next touch.
assert [(n, s) for f, n, s in shown] == [("OtherKnob", True), ("", False)], shown
assert 505 <= shown[0][0] <= 515 and shown[1][0] == touch[0], (shown, touch)
print("tutorial and hints ok")
PY
# The lines' contrast: each picture again from a copy of the scene whose line has a see-through
# text, at 540x960.
python3 - "$PRANKPOSE_ASSETS" <<'PY'
import json, os, sys
assets = sys.argv[1]
os.makedirs("blank", exist_ok=True)
for entry in os.listdir(assets):
    if entry != "scenes":
        os.symlink(os.path.join(assets, entry), os.path.join("blank", entry))
os.makedirs("blank/scenes")
for entry in os.listdir(os.path.join(assets, "scenes")):
    if entry != "main.json":
        os.symlink(os.path.join(assets, "scenes", entry), os.path.join("blank/scenes", entry))
scene = json.load(open(os.path.join(assets, "scenes/main.json")))
def walk(o, path):
    path = path + "/" + o["name"]
    if path.endswith(("MainScreen/Hint/Label", "PlayScreen/Hint/Label", "PlayScreen/CoachHint/Label",
                      "MainScreen/Title", "MainScreen/Subtitle")):
        o["components"] = [c for c in o["components"] if c["type"] != "Shadow"]
        for c in o["components"]:
            if c["type"] == "Text":
                c["color"] = "#FFFFFF00"
    for child in o.get("children", []):
        walk(child, path)
for o in scene["objects"]:
    walk(o, "")
json.dump(scene, open("blank/scenes/main.json", "w"))
PY
for assets in "$PRANKPOSE_ASSETS" blank; do
  name=$([ "$assets" = blank ] && echo blank || echo shown)
  "$PRANKPOSE_BIN" --headless --stage 4 --frames 530 --screen 540x960 --assets "$assets" --data-dir "$PLAY_TMP/$name" \
    --input struggle.json --screenshot "$name-start.png" --at-frame 125 --screenshot "$name-play.png" --at-frame 145 \
    --screenshot "$name-hint.png" --at-frame 525
done
PYTHONPATH="$PLAY_DIR/lib" python3 - <<'PY'
from png_regions import read_png, text_contrast
# (picture, what, box): the lines at the bottom of the screen; the title block at the top.
for moment, what, box in (("start", "start line", (0, 0, 540, 200)), ("play", "play line", (0, 0, 540, 200)),
                          ("hint", "hint line", (0, 0, 540, 200)), ("start", "title", (0, 760, 540, 200))):
    ratio, pixels = text_contrast(read_png("shown-%s.png" % moment), read_png("blank-%s.png" % moment), box)
    assert pixels > 150, "%s: no text found where it should be (%d pixels)" % (what, pixels)
    assert ratio >= 4.5, "%s reads at %.2f:1 against what is behind it" % (what, ratio)
    print("%s: %.1f:1" % (what, ratio))
PY
