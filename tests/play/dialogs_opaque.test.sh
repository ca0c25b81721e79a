# Every dialog and panel is opaque over a dimmed blind: the same input played over a plain stage and
# over one with a magenta wall right behind the screens gives the same pixels inside each panel
# (exit, settings, internet caution, social, rating), while the dimmed scene around the panel shows
# the difference. Unlit rating stars show an outline. The stages have no targets, so each prank press wins, and the third win asks for
# the rating.
set -eu
# shellcheck source=lib/open_stages.sh
source "$PLAY_DIR/lib/open_stages.sh"
open_stages plain.json plain
python3 - "$assets" <<'PY'
import json, sys
assets = sys.argv[1]
stage = json.load(open(assets + "/open_stages/plain.json"))
stage["object"]["name"] = "Loud"
stage["object"]["children"].append({"name": "Wall", "position": [0, 1.7, -3], "components": [
    {"type": "MeshFilter", "shape": "Box", "size": [8, 8, 0.1]},
    {"type": "MeshRenderer", "color": "#FF00FF"}]})
json.dump(stage, open(assets + "/open_stages/loud.json", "w"))
scene = json.load(open("plain.json"))
for o in scene["objects"]:
    for c in o.get("components", []):
        if c["type"] == "MainScene":
            c["stages"] = ["open_stages/loud.json"]
json.dump(scene, open("loud.json", "w"))
PY
# Each dialog is pictured 20 frames after it opens (its fade is over); the rating 20 frames after
# it asks, 1.5 s after the third win.
cat > tour.json <<'JSON'
{"events": [
  {"frame": 130, "event": "key", "key": "back"},
  {"frame": 155, "event": "tap", "target": "button:no"},
  {"frame": 160, "event": "tap", "target": "button:settings"},
  {"frame": 185, "event": "network", "reachable": "none"},
  {"frame": 190, "event": "tap", "target": "PopupCanvas/SettingsScreen/InstagramButton"},
  {"frame": 215, "event": "tap", "target": "button:ok"},
  {"frame": 220, "event": "tap", "target": "PopupCanvas/SettingsScreen/SocialButton"},
  {"frame": 245, "event": "tap", "target": "button:close"},
  {"frame": 260, "event": "tap", "target": "button:start"},
  {"frame": 275, "event": "tap", "target": "button:prank"},
  {"frame": 460, "event": "tap", "target": "button:next"},
  {"frame": 470, "event": "tap", "target": "button:start"},
  {"frame": 485, "event": "tap", "target": "button:prank"},
  {"frame": 670, "event": "tap", "target": "button:next"},
  {"frame": 680, "event": "tap", "target": "button:start"},
  {"frame": 695, "event": "tap", "target": "button:prank"}
]}
JSON
for scene in plain loud; do
  "$PRANKPOSE_BIN" --headless --assets "$assets" --scene "$scene.json" --screen 540x960 --frames 990 \
    --data-dir "$PLAY_TMP/$scene" --input tour.json --trace "$scene.jsonl" \
    --screenshot "$scene-exit.png" --at-frame 150 --screenshot "$scene-settings.png" --at-frame 180 \
    --screenshot "$scene-caution.png" --at-frame 210 --screenshot "$scene-social.png" --at-frame 240 \
    --screenshot "$scene-rate.png" --at-frame 970
done
PYTHONPATH="$PLAY_DIR/lib" python3 - "$PRANKPOSE_ASSETS" <<'PY'
import json, sys
from png_regions import read_png, region, scene_rect, centred_box, difference, max_difference
data = sys.argv[1]
for name in ("plain", "loud"):
    lines = [json.loads(l) for l in open(name + ".jsonl")]
    errors = [l for l in lines if l["event"] == "input_error"]
    assert not errors, (name, errors)
    win = [l["frame"] for l in lines if l["event"] == "win"][2]
    asked = [l["frame"] for l in lines if l["event"] == "screen" and l["name"] == "RateAppScreen" and l["shown"]]
    assert asked == [win + 90], (name, asked, win)
main, popups = data + "/scenes/main.json", data + "/scenes/parts/"
panels = {
    "exit": scene_rect(main, "Framework/CommonUI/ExitScreen/Panel"),
    "settings": scene_rect(popups + "settings_screen.json", "SettingsScreen/Panel"),
    "caution": scene_rect(main, "Framework/CommonUI/InternetCautionScreen/Panel"),
    "social": scene_rect(popups + "social_screen.json", "SocialScreen/Panel"),
    "rate": scene_rect(main, "Framework/CommonUI/RateAppScreen/RateAppBox/Panel"),
}
# The canvas lays out a 1080x1920 design: half size here.
scale = 0.5
# An unlit star shows its outline along its edge (darker than its fill), and nothing under it.
rate = read_png("plain-rate.png")
for i in range(1, 6):
    star = scene_rect(main, "Framework/CommonUI/RateAppScreen/RateAppBox/Star%d" % i)
    x, y, w, h = centred_box(star, 540, 960, scale)
    pixels = region(rate, (x, y, w, h))
    outline = sum(1 for p in range(0, len(pixels), 3) if pixels[p] < 175 and pixels[p + 2] > pixels[p] + 15)
    assert outline > w * h // 12, "star %d: %d of %d pixels show an outline" % (i, outline, w * h)
    under = region(rate, (x, y - 14, w, 12))
    assert min(under) > 240, "star %d: something is drawn under the star" % i
for dialog, rect in panels.items():
    plain, loud = read_png("plain-%s.png" % dialog), read_png("loud-%s.png" % dialog)
    # Inside the rounded corners and the drop shadow.
    inside = centred_box(rect, 540, 960, scale, inset=24)
    # A strip of the dimmed scene at the screen's left edge, level with the panel's middle.
    x, y, w, h = centred_box(rect, 540, 960, scale)
    beside = (4, y + h // 3, 16, h // 3)
    assert difference(plain, loud, beside) > 8, "%s: the wall behind does not show around the panel" % dialog
    worst = max_difference(plain, loud, inside)
    assert worst <= 1, "%s: the scene behind shows through the panel (a difference of %d)" % (dialog, worst)
print("dialogs opaque ok")
PY
