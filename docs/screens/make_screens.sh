#!/usr/bin/env bash
# Renders the screens' pictures of this folder with the game itself, headless: the start, play,
# complete and fail screens, the settings and social panels, the exit and rate dialogs, the tall
# phone's start screen, the start screen and settings panel in each language
# (languages_<code>.png), and for every screen class one sheet of all of them side by side
# (screen_classes_<class>.png). Every picture comes from a run of the real binary with a scripted
# input (or the built-in player) and a fresh data folder, so running it again gives the same
# pictures from the same build.
#
#   docs/screens/make_screens.sh [PRANKPOSE_BIN]    (default build/app/prankpose; ffmpeg joins the sheets)
# shellcheck source=prelude.sh
source "$(dirname "${BASH_SOURCE[0]}")/prelude.sh"

# The settings, social and exit panels, then a lost stage (twice, so the skip offer shows).
cat > panels.json <<'JSON'
{"events": [
  {"frame": 130, "event": "tap", "target": "button:settings"},
  {"frame": 160, "event": "tap", "target": "PopupCanvas/SettingsScreen/SocialButton"},
  {"frame": 190, "event": "tap", "target": "button:close"},
  {"frame": 210, "event": "key", "key": "back"},
  {"frame": 240, "event": "tap", "target": "button:no"},
  {"frame": 250, "event": "tap", "target": "button:start"},
  {"frame": 300, "event": "tap", "target": "button:prank"},
  {"frame": 600, "event": "tap", "target": "button:next"},
  {"frame": 610, "event": "tap", "target": "button:start"},
  {"frame": 625, "event": "tap", "target": "button:prank"}
]}
JSON
# shoot SIZE NAME FRAME... : one panels run with a picture at each frame, named NAME_<frame>.png
shoot() {
  local size="$1" name="$2" args=()
  shift 2
  for frame in "$@"; do args+=(--screenshot "${name}_$frame.png" --at-frame "$frame"); done
  "$bin" --headless --screen "$size" --frames 960 --data-dir "data_$name" --input panels.json "${args[@]}" >/dev/null 2>&1
}
# won SIZE NAME: three stages won by the built-in player; pictures of the third win's card and of
# the rating it asks for (1.5 s after the card shows), found from a first run's trace.
won() {
  local size="$1" name="$2"
  "$bin" --headless --screen "$size" --autoplay --frames 2600 --data-dir "trace_$name" --trace "$name.jsonl" >/dev/null 2>&1
  local win rate
  win=$(python3 -c 'import json,sys; print([json.loads(l)["frame"] for l in open(sys.argv[1]) if json.loads(l)["event"] == "win"][2])' "$name.jsonl")
  rate=$((win + 95))
  "$bin" --headless --screen "$size" --autoplay --frames $((rate + 1)) --data-dir "won_$name" \
    --screenshot "${name}_complete.png" --at-frame $((win + 60)) --screenshot "${name}_rate.png" --at-frame "$rate" \
    >/dev/null 2>&1
}
classes=(phone_16x9:1080x1920 phone_19x9:1080x2340 phone_20x9:1440x3200 tablet_4x3:1536x2048 tablet_1x1:1600x1600
  landscape_16x9:1920x1080)
for entry in "${classes[@]}"; do
  name="${entry%%:*}" size="${entry#*:}"
  # start, settings, social, exit, play (with the first stage's hand), fail with the skip offer
  shoot "$size" "$name" 125 155 185 235 290 950
  won "$size" "$name"
  inputs=() filters="" n=0
  for shot in 125 290 complete 950 155 185 235 rate; do
    file="${name}_$shot.png"
    inputs+=(-i "$file")
    filters+="[$n]scale=-2:640[v$n];"
    n=$((n + 1))
  done
  labels=""
  for i in $(seq 0 $((n - 1))); do labels+="[v$i]"; done
  ffmpeg -loglevel error -y "${inputs[@]}" -filter_complex "${filters}${labels}hstack=$n" \
    "$here/screen_classes_$name.png"
done
# The single pictures the README shows, from the 16:9 phone (and the tall phone's start).
cp phone_16x9_125.png "$here/start.png"
cp phone_16x9_290.png "$here/play.png"
cp phone_16x9_complete.png "$here/complete.png"
cp phone_16x9_950.png "$here/fail.png"
cp phone_16x9_155.png "$here/settings.png"
cp phone_16x9_185.png "$here/social.png"
cp phone_16x9_235.png "$here/exit_dialog.png"
cp phone_16x9_rate.png "$here/rate_app.png"
cp phone_19x9_125.png "$here/start_tall.png"
# In each language, from a device whose locale speaks it: the start screen and the settings panel
# side by side (languages_<code>.png).
cat > settings.json <<'JSON'
{"events": [{"frame": 130, "event": "tap", "target": "button:settings"}]}
JSON
for code in en es pt-BR de fr; do
  printf '{"locale": {"language": "%s", "country": "%s"}}' "${code%%-*}" "$( [[ $code == *-* ]] && echo "${code#*-}" || echo XX)" \
    > "locale_$code.json"
  "$bin" --headless --frames 160 --data-dir "data_$code" --device-profile "locale_$code.json" --input settings.json \
    --screenshot "${code}_start.png" --at-frame 125 --screenshot "${code}_settings.png" --at-frame 155 >/dev/null 2>&1
  ffmpeg -loglevel error -y -i "${code}_start.png" -i "${code}_settings.png" \
    -filter_complex "[0]scale=-2:960[a];[1]scale=-2:960[b];[a][b]hstack=2" "$here/languages_$code.png"
done
echo "screens written to $here"
