# Every shipped stage, played as a person would from what the trace tells: dragging the nearest
# knob not used yet (or the knob the README's stage list names) onto each target's goal (its own place, or the centre of the zone a carried target must
# reach) wins it; touching every target but one, or pressing prank at once, loses it. After each
# decision a target is touched and released at most once, and never later than 3 s on.
set -eu
stages=$("$PRANKPOSE_BIN" --headless --frames 2 --data-dir "$PLAY_TMP/count" --trace - |
  python3 -c 'import json,sys; print(next(json.loads(l)["stages"] for l in sys.stdin if "run_start" in l))')
for ((k = 0; k < stages; k++)); do
  "$PRANKPOSE_BIN" --headless --frames 3 --stage "$k" --data-dir "$PLAY_TMP/load$k" --trace "load$k.jsonl"
  for how in win all_but_one at_once; do
    python3 - "load$k.jsonl" "$how" > "$how$k.json" <<'PY'
import json, sys
loaded = next(json.loads(l) for l in open(sys.argv[1]) if '"stage_loaded"' in l)
how = sys.argv[2]
# Targets whose knob is not the nearest free one (README, "Stages"): template -> {target: knob}.
MEANT = {"stages/chair_tip.json": {2: 1}, "stages/pants_yank.json": {1: 3}, "stages/chair_duck.json": {1: 3},
         "stages/pants_three.json": {2: 1}, "stages/chair_four.json": {2: 1}, "stages/pants_four.json": {2: 3, 3: 1}}
meant = MEANT.get(loaded["template"], {})
targets = loaded["targets"]
if how == "all_but_one":
    targets = targets[:-1]
elif how == "at_once":
    targets = []
# The start screen comes after the 2 s start-up logo.
events = [{"frame": 130, "event": "tap", "target": "button:start"}]
frame = 145
free = list(loaded["knobs"])
for t in targets:
    if t["index"] in meant:
        knob = loaded["knobs"][meant[t["index"]]]
    else:
        knob = min(free, key=lambda k: (k["screen"][0] - t["screen"][0]) ** 2 + (k["screen"][1] - t["screen"][1]) ** 2)
    free.remove(knob)
    gx, gy = t["goal"]["screen"]
    events.append({"frame": frame, "event": "drag", "from": {"x": knob["screen"][0], "y": knob["screen"][1]},
                   "to": {"x": gx, "y": gy}, "frames": 30})
    frame += 45
events.append({"frame": frame + 10, "event": "tap", "target": "button:prank"})
print(json.dumps({"events": events}))
PY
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
