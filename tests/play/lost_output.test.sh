# Outputs that could not be written fail the run (exit 1, one line naming the output), as a lost
# screenshot does; a stop signal early in start-up still ends the run cleanly.
set -u
scene="$PLAY_DIR/fixtures/camera_scene.json"
fail=0
out="$("$PRANKPOSE_BIN" --headless --frames 3 --scene "$scene" --data-dir "$PLAY_TMP/data" --trace /dev/full 2>&1)"
status=$?
if [[ $status -ne 1 || "$out" != *'--trace "/dev/full": No space left on device'* ]]; then
  echo "FAIL trace to a full device: exit $status: $out"
  fail=1
fi
# A recording that cannot be saved at the end (its name is taken by a folder).
mkdir taken.json
out="$("$PRANKPOSE_BIN" --headless --frames 3 --scene "$scene" --data-dir "$PLAY_TMP/data" --record taken.json 2>&1)"
status=$?
if [[ $status -ne 1 || "$out" != *'--record: taken.json: is a folder, not a file'* ]]; then
  echo "FAIL recording not saved: exit $status: $out"
  fail=1
fi
# A screenshot whose frame the run never reaches (the script quits first) is lost output too.
printf '{"events": [{"frame": 3, "event": "quit"}]}' > quit.json
out="$("$PRANKPOSE_BIN" --headless --frames 50 --scene "$scene" --data-dir "$PLAY_TMP/data" --input quit.json \
  --screenshot late.png --at-frame 20 2>&1)"
status=$?
if [[ $status -ne 1 || "$out" != *'--screenshot "late.png" --at-frame 20: the run ended after 3 frames, before that one'* ||
  -e late.png ]]; then
  echo "FAIL screenshot the run never reached: exit $status: $out"
  fail=1
fi
# SIGTERM during start-up (here while a long input script is read) ends the run cleanly: the
# handlers are set first thing, not after the start-up's work.
python3 -c 'import json; print(json.dumps({"events": [{"frame": 10**6, "event": "tap", "x": i, "y": i} for i in range(200000)]}))' > long.json
"$PRANKPOSE_BIN" --headless --frames 100000 --scene "$scene" --data-dir "$PLAY_TMP/early" --input long.json &
pid=$!
# The data folder is made just before the script is read.
until [[ -d "$PLAY_TMP/early" ]]; do :; done
kill -TERM "$pid"
wait "$pid"
status=$?
if [[ $status -ne 0 ]]; then
  echo "FAIL SIGTERM during start-up: exit $status"
  fail=1
fi
exit $fail
