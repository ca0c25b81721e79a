# desktop only: it unmaps and maps an X window (the browser's page visibility has a case of its own)
# A window taken off the screen holds the game: no frame runs while it is away (game time stands
# still, and the sound with it), and the game goes on where it was once the window is back and
# has the focus. The window's close is asked through the game's quit-request handler, as SIGINT
# is here: the run ends with `quit` as the exit dialog's YES ends it.
set -eu
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing"; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool is missing"; exit 1; }
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
cat > away.sh <<'SH'
start=$EPOCHREALTIME
"$@" --trace away.jsonl --log-level info 2> away.log &
game=$!
sleep 3
window=$(xdotool search --sync --pid "$game" | head -1)
xdotool windowunmap --sync "$window"
hidden=$EPOCHREALTIME
sleep 3
# Without a window manager nobody gives the focus back: the player's click would.
xdotool windowmap --sync "$window"
xdotool windowfocus --sync "$window"
shown=$EPOCHREALTIME
sleep 2
kill -INT "$game"
wait "$game"
echo "$start $hidden $shown $EPOCHREALTIME" > away.wall
SH
xvfb-run -a -s "-screen 0 1280x2200x24" env SDL_VIDEODRIVER=x11 bash away.sh \
  "$PRANKPOSE_BIN" --data-dir "$PLAY_TMP/data"
python3 - <<'PY'
import json
lines = [json.loads(l) for l in open("away.jsonl")]
start, hidden, shown, stop = map(float, open("away.wall").read().split())
away = [l for l in lines if l["event"] == "background"]
assert [l["paused"] for l in away] == [True, False], away
paused, resumed = away
assert (paused["frame"], paused["time"]) == (resumed["frame"], resumed["time"]), \
    "no frame ran and no game time passed while the window was away: %s" % away
end = lines[-1]
assert end["event"] == "run_end" and end["reason"] == "quit" and lines[-2]["event"] == "quit", lines[-2:]
assert end["time"] > resumed["time"] + 1.0, "the game went on once the window was back: %s" % end
played = (stop - start) - (shown - hidden)
assert end["time"] <= played * 1.1, f"game time {end['time']:.2f} s against {played:.2f} s shown"
print(f"away {shown - hidden:.2f} s: paused at frame {paused['frame']}, game time {end['time']:.2f} s of "
      f"{stop - start:.2f} s")
PY
