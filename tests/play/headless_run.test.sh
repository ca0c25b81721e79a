# A headless run of a small scene: trace framing, frame count, stored stage, and repeatability.
set -eu
scene="$PLAY_DIR/fixtures/camera_scene.json"
"$PRANKPOSE_BIN" --headless --frames 12 --scene "$scene" --data-dir "$PLAY_TMP/data" --stage 3 --trace one.jsonl
"$PRANKPOSE_BIN" --headless --frames 12 --scene "$scene" --data-dir "$PLAY_TMP/data2" --stage 3 --trace two.jsonl
python3 - one.jsonl two.jsonl <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
assert lines[0]["event"] == "run_start", lines[0]
assert lines[0]["screen"] == [1080, 1920] and lines[0]["seed"] == 1, lines[0]
assert lines[-1]["event"] == "run_end" and lines[-1]["frames"] == 12 and lines[-1]["reason"] == "frames", lines[-1]
for l in lines:
    assert isinstance(l["frame"], int) and isinstance(l["time"], (int, float)) and isinstance(l["event"], str), l
sets = [l for l in lines if l["event"] == "pref_set"]
assert sets and sets[0]["key"] == "StageNum" and sets[0]["value"] == 3, sets
assert open(sys.argv[1]).read() == open(sys.argv[2]).read(), "two identical runs give identical traces"
print("trace ok:", len(lines), "lines")
PY
# The desktop's store is a file in the data folder; the browser's lives in the page's IndexedDB.
[[ "$PRANKPOSE_PLAY_PLATFORM" == web ]] || test -f "$PLAY_TMP/data/prefs.sqlite3"
# The largest seed is one seed, written exactly.
"$PRANKPOSE_BIN" --headless --frames 1 --scene "$scene" --data-dir "$PLAY_TMP/data" --seed 9007199254740991 \
  --trace - | head -n 1 | grep -q '"seed":9007199254740991,'
# A quit event in the input script ends the run with reason "input".
printf '{"events": [{"frame": 4, "event": "quit"}]}' > quit.json
"$PRANKPOSE_BIN" --headless --frames 100 --scene "$scene" --data-dir "$PLAY_TMP/data" --input quit.json --trace - \
  | tail -n 1 | grep -q '"reason":"input"'
# A target that does not exist is an input_error and the run goes on.
printf '{"events": [{"frame": 1, "event": "tap", "target": "No/Such/Thing"}]}' > missing.json
"$PRANKPOSE_BIN" --headless --frames 5 --scene "$scene" --data-dir "$PLAY_TMP/data" --input missing.json --trace - \
  > missing.jsonl
grep -q '"event":"input_error"' missing.jsonl
tail -n 1 missing.jsonl | grep -q '"frames":5'
