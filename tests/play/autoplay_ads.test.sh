# The built-in player plays through the test ads as a person would and wins every shipped stage:
# it closes each interstitial with its close button (long before the ad would close by itself), an
# ad that never reports its close too, and with the back key an ad whose screen has no close button.
# A tap that did not take (a veil over the start screen for its first 4 s) is made again.
set -eu
# shellcheck source=lib/own_copy.sh
source "$PLAY_DIR/lib/own_copy.sh"
own_copy ads
play() {  # play NAME ASSETS
  "$PRANKPOSE_BIN" --headless --autoplay --ads test --now 2027-03-01T10:00:00 --assets "$2" --data-dir "$PLAY_TMP/$1" \
    --trace "$1.jsonl"
}
play shipped "$PRANKPOSE_ASSETS"
sed -i 's/"closeAfterFrames": [0-9-]*/"closeAfterFrames": -1/' "$assets/ads/test_ad_adapter.json"
play never_closes "$assets"
python3 - "$assets/ads/test_ad_screen.json" <<'PY'
import json, sys
screen = json.load(open(sys.argv[1]))
screen["object"]["children"] = [c for c in screen["object"]["children"] if c["name"] != "CloseButton"]
json.dump(screen, open(sys.argv[1], "w"))
PY
play no_button "$assets"
python3 - "$PRANKPOSE_ASSETS/scenes/main.json" veiled.json <<'PY'
import json, sys
scene = json.load(open(sys.argv[1]))
# An invisible full-screen veil on top that takes every tap until it slides away after 4 s.
scene["objects"].append({"name": "Veil", "layer": "UI", "components": [
    {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920]},
    {"type": "Canvas", "sortingOrder": 50}],
  "children": [{"name": "Cover", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [{"type": "Image", "color": [0, 0, 0, 0], "raycastTarget": True},
                   {"type": "UIMoveAnimation", "animateWhenEnabled": True, "delayTime": 4, "animTime": 0.1,
                    "deltaPos": [5000, 0]}]}]})
json.dump(scene, open(sys.argv[2], "w"))
PY
"$PRANKPOSE_BIN" --headless --autoplay --assets "$PRANKPOSE_ASSETS" --scene veiled.json --data-dir "$PLAY_TMP/veiled" \
  --trace veiled.jsonl
python3 - <<'PY'
import json
lines = [json.loads(l) for l in open("veiled.jsonl")]
started = [l["frame"] for l in lines if l["event"] == "game_started"]
assert started and started[0] >= 240, "the first start came only once the veil was gone: %s" % started[:1]
assert lines[-1]["reason"] == "frames" and "lose" not in [l["event"] for l in lines], lines[-1]
PY
python3 - "$PRANKPOSE_ASSETS/scenes/main.json" <<'PY'
import json, sys
WAIT = 120 * 60  # frames: the ad manager's long wait in real seconds, a headless frame being 1/60 s
stages = next(len(c["stages"]) for o in json.load(open(sys.argv[1]))["objects"]
              for c in o.get("components", []) if c["type"] == "MainScene")
for name in ("shipped", "never_closes", "no_button"):
    lines = [json.loads(l) for l in open(name + ".jsonl")]
    events = [l["event"] for l in lines]
    assert lines[-1]["event"] == "run_end" and lines[-1]["reason"] == "frames", (name, lines[-1])
    assert "lose" not in events, name
    assert events.count("win") == stages, (name, events.count("win"), stages)
    played, shows = 0, []
    for l in lines:
        if l["event"] in ("win", "lose"):
            played += 1
        if l["event"] == "ad" and l["kind"] == "interstitial" and l["phase"] == "show":
            shows.append((played, l["frame"]))
    assert [p for p, _ in shows] == [2, 5, 8, 11], (name, shows)
    screens = [(l["frame"], l["shown"]) for l in lines if l["event"] == "screen" and l["name"] == "TestAdScreen"]
    assert len(screens) == 2 * len(shows), (name, screens)
    for (_, shown_at), (opened, _), (closed, gone) in zip(shows, screens[0::2], screens[1::2]):
        # The adapter would close on its own after 90 frames: the player was quicker.
        assert opened == shown_at and not gone and closed - opened < 60, (name, opened, closed)
    closes = [l for l in lines if l["event"] == "ad" and l["phase"] == "close"]
    assert len(closes) == (0 if name != "shipped" else len(shows)), (name, len(closes))
    # An ad that never reports its close is said once, 120 s after it showed, for each show the run
    # outlasts that long (the run's own length decides how many); nothing else is logged.
    due = [] if name == "shipped" else [at + WAIT for _, at in shows if at + WAIT < lines[-1]["frames"]]
    logged = [l for l in lines if l["event"] in ("input_error", "log")]
    said = [l["frame"] for l in logged if "has not closed the interstitial ad after 120 s" in l.get("message", "")]
    assert len(said) == len(logged) and len(said) == len(due) and all(abs(s - d) <= 1 for s, d in zip(said, due)), \
        (name, "due at", due, "logged", logged)
    print("%s: %d stages won, %d interstitials closed by the player" % (name, stages, len(shows)))
PY
