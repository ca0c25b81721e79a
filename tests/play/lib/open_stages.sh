# Sourced by play cases that need quick wins: an assets folder of links to the shipped assets
# plus stages without targets (so each prank press counts as cleared), and a copy of the main
# scene that plays them.
#
#   open_stages SCENE NAME... [-- COMPLETE_SCREEN_JSON]
#
# writes $PLAY_TMP/assets/open_stages/NAME.json for each NAME and SCENE (the main scene with
# those stages, in order); the optional JSON object after "--" is merged into the complete
# screen's settings (e.g. '{"houseAdEvery": 1}'). Sets `assets` to the folder.
open_stages() {
  local scene="$1" name complete='{}'
  shift
  assets="$PLAY_TMP/assets"
  mkdir -p "$assets/open_stages"
  local entry
  for entry in "$PRANKPOSE_ASSETS"/*; do ln -sfn "$entry" "$assets/$(basename "$entry")"; done
  local names=()
  while [[ $# -gt 0 ]]; do
    if [[ "$1" == "--" ]]; then complete="$2"; break; fi
    names+=("$1")
    shift
  done
  for name in "${names[@]}"; do
    printf '{"object": {"name": "Open%s", "components": [{"type": "StageManager"}], "children": [
      {"name": "Prank", "tag": "Ani", "components": [{"type": "PlaceholderPrank", "decisionDelay": 0.5}]}]}}\n' \
      "$name" > "$assets/open_stages/$name.json"
  done
  python3 - "$PRANKPOSE_ASSETS/scenes/main.json" "$scene" "$complete" "${names[@]}" <<'PY'
import json, sys
source, out, complete, names = sys.argv[1], sys.argv[2], json.loads(sys.argv[3]), sys.argv[4:]
scene = json.load(open(source))
def walk(o):
    for c in o.get("components", []):
        if c["type"] == "MainScene":
            c["stages"] = ["open_stages/%s.json" % n for n in names]
        if c["type"] == "CompleteScreen":
            c.update(complete)
    for child in o.get("children", []):
        walk(child)
for o in scene["objects"]:
    walk(o)
json.dump(scene, open(out, "w"))
PY
}
