# The main scene with stages that always lose, and the test ad adapter: after two losses of the same stage the fail screen
# offers to skip the stage for a rewarded ad; the stage is skipped when the ad reports its reward,
# and not when it closes without one. A skipped stage is passed like a won one: the next stage
# carries the next running number (its label would otherwise repeat the skipped stage's).
set -eu
cat > input.json <<'JSON'
{"events": [
  {"frame": 130, "event": "tap", "target": "button:start"},
  {"frame": 145, "event": "tap", "target": "button:prank"},
  {"frame": 325, "event": "tap", "target": "button:next"},
  {"frame": 335, "event": "tap", "target": "button:start"},
  {"frame": 350, "event": "tap", "target": "button:prank"},
  {"frame": 525, "event": "tap", "target": "Canvas/FailScreen/SkipButton"}
]}
JSON
. "$PLAY_DIR/fixtures/ad_assets.sh"
ad_stages 90 3 "" lose
run() { "$PRANKPOSE_BIN" --headless --ads test --assets "$assets" --scene scene.json --frames 700 --input input.json "$@"; }
run --data-dir "$PLAY_TMP/rewarded" --trace rewarded.jsonl
sed -i 's/"rewardEarned": true/"rewardEarned": false/' "$assets/ads/test_ad_adapter.json"
run --data-dir "$PLAY_TMP/unrewarded" --trace unrewarded.jsonl
python3 - rewarded.jsonl unrewarded.jsonl <<'PY'
import json, sys
def load(name):
    return [json.loads(l) for l in open(name)]
for name in sys.argv[1:]:
    lines = load(name)
    assert len([l for l in lines if l["event"] == "lose"]) == 2, name
    assert not [l for l in lines if l["event"] == "input_error"], f"{name}: the skip button was not offered"
    ads = [(l["kind"], l["phase"]) for l in lines if l["event"] == "ad"]
    assert ads[:3] == [("rewarded", "request"), ("rewarded", "show"), ("rewarded", "close")], (name, ads)
rewarded, unrewarded = load(sys.argv[1]), load(sys.argv[2])
loads = [l["index"] for l in rewarded if l["event"] == "stage_loaded"]
assert loads == [0, 0, 1], f"the reward skips to the next stage: {loads}"
assert ("rewarded", "finish") in [(l["kind"], l["phase"]) for l in rewarded if l["event"] == "ad"]
stored = [l["value"] for l in rewarded if l["event"] == "pref_set" and l["key"] == "StageNum"]
assert stored == [1], stored
totals = [l["total"] for l in rewarded if l["event"] == "stage_loaded"]
assert totals == [1, 1, 2], f"the stage after the skip is the next running number: {totals}"
stored = [l["value"] for l in rewarded if l["event"] == "pref_set" and l["key"] == "StageTotalNum"]
assert stored == [2], stored
assert [l["index"] for l in unrewarded if l["event"] == "stage_loaded"] == [0, 0], "no reward, no skip"
assert not [l for l in unrewarded if l["event"] == "pref_set" and l["key"].startswith("Stage")]
assert not [l for l in unrewarded if l["event"] == "ad" and l["phase"] == "finish"]
PY
