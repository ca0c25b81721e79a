# desktop only: it times an SDL window on Xvfb's llvmpipe (the page's real time has a case of its own)
# The window plays on real time: about 8 s of wall clock at 1080x1920 under Xvfb (software GL),
# ended by SIGINT, must show as much game time (within 25 %), however fast the frames come. A
# small window, which software GL draws far faster than 60 frames a second, must be paced to 60.
# The window's recording replays headless on its own frame times, to the same game events.
set -eu
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing"; exit 1; }
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# windowed_run NAME SECONDS GAME_ARGS...: writes NAME.jsonl (the trace) and NAME.wall (seconds).
windowed_run() {
  local name="$1" seconds="$2"
  shift 2
  # Inside xvfb-run, so the signal reaches the game and not the wrapper.
  xvfb-run -a -s "-screen 0 1280x2200x24" env SDL_VIDEODRIVER=x11 bash -c '
    name="$1" seconds="$2"; shift 2
    start=$EPOCHREALTIME
    "$@" --trace "$name.jsonl" --log-level info 2> "$name.log" &
    game=$!
    sleep "$seconds"
    kill -INT "$game"
    wait "$game"
    echo "$start $EPOCHREALTIME" > "$name.wall"' windowed_run "$name" "$seconds" \
    "$PRANKPOSE_BIN" --data-dir "$PLAY_TMP/data" "$@"
}

windowed_run full 8 --record full.json
windowed_run small 3 --screen 216x384

# A window on software GL picks the low quality by itself.
if grep -q "Rendering on .*llvmpipe" full.log; then
  grep -q "| low quality" full.log || { echo "a software-GL window did not draw low quality"; cat full.log; exit 1; }
fi

python3 - <<'PY'
import json
for name, paced in (("full", False), ("small", True)):
    lines = [json.loads(l) for l in open(name + ".jsonl")]
    end = lines[-1]
    assert end["event"] == "run_end" and end["reason"] == "quit", end
    assert lines[-2]["event"] == "quit", "the signal goes through the quit-request handler: %s" % lines[-2]
    start, stop = map(float, open(name + ".wall").read().split())
    wall = stop - start
    game, frames = end["time"], end["frames"]
    print(f"{name}: wall {wall:.2f} s, game {game:.2f} s, {frames} frames, {frames / wall:.1f} frames/s")
    assert abs(game - wall) <= 0.25 * wall, f"{name}: game time {game:.2f} s against {wall:.2f} s of wall clock"
    if paced:
        assert frames / wall <= 66, f"{name}: {frames / wall:.1f} frames a second: not paced to 60"
PY

frames="$(python3 -c 'import json,sys; print(json.loads(open("full.jsonl").readlines()[-1])["frames"])')"
"$PRANKPOSE_BIN" --headless --data-dir "$PLAY_TMP/replay" --input full.json --frames "$frames" --trace replay.jsonl
python3 - <<'PY'
import json
def events(name):
    # The window's sound device and GL bring log lines of their own, and its run ends by a signal,
    # which asks to quit (the replay ends at its frame count); the game's events must agree.
    return [(l["frame"], round(l["time"], 4), l["event"], l.get("name"), l.get("shown"))
            for l in map(json.loads, open(name)) if l["event"] not in ("log", "run_start", "quit")]
window, replay = events("full.jsonl"), events("replay.jsonl")
recorded = json.load(open("full.json"))["deltas"]
assert len(recorded) == window[-1][0], (len(recorded), window[-1])
assert window == replay, f"the replay differs:\n{window}\n{replay}"
print("replay ok:", len(replay), "events, game time", replay[-1][1])
PY
