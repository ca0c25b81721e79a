#!/usr/bin/env bash
# Renders the endings' pictures of this folder with the game itself, headless: for each prank
# (the chair, the trousers, the gas) a strip of five frames through a won and through a lost
# ending (0.7 s before the decision, at it, then 0.25, 0.7 and 1.7 s after; ending_<prank>_<won|
# lost>.png), and the won ending one second after the decision on a whole 1080x1920 screen
# (chair_pull.png, pants_drop.png, gas_can.png). A stage is won by the built-in player and lost
# by pressing the prank at once; each run starts from a fresh data folder at a fixed clock, and
# the decision's frame comes from a first run's trace, so running it again gives the same
# pictures from the same build.
#
#   docs/screens/make_endings.sh [PRANKPOSE_BIN]    (default build/app/prankpose; ffmpeg joins the strips)
# shellcheck source=prelude.sh
source "$(dirname "${BASH_SOURCE[0]}")/prelude.sh"

# Start, then the prank button with nothing posed.
cat > lose.json <<'JSON'
{"events": [
  {"frame": 125, "event": "tap", "target": "button:start"},
  {"frame": 200, "event": "tap", "target": "button:prank"}
]}
JSON
# Frames after the decision (at 60 frames a second) of the strips' pictures.
offsets=(-42 0 15 42 102)

# run NAME SIZE STAGE won|lost [--screenshot FILE --at-frame N]...: one run of the stage.
run() {
  local name="$1" size="$2" stage="$3" result="$4"
  shift 4
  local drive=(--autoplay)
  [[ "$result" == won ]] || drive=(--input lose.json)
  "$bin" --headless --screen "$size" --now 2027-03-01T10:00:00 --stage "$stage" "${drive[@]}" \
    --data-dir "$(mktemp -d "$work/data.XXXXXX")" "$@" >/dev/null 2>&1
}
# decision NAME SIZE STAGE won|lost: the frame of the stage's prank_decided line, from a traced run.
decision() {
  run "$@" --frames 900 --trace "$1.jsonl"
  python3 - "$1.jsonl" "$4" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
decided = [l for l in lines if l["event"] == "prank_decided"]
assert decided, "%s: no prank was decided in 900 frames" % sys.argv[1]
clear = sys.argv[2] == "won"
assert decided[0]["clear"] == clear, "%s: the prank was decided clear=%s" % (sys.argv[1], decided[0]["clear"])
print(decided[0]["frame"])
PY
}

for entry in chair:1:chair_pull pants:2:pants_drop gas:0:gas_can; do
  IFS=: read -r prank stage file <<<"$entry"
  for result in won lost; do
    name="${prank}_$result"
    at=$(decision "$name" 720x1280 "$stage" "$result")
    shots=() inputs=() filters="" labels=""
    for i in "${!offsets[@]}"; do
      shots+=(--screenshot "${name}_$i.png" --at-frame $((at + offsets[i])))
      inputs+=(-i "${name}_$i.png")
      # The stage's band of the 720x1280 screen, between the stage label and the play screen's line.
      filters+="[$i]crop=720:620:0:300,scale=432:372[v$i];"
      labels+="[v$i]"
    done
    run "$name" 720x1280 "$stage" "$result" --frames $((at + offsets[-1] + 1)) "${shots[@]}"
    ffmpeg -loglevel error -y "${inputs[@]}" -filter_complex "${filters}${labels}hstack=${#offsets[@]}" \
      "$here/ending_$name.png"
  done
  # One second after the decision of the won ending, the whole screen.
  at=$(decision "${prank}_full" 1080x1920 "$stage" won)
  run "${prank}_full" 1080x1920 "$stage" won --frames $((at + 61)) --screenshot "$here/$file.png" --at-frame $((at + 60))
done
echo "endings written to $here"
