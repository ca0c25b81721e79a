# Twelve stages of autoplay with the test ad adapter: no interstitial while the first two stages of
# the launch are played, then at most one every three stages; each shows over the next stage,
# which is played on without waiting for it.
set -eu
assets="$PLAY_TMP/assets"
mkdir -p "$assets/open_stages" "$assets/ads"
for entry in "$PRANKPOSE_ASSETS"/*; do [ "$(basename "$entry")" = ads ] || ln -s "$entry" "$assets/$(basename "$entry")"; done
cp "$PRANKPOSE_ASSETS"/ads/*.json "$assets/ads/"
sed -i 's/"closeAfterFrames": [0-9-]*/"closeAfterFrames": 1/' "$assets/ads/test_ad_adapter.json"
printf '{"object": {"name": "Open", "components": [{"type": "StageManager"}], "children": [
  {"name": "Prank", "tag": "Ani", "components": [{"type": "PlaceholderPrank", "decisionDelay": 0.5}]}]}}\n' \
  > "$assets/open_stages/open.json"
python3 - "$PRANKPOSE_ASSETS/scenes/main.json" scene.json <<'PY'
import json, sys
scene = json.load(open(sys.argv[1]))
for o in scene["objects"]:
    for c in o.get("components", []):
        if c["type"] == "MainScene":
            c["stages"] = ["open_stages/open.json"] * 12
json.dump(scene, open(sys.argv[2], "w"))
PY
"$PRANKPOSE_BIN" --headless --autoplay --ads test --assets "$assets" --scene scene.json --data-dir "$PLAY_TMP/data" \
  --trace run.jsonl
python3 - run.jsonl <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
played, shown_after = 0, []
for l in lines:
    if l["event"] in ("win", "lose"):
        played += 1
    if l["event"] == "ad" and l["kind"] == "interstitial" and l["phase"] == "show":
        shown_after.append(played)
assert played == 12, f"played {played} stages"
assert shown_after, "no interstitial at all"
assert shown_after[0] >= 3, f"an interstitial within the first two stages: {shown_after}"
gaps = [b - a for a, b in zip(shown_after, shown_after[1:])]
assert all(g >= 3 for g in gaps), f"interstitials closer than three stages: {shown_after}"
assert shown_after == [3, 6, 9], f"expected one after stages 3, 6 and 9: {shown_after}"
closes = [l for l in lines if l["event"] == "ad" and l["phase"] == "close"]
assert len(closes) == len(shown_after), "each interstitial closed"
PY
