# The win's confetti covers the whole screen: it rains from the top edge and two poppers throw
# more up from the lower corners, drawn over the scene, so nothing hides it (the floor once cut
# it off along a straight line low on the screen). The first stage is won by dragging the right
# hand's knob onto the goal, as goal_drags does; in the second after the scene has come to rest
# (1 s after the win), confetti moves in the top, middle and bottom bands beside the card.
set -eu
"$PRANKPOSE_BIN" --headless --frames 3 --screen 540x960 --data-dir "$PLAY_TMP/load" --trace load.jsonl
python3 - load.jsonl > win.json <<'PY'
import json, sys
loaded = next(json.loads(l) for l in open(sys.argv[1]) if '"stage_loaded"' in l)
knob = next(k["screen"] for k in loaded["knobs"] if k["index"] == 2)
goal = loaded["targets"][0]["goal"]["screen"]
print(json.dumps({"events": [
    {"frame": 130, "event": "tap", "target": "button:start"},
    {"frame": 145, "event": "drag", "from": {"x": knob[0], "y": knob[1]}, "to": {"x": goal[0], "y": goal[1]}, "frames": 30},
    {"frame": 195, "event": "tap", "target": "button:prank"}]}))
PY
"$PRANKPOSE_BIN" --headless --frames 560 --screen 540x960 --data-dir "$PLAY_TMP/win" --input win.json --trace win.jsonl
win=$(python3 -c 'import json,sys; print(next(json.loads(l)["frame"] for l in open(sys.argv[1]) if json.loads(l)["event"] == "win"))' win.jsonl)
shots=()
for after in 60 75 90; do shots+=(--screenshot "after$after.png" --at-frame $((win + after))); done
"$PRANKPOSE_BIN" --headless --frames $((win + 92)) --data-dir "$PLAY_TMP/shots" --input win.json --screen 540x960 "${shots[@]}"
python3 - "$PLAY_DIR/lib" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from png_regions import read_png
def moving(a, b, band):
    # Pixels of the outer fifths (the card sits in the middle) that change from one picture to
    # the next; the stage has come to rest, so what moves is confetti.
    bpp, w, h = a["bpp"], a["w"], a["h"]
    cols = [x for x in range(w) if x < w // 5 or x >= w - w // 5]
    found = 0
    for row in range(int(h * band[0]), int(h * band[1])):
        la, lb = a["rows"][row], b["rows"][row]
        found += sum(1 for x in cols if sum(abs(la[x * bpp + i] - lb[x * bpp + i]) for i in range(3)) > 60)
    return found
bands = {"top": (0.05, 0.35), "middle": (0.35, 0.65), "bottom": (0.65, 0.95)}  # rows from the top
shots = [read_png("after%d.png" % after) for after in (60, 75, 90)]
for name, band in bands.items():
    counts = [moving(a, b, band) for a, b in zip(shots, shots[1:])]
    assert min(counts) > 40, "no confetti moving in the %s band: %s" % (name, counts)
    print(name, counts)
PY
