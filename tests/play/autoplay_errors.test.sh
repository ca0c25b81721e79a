# The built-in player refuses to share the pointer with an input script (one clear line, exit 2),
# a scene without a stage loop fails the run instead of idling, and --frames cuts a pass short.
set -u
fail=0
printf '{"events": [{"frame": 1, "event": "tap", "x": 10, "y": 10}]}' > taps.json
out="$("$PRANKPOSE_BIN" --headless --autoplay --input taps.json --data-dir "$PLAY_TMP/d" 2>&1 >/dev/null)"
status=$?
if [[ $status -ne 2 || $(printf '%s\n' "$out" | wc -l) -ne 1 || "$out" != *"--autoplay and --input"* ]]; then
  echo "FAIL --autoplay with --input: exit $status, '$out'"; fail=1
else
  echo "ok   --autoplay with --input: $out"
fi

"$PRANKPOSE_BIN" --headless --autoplay --scene "$PLAY_DIR/fixtures/camera_scene.json" --data-dir "$PLAY_TMP/d" \
  --trace no_loop.jsonl 2>/dev/null
status=$?
if [[ $status -ne 1 ]] || ! grep -q '"level":"error","message":"autoplay: the scene has no object tagged MainScene' no_loop.jsonl; then
  echo "FAIL a scene without a stage loop: exit $status"; tail -n 3 no_loop.jsonl; fail=1
else
  echo "ok   a scene without a stage loop fails the run"
fi

"$PRANKPOSE_BIN" --headless --autoplay --frames 150 --assets "$PRANKPOSE_ASSETS" --data-dir "$PLAY_TMP/d" \
  --trace short.jsonl
status=$?
if [[ $status -ne 0 ]] || ! grep -q '"event":"run_end","frames":150,"reason":"frames"' short.jsonl \
   || grep -q '"event":"prank_decided"' short.jsonl; then
  echo "FAIL --frames 150 with --autoplay: exit $status"; tail -n 2 short.jsonl; fail=1
else
  echo "ok   --frames ends an autoplay pass early"
fi
exit $fail
