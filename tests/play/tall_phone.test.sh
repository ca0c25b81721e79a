# A 19.5:9 phone's device profile brings its screen and with it the tall-phone layouts: the start
# screen's settings button sits lower there, so a tap where a 16:9 phone has it misses, and a tap
# at the tall layout's place opens the panel.
set -eu
profile="$PLAY_DIR/fixtures/tall_phone.json"
python3 - <<'PY'
import json
def taps(height, button_y):
    # The canvas holds the whole 1080x1920 design: on a phone 1080 wide, one unit a pixel.
    scale = min(1080 / 1080, height / 1920)
    x, y = 1080 - 190 * scale, height - button_y * scale
    return {"events": [{"frame": 130, "event": "tap", "x": x, "y": y}]}
json.dump(taps(1920, 100), open("standard_spot_16x9.json", "w"))
json.dump(taps(2340, 100), open("standard_spot_tall.json", "w"))
json.dump(taps(2340, 230), open("tall_spot_tall.json", "w"))
PY
run() {  # run INPUT TRACE [ARGS...]
  input="$1" trace="$2"
  shift 2
  "$PRANKPOSE_BIN" --headless --frames 140 --data-dir "$PLAY_TMP/data" --input "$input" --trace "$trace" "$@"
}
run standard_spot_16x9.json phone.jsonl
run standard_spot_tall.json tall_miss.jsonl --device-profile "$profile"
run tall_spot_tall.json tall_hit.jsonl --device-profile "$profile" --screenshot tall.png --at-frame 125
"$PRANKPOSE_BIN" --headless --frames 126 --data-dir "$PLAY_TMP/data" --screenshot phone.png --at-frame 125
python3 - <<'PY'
import json
def opened(name):
    lines = [json.loads(l) for l in open(name)]
    return lines[0]["screen"], any(l["event"] == "screen" and l["name"] == "SettingsScreen" and l["shown"] for l in lines)
assert opened("phone.jsonl") == ([1080, 1920], True), opened("phone.jsonl")
assert opened("tall_miss.jsonl") == ([1080, 2340], False), "the tall layout moved the button away"
assert opened("tall_hit.jsonl") == ([1080, 2340], True), opened("tall_hit.jsonl")
assert open("tall.png", "rb").read() != open("phone.png", "rb").read()
print("tall-phone layouts ok")
PY
