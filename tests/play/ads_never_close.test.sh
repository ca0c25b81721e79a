# A test ad that never reports its close: back takes its placeholder away, the game underneath goes
# on and the next stage is won although the interstitial's close never comes.
set -eu
. "$PLAY_DIR/fixtures/ad_assets.sh"
ad_stages -1 4 0
# Win, next (the interstitial shows and never closes), back, then win the next stage.
cat > input.json <<'JSON'
{"events": [
  {"frame": 130, "event": "tap", "target": "button:start"},
  {"frame": 145, "event": "tap", "target": "button:prank"},
  {"frame": 325, "event": "tap", "target": "button:next"},
  {"frame": 355, "event": "key", "key": "back"},
  {"frame": 365, "event": "tap", "target": "button:start"},
  {"frame": 380, "event": "tap", "target": "button:prank"}
]}
JSON
"$PRANKPOSE_BIN" --headless --ads test --assets "$assets" --scene scene.json --data-dir "$PLAY_TMP/data" \
  --frames 575 --input input.json --trace run.jsonl
python3 - run.jsonl <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
ads = [(l["kind"], l["phase"]) for l in lines if l["event"] == "ad"]
assert ("interstitial", "show") in ads, ads
assert ("interstitial", "close") not in ads, "the adapter never closes"
screens = [(l["frame"], l["shown"]) for l in lines if l["event"] == "screen" and l["name"] == "TestAdScreen"]
assert screens and screens[0][1] and not screens[-1][1], f"placeholder shown then taken away: {screens}"
assert screens[-1][0] >= 355, screens
wins = [l for l in lines if l["event"] == "win"]
assert len(wins) == 2, f"the stage after the ad is won too: {len(wins)} wins"
buzz = [l["frame"] for l in lines if l["event"] == "vibrate" and l["ms"] == 30]
assert all(w["frame"] in buzz for w in wins), f"a short vibration at each win: {buzz}"
assert not [l for l in lines if l["event"] == "input_error"], "every tap found its button"
PY
