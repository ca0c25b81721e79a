# Bad command lines, input scripts, scenes and device profiles: one clear line naming the place, exit 2.
set -u
scene="$PLAY_DIR/fixtures/camera_scene.json"
fail=0
expect_2() {  # expect_2 DESCRIPTION NEEDLE ARGS...
  local what="$1" needle="$2"
  shift 2
  local out status
  out="$("$PRANKPOSE_BIN" --headless --frames 2 --data-dir "$PLAY_TMP/data" "$@" 2>&1 >/dev/null)"
  status=$?
  if [[ $status -ne 2 ]]; then echo "FAIL $what: exit $status, wanted 2"; fail=1; return; fi
  if [[ $(printf '%s\n' "$out" | wc -l) -ne 1 ]]; then echo "FAIL $what: wanted one line, got: $out"; fail=1; return; fi
  if [[ "$out" != *"$needle"* ]]; then echo "FAIL $what: '$out' lacks '$needle'"; fail=1; return; fi
  if [[ "$out" == *$'\e'* ]]; then echo "FAIL $what: an escape character reached the terminal: $out"; fail=1; return; fi
  echo "ok   $what: $out"
}
printf '{"events": [{"frame": 1, "event": "tap", "x": "left"}]}' > bad_input.json
printf '{"events": [' > broken_input.json
printf '{"screen": {"dpi": -3}}' > bad_profile.json
expect_2 "unknown flag" "--nonsense" --nonsense
expect_2 "bad frame count" "--frames" --frames minus
expect_2 "bad screen size" "--screen" --screen 10by20
expect_2 "screenshot without frame" "--at-frame" --scene "$scene" --screenshot a.png
expect_2 "missing input script" "nothing_here.json" --scene "$scene" --input nothing_here.json
expect_2 "input script field" "bad_input.json" --scene "$scene" --input bad_input.json
expect_2 "broken input script" "broken_input.json" --scene "$scene" --input broken_input.json
expect_2 "broken scene" "broken_scene.json: /objects/0/components/0/fieldOfView: expected a number" \
  --scene "$PLAY_DIR/fixtures/broken_scene.json"
expect_2 "missing scene" "no_scene.json" --scene no_scene.json
expect_2 "bad device profile" "bad_profile.json" --scene "$scene" --device-profile bad_profile.json
expect_2 "bad clock start" "--now" --scene "$scene" --now yesterday
expect_2 "unknown quality" "--quality" --scene "$scene" --quality medium
expect_2 "unknown consent answer" "--consent" --scene "$scene" --consent maybe
printf '{"events": [], "options": {"consent": "perhaps"}}' > bad_consent.json
expect_2 "recorded consent answer" "bad_consent.json: options.consent \"perhaps\"" --scene "$scene" --input bad_consent.json
printf '{"events": [], "deltas": [0.016, -1]}' > bad_deltas.json
expect_2 "negative recorded delta" "bad_deltas.json: deltas[1]" --scene "$scene" --input bad_deltas.json
# Hostile input: numbers that wrap or overflow, folders and devices where a file belongs.
printf '{"objects": [{"position": [1e400, 0, 0]}]}' > huge_number.json
expect_2 "screen size beyond int" "--screen \"4294967396x1920\"" --screen 4294967396x1920
expect_2 "number beyond double range" "huge_number.json: not valid JSON at line 1, column 28: number overflow" \
  --scene huge_number.json
expect_2 "input script is a folder" ".: is a folder, not a file" --scene "$scene" --input .
expect_2 "input script is a device" "/dev/zero: is not a regular file" --scene "$scene" --input /dev/zero
expect_2 "scene is a device" "/dev/zero: is not a regular file" --scene /dev/zero
expect_2 "record into a missing folder" "--record \"nowhere/run.json\": the folder does not exist" \
  --scene "$scene" --record nowhere/run.json
# A profile's screen is bounded as --screen is, before anything is allocated for it.
printf '{"screen": {"width": 2147483647, "height": 2147483647}}' > huge_screen.json
expect_2 "device profile screen beyond any target" \
  "huge_screen.json: field 'screen.width': expected a whole number of pixels 16..16384" \
  --scene "$scene" --device-profile huge_screen.json --screenshot big.png --at-frame 1
# Seven small templates, each with 16 children made from the next (16^6 objects if built): the
# load stops at its cap, in a blink, and names the chain.
mkdir fan
python3 - <<'PY'
import json
for level in range(7):
    children = [{"template": "t%d.json" % (level + 1)}] * 16 if level < 6 else []
    json.dump({"object": {"name": "L%d" % level, "children": children}}, open("fan/t%d.json" % level, "w"))
json.dump({"objects": [{"template": "t0.json"}]}, open("fan/scene.json", "w"))
PY
expect_2 "templates that fan out" "more than 100000 objects, the most one load may (template chain fan/scene.json -> t0.json -> t1.json -> t2.json)" \
  --assets fan --scene fan/scene.json
# Values that used to slip through: a screenshot the run never reaches, seeds that wrap, clock
# and server texts that carry controls or point at other schemes.
expect_2 "screenshot after the last frame" '--screenshot "late.png" --at-frame 2: the run ends before that frame (--frames 2)' \
  --scene "$scene" --screenshot late.png --at-frame 2
for seed in -1 9007199254740992 18446744073709551616 100000000000000000000 '2^64' 1e3 ' 7' ''; do
  expect_2 "seed '$seed'" "--seed \"$seed\": expected a whole number 0..9007199254740991" --scene "$scene" --seed "$seed"
done
expect_2 "clock start with a newline and ESC" '--now: "2027-03-01\n\x1b[2J" is not a date and time like 2027-03-01T10:00:00' \
  --scene "$scene" --now $'2027-03-01\n\e[2J'
for server in file:///etc/passwd gopher://127.0.0.1/ 'http://' $'http://127.0.0.1/\nHost: x' 'http://a b/' ftp://x/ ' http://x/' ''; do
  expect_2 "server '$server'" "expected an http:// or https:// address with a host" --scene "$scene" --server "$server"
done
exit $fail
