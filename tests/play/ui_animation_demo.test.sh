# The UI animation demo scene, played headless: every kind moves, the one-shot ones settle at
# their end, a paused run (time scale 0 from the PAUSE button) still moves the real-time
# animations while the game-time one holds, and the BACK button's reverser takes the slide-in away.
set -eu
scene="$PRANKPOSE_ASSETS/scenes/demo/ui_animations.json"
printf '{"events": [{"frame": 100, "event": "tap", "target": "Canvas/PauseButton"},
  {"frame": 230, "event": "tap", "target": "Canvas/PauseButton"},
  {"frame": 262, "event": "tap", "target": "Canvas/BackButton"}]}' > input.json
shots=()
for f in 10 30 60 130 160 200 260 345; do shots+=(--screenshot "f$f.png" --at-frame "$f"); done
env -u DISPLAY "$PRANKPOSE_BIN" --headless --frames 350 --scene "$scene" --data-dir "$PLAY_TMP/data" --screen 360x640 \
  --input input.json --trace trace.jsonl "${shots[@]}"
if grep -q '"event":"log"' trace.jsonl; then
  echo "the demo scene logged warnings:"; grep '"event":"log"' trace.jsonl; exit 1
fi
if grep -q '"event":"input_error"' trace.jsonl; then
  echo "the pause tap missed:"; grep '"event":"input_error"' trace.jsonl; exit 1
fi
PYTHONPATH="$PLAY_DIR/lib" python3 - <<'PY'
from png_regions import read_png, difference
img = {f: read_png(f"f{f}.png") for f in (10, 30, 60, 130, 160, 200, 260, 345)}
# Boxes at 360x640: the canvas is 1080x1920 scaled by 1/3 about the screen centre (180, 320).
def box(cx, cy, w, h):
    x, y = round(180 + cx / 3 - w / 2), round(320 + cy / 3 - h / 2)
    return (x, y, w, h)
# The scale boxes stay inside the space between the rows, which a neighbour at 1.5 times never reaches.
rotate = box(260, 250, 40, 40)
scale_real = box(260, 100, 44, 44)
scale_game = box(260, -50, 44, 44)
counter = box(260, -350, 120, 30)
slide_in = box(0, -690, 280, 46)
checks = [
    ("the game-time scale moves while the game runs", difference(img[30], img[60], scale_game) > 2),
    ("the game-time scale holds while paused", difference(img[130], img[160], scale_game) == 0),
    ("the real-time scale moves while paused", difference(img[130], img[160], scale_real) > 2),
    ("the spin goes on while paused", difference(img[130], img[160], rotate) > 2),
    ("the counter counts mid-animation", difference(img[60], img[130], counter) > 1),
    ("the counter ends and stays", difference(img[200], img[260], counter) == 0),
    ("the slide-in is not there during its delay", difference(img[10], img[200], slide_in) > 5),
    ("the slide-in ends and stays", difference(img[200], img[260], slide_in) == 0),
    ("BACK plays it in reverse, out of sight", difference(img[10], img[345], slide_in) < 1),
]
failed = [name for name, ok in checks if not ok]
print("differences:", [round(difference(img[a], img[b], r), 2) for a, b, r in ((30, 60, scale_game), (130, 160, scale_real), (130, 160, rotate))])
for name, ok in checks:
    print(("ok   " if ok else "FAIL ") + name)
assert not failed, failed
PY
