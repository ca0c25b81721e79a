# Every shipped stage, played as a person would from what the trace tells: dragging the nearest
# knob not used yet (or the knob the README's stage list names) onto each target's goal (its own place, or the centre of the zone a carried target must
# reach) wins it; touching every target but one, or pressing prank at once, loses it. Where a target
# needs the body knob leaned first or a drag round a prop, the lazy way (straight drags of the nearest
# knobs) loses. After each decision a target is touched and released at most once, and never later
# than 3 s on. Each touch reports how many targets are touched then, a carried target in its zone
# included, so a won stage's last touch reports all of them.
set -eu
stages=$("$PRANKPOSE_BIN" --headless --frames 2 --data-dir "$PLAY_TMP/count" --trace - |
  python3 -c 'import json,sys; print(next(json.loads(l)["stages"] for l in sys.stdin if "run_start" in l))')
for ((k = 0; k < stages; k++)); do
  "$PRANKPOSE_BIN" --headless --frames 3 --stage "$k" --data-dir "$PLAY_TMP/load$k" --trace "load$k.jsonl"
  for how in win all_but_one at_once lazy; do
    python3 - "load$k.jsonl" "$how" > "$how$k.json" <<'PY'
import json, math, sys
loaded = next(json.loads(l) for l in open(sys.argv[1]) if '"stage_loaded"' in l)
how = sys.argv[2]
# Targets whose knob is not the nearest free one, or that need more than a straight drag (README,
# "Stages"): template -> {target: knob, or (way, knob)}; "lean": the body knob (0) is first dragged
# towards the goal, carrying the hands with it; "over": the knob rises over the prop in between,
# crosses above the goal and comes down onto it.
MEANT = {"stages/chair_tip.json": {2: 1}, "stages/pants_yank.json": {1: 3}, "stages/chair_duck.json": {1: 3},
         "stages/pants_three.json": {2: 1}, "stages/chair_four.json": {2: 1}, "stages/pants_four.json": {2: 3, 3: 1},
         "stages/gas_bend.json": {0: ("lean", 2)}, "stages/pants_crate.json": {1: ("over", 4)}}
meant = MEANT.get(loaded["template"], {})
if how == "lazy":
    if not any(isinstance(m, tuple) for m in meant.values()):
        print(json.dumps({"skip": True}))
        sys.exit()
    meant = {}
targets = loaded["targets"]
knobs = {k["index"]: list(k["screen"]) for k in loaded["knobs"]}
# Pixels a world unit at the knobs' depth: the hands' knobs stand 0.66 apart.
scale = math.dist(knobs[1], knobs[2]) / 0.66
if how == "all_but_one":
    targets = targets[:-1]
elif how == "at_once":
    targets = []
# The start screen comes after the 2 s start-up logo.
events = [{"frame": 130, "event": "tap", "target": "button:start"}]
frame = 145
free = list(loaded["knobs"])
def drag_along(points):
    # One press through every point, 15 frames a leg.
    global frame
    events.append({"frame": frame, "event": "down", "x": points[0][0], "y": points[0][1]})
    at = frame
    for a, b in zip(points, points[1:]):
        for step in range(1, 16):
            at += 1
            events.append({"frame": at, "event": "move", "x": a[0] + (b[0] - a[0]) * step / 15,
                           "y": a[1] + (b[1] - a[1]) * step / 15})
    events.append({"frame": at + 1, "event": "up", "x": points[-1][0], "y": points[-1][1]})
    frame = at + 15
def drag(start, end):
    global frame
    events.append({"frame": frame, "event": "drag", "from": {"x": start[0], "y": start[1]},
                   "to": {"x": end[0], "y": end[1]}, "frames": 30})
    frame += 45
for t in targets:
    way, index = "straight", meant.get(t["index"])
    if isinstance(index, tuple):
        way, index = index
    knob = next(k for k in free if k["index"] == index) if index is not None else min(
        free, key=lambda k: (k["screen"][0] - t["screen"][0]) ** 2 + (k["screen"][1] - t["screen"][1]) ** 2)
    free.remove(knob)
    goal = t["goal"]["screen"]
    at = knobs[knob["index"]]
    if way == "lean":
        # The body knob keeps 0.45 from the hips, so it stops on that circle towards the goal; the
        # hands' knobs move with it.
        body = knobs[0]
        hips = (body[0], body[1] - 0.45 * scale)
        d = math.dist(goal, hips)
        stop = [hips[0] + (goal[0] - hips[0]) * 0.45 * scale / d, hips[1] + (goal[1] - hips[1]) * 0.45 * scale / d]
        drag(body, goal)
        for hand in (1, 2):
            knobs[hand] = [knobs[hand][0] + stop[0] - body[0], knobs[hand][1] + stop[1] - body[1]]
        knobs[0] = stop
        drag(knobs[knob["index"]], goal)
    elif way == "over":
        top = max(at[1], goal[1]) + 0.6 * scale
        drag_along([at, [at[0], top], [goal[0], top], goal])
    else:
        drag(at, goal)
events.append({"frame": frame + 10, "event": "tap", "target": "button:prank"})
print(json.dumps({"events": events}))
PY
    if grep -q '"skip"' "$how$k.json"; then continue; fi
    "$PRANKPOSE_BIN" --headless --frames 825 --stage "$k" --data-dir "$PLAY_TMP/$how$k" --input "$how$k.json" \
      --trace "$how$k.jsonl"
    python3 - "$how$k.jsonl" "$how" "$k" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
how, k = sys.argv[2], sys.argv[3]
template = next(l for l in lines if l["event"] == "stage_loaded")["template"]
result = next((l["event"] for l in lines if l["event"] in ("win", "lose")), None)
want = "win" if how == "win" else "lose"
assert result == want, "stage %s (%s) played %s gave %s" % (k, template, how, result)
decided = next(l for l in lines if l["event"] == "prank_decided")
touches = [l for l in lines if l["event"] == "target_touched" and l["frame"] < decided["frame"]]
assert all(1 <= l["count"] <= l["of"] for l in touches), "%s (%s): touch counts %s" % (template, how, touches)
if how == "win":
    assert touches and touches[-1]["count"] == touches[-1]["of"], "%s: won with %s" % (template, touches[-1:])
after = [l for l in lines if l["event"] in ("target_touched", "target_released") and l["frame"] > decided["frame"]]
for event in ("target_touched", "target_released"):
    per = [l["index"] for l in after if l["event"] == event]
    assert len(per) == len(set(per)), "%s (%s): a target seen twice after the decision: %s" % (template, how, after)
late = [l for l in after if l["time"] > decided["time"] + 3.0]
assert not late, "%s (%s): contacts more than 3 s after the decision: %s" % (template, how, late)
print("stage", k, template, how, "->", result)
PY
  done
done
