# web only: it compares the browser build with the desktop binary (PRANKPOSE_DESKTOP_BIN)
# Across the two platforms every scripted stage ends the same: the built-in player's whole pass
# and a scripted pose with a drag short of its target give, stage by stage, the same outcome in
# the browser build as in the desktop binary: which stage, won or lost, and which targets were
# touched when the prank was decided. (Bodies may end bit for bit apart: the two compilers' libm
# and code differ in the last bits; what a player sees decided may not.)
set -eu
desktop="${PRANKPOSE_DESKTOP_BIN:?PRANKPOSE_DESKTOP_BIN names the desktop binary to compare with}"
# Stage 1 posed with one limb on its target and one dragged short of its own, then pranked: lost.
cat > short.json <<'JSON'
{"events": [
  {"frame": 130, "event": "tap", "target": "button:start"},
  {"frame": 155, "event": "drag", "from": "knob:2", "to": "target:0", "frames": 40},
  {"frame": 205, "event": "drag", "from": "knob:4", "to": {"x": 300, "y": 300}, "frames": 40},
  {"frame": 260, "event": "tap", "target": "button:prank"}
]}
JSON
for side in web desktop; do
  bin="$PRANKPOSE_BIN"
  [[ $side == desktop ]] && bin="$desktop"
  "$bin" --headless --autoplay --trace "$side-auto.jsonl" --data-dir "$PLAY_TMP/$side-auto"
  "$bin" --headless --stage 1 --input short.json --frames 500 --trace "$side-short.jsonl" --data-dir "$PLAY_TMP/$side-short"
done
python3 - <<'PY'
import json

def outcomes(name):
    """(stage template, won, targets touched at the decision) for each stage played."""
    out, touched, stage = [], set(), None
    for line in open(name):
        e = json.loads(line)
        if e["event"] == "stage_loaded":
            stage, touched = e["template"], set()
        elif e["event"] == "target_touched":
            touched.add(e["index"])
        elif e["event"] == "target_released":
            touched.discard(e["index"])
        elif e["event"] == "prank_decided":
            out.append([stage, e["clear"], sorted(touched)])
        elif e["event"] in ("win", "lose"):
            out[-1].append(e["event"])
    return out

for run in ("auto", "short"):
    web, desktop = outcomes("web-%s.jsonl" % run), outcomes("desktop-%s.jsonl" % run)
    assert web, "the %s run decided no stage" % run
    assert web == desktop, "%s: the browser build %s, the desktop %s" % (run, web, desktop)
    print("%s: %d stages end alike: %s" % (run, len(web), [(s, r[-1]) for s, *r in web]))
short = outcomes("web-short.jsonl")
assert short[0][1] is False, "the short drag must lose: %s" % short
PY
