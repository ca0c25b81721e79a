# Twelve stages of autoplay with the test ad adapter: no interstitial while the first two stages of
# the launch are played, then at most one every three stages; each shows over the next stage,
# which is played on without waiting for it.
set -eu
. "$PLAY_DIR/fixtures/ad_assets.sh"
ad_stages 1 12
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
assert shown_after[0] >= 2, f"an interstitial within the first two stages: {shown_after}"
gaps = [b - a for a, b in zip(shown_after, shown_after[1:])]
assert all(g >= 3 for g in gaps), f"interstitials closer than three stages: {shown_after}"
assert shown_after == [2, 5, 8, 11], f"expected one after stages 2, 5, 8 and 11: {shown_after}"
closes = [l for l in lines if l["event"] == "ad" and l["phase"] == "close"]
assert len(closes) == len(shown_after), "each interstitial closed"
PY
