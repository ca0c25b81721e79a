# Motion is drawn evenly at any frame rate: physics steps 50 times a second and frames come 60
# times, so a body drawn where its last step left it stood still one frame in six, and with it the
# camera chasing it. In the world demo the camera chases the rolling ball; the goal's flag, drawn
# through that camera, must move in every frame. What is drawn never changes the game: the run's
# trace is the same with and without screenshots.
set -eu
scene="$PRANKPOSE_ASSETS/scenes/world_demo.json"
shots=()
for ((f = 30; f <= 48; f++)); do shots+=(--screenshot "f$f.png" --at-frame "$f"); done
run() { "$PRANKPOSE_BIN" --headless --scene "$scene" --input "$PLAY_DIR/fixtures/world_roll.json" --frames 50 "$@"; }
run --data-dir "$PLAY_TMP/drawn" --trace drawn.jsonl "${shots[@]}"
run --data-dir "$PLAY_TMP/plain" --trace plain.jsonl
cmp drawn.jsonl plain.jsonl || { echo "drawing the run changed its trace"; exit 1; }
python3 - "$PLAY_DIR/lib" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from png_regions import read_png
def flag_height(path):
    # The red disc on the goal's white banner, in the upper third of the picture: its rows
    # weighted by how red each pixel is, so the edge's smoothing counts in fractions of a pixel.
    img = read_png(path, top_rows=640)
    bpp, rows = img["bpp"], img["rows"]
    total = weight = 0.0
    for row in range(len(rows)):
        line = rows[row]
        for x in range(img["w"]):
            r, g, b = line[x * bpp:x * bpp + 3]
            red = r - max(g, b) - 120
            if red > 0:
                total += row * red
                weight += red
    assert weight > 1000, "%s: no flag in sight" % path
    return total / weight
heights = [flag_height("f%d.png" % f) for f in range(30, 49)]
moves = [b - a for a, b in zip(heights, heights[1:])]
still = [30 + i + 1 for i, m in enumerate(moves) if abs(m) < 0.2]
assert not still, "the flag stood still on screen at frames %s (moves %s)" % (still, moves)
print("the flag moved in each of %d frames: %s" % (len(moves), ["%.2f" % m for m in moves]))
PY
