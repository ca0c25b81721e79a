# A windowed launch without --seed picks a fresh seed, so a player meets other made-up opponents
# each time; --record stores the seed it picked, and the recording replayed headless makes the
# same choices. Headless runs keep the fixed default, and --seed wins over a recording's.
set -eu
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing"; exit 1; }
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
scene="$PRANKPOSE_ASSETS/scenes/world_demo.json"
for name in first second; do
  xvfb-run -a -s "-screen 0 600x1000x24" env SDL_VIDEODRIVER=x11 "$PRANKPOSE_BIN" --scene "$scene" --screen 270x480 \
    --frames 20 --data-dir "$PLAY_TMP/$name" --record "$name.json" --trace "$name.jsonl" 2> "$name.log"
done
run() { "$PRANKPOSE_BIN" --headless --scene "$scene" --frames 20 "$@"; }
run --data-dir "$PLAY_TMP/replay" --input first.json --trace replay.jsonl
run --data-dir "$PLAY_TMP/told" --input first.json --seed 7 --trace told.jsonl
run --data-dir "$PLAY_TMP/plain" --trace plain.jsonl
python3 - <<'PY'
import json
def trace(name):
    return [json.loads(l) for l in open(name + ".jsonl")]
def seed(name):
    return trace(name)[0]["seed"]
def opponents(name):
    return next((l["names"], l["countries"]) for l in trace(name) if l["event"] == "opponents")
first, second = seed("first"), seed("second")
assert first != second, "two windowed launches picked the same seed %d" % first
assert json.load(open("first.json"))["seed"] == first, "the recording stores the seed"
assert seed("replay") == first and opponents("replay") == opponents("first"), "the replay makes the same choices"
assert seed("told") == 7, "--seed wins over the recording's"
assert seed("plain") == 1, "headless without --seed is fixed"
print("windowed seeds", first, second)
PY
