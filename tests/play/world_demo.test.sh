# The world toolkit's demo scene: a scripted drag gives the joystick's direction and force in the
# trace and rolls the ball, followed by the camera, into the goal, which scatters; a ball that
# falls off comes back. Opponent names and countries follow --seed, and list names do not repeat
# in the next run with the same data folder (the used names are stored).
set -eu
scene="$PRANKPOSE_ASSETS/scenes/world_demo.json"
run() { "$PRANKPOSE_BIN" --headless --scene "$scene" "$@"; }
run --frames 320 --data-dir "$PLAY_TMP/a" --input "$PLAY_DIR/fixtures/world_roll.json" --trace roll.jsonl --seed 5
run --frames 2 --data-dir "$PLAY_TMP/b" --trace same_seed.jsonl --seed 5
run --frames 2 --data-dir "$PLAY_TMP/c" --trace other_seed.jsonl --seed 6
run --frames 2 --data-dir "$PLAY_TMP/a" --trace next_run.jsonl --seed 5
python3 - roll.jsonl same_seed.jsonl other_seed.jsonl next_run.jsonl <<'PY'
import json, sys
runs = [[json.loads(l) for l in open(name)] for name in sys.argv[1:]]
roll, same, other, nxt = runs
ev = lambda name, lines: [l for l in lines if l["event"] == name]
# Radius 150 on a 1080-pixel-wide screen is 162 pixels: the first drag is past it, the second half of it.
stick = [(l["frame"], l["direction"], l["force"]) for l in ev("joystick", roll)]
assert stick == [
    (0, [0, 0], 0),
    (11, [0.1, 0.995], 1),
    (12, [0, 1], 1),
    (150, [0, 0], 0),
    (301, [1, 0], 0.5),
    (310, [0, 0], 0),
], stick
goal = ev("goal_reached", roll)
assert len(goal) == 1 and 60 < goal[0]["frame"] < 150, goal
resets = ev("ball_reset", roll)
assert len(resets) == 1 and resets[0]["frame"] > goal[0]["frame"], resets
opponents = lambda lines: ev("opponents", lines)[0]
first, twin, stranger, later = (opponents(r) for r in runs)
assert len(first["names"]) == 6 and len(first["countries"]) == 6, first
assert all(0 < len(n) <= 11 for n in first["names"]), first
assert (twin["names"], twin["countries"]) == (first["names"], first["countries"]), (first, twin)
assert stranger["names"] != first["names"], "another seed, other names"
made_up = lambda n: n.startswith("Player") and len(n) == 11
stem = lambda n: n.rstrip("0123456789_")
listed = {stem(n) for n in first["names"] if not made_up(n)}
again = {stem(n) for n in later["names"] if not made_up(n)}
assert listed and not (listed & again), "list names wait for their list to run out: %s %s" % (listed, again)
print("world demo ok")
PY
