# The settings panel's free outfit: offline, a social button shows the internet caution and still
# unlocks and selects the outfit once, and the panel shows the outfit won in place of the offer; a second tap during the reward delay grants nothing; the
# offer closes two seconds later and is not made again; the next launch dresses the prankster in
# the outfit (its orange shirt shows on the start screen).
set -eu
cat > social.json <<'JSON'
{"events": [
  {"frame": 130, "event": "tap", "target": "button:settings"},
  {"frame": 140, "event": "tap", "target": "PopupCanvas/SettingsScreen/SocialButton"},
  {"frame": 150, "event": "network", "reachable": "none"},
  {"frame": 160, "event": "tap", "target": "PopupCanvas/SocialScreen/FacebookButton"},
  {"frame": 170, "event": "tap", "target": "button:ok"},
  {"frame": 180, "event": "tap", "target": "PopupCanvas/SocialScreen/TwitterButton"},
  {"frame": 190, "event": "tap", "target": "button:close"},
  {"frame": 320, "event": "tap", "target": "button:settings"},
  {"frame": 330, "event": "tap", "target": "PopupCanvas/SettingsScreen/SocialButton"}
]}
JSON
"$PRANKPOSE_BIN" --headless --frames 360 --data-dir "$PLAY_TMP/data" --input social.json --trace social.jsonl
"$PRANKPOSE_BIN" --headless --frames 201 --screen 540x960 --data-dir "$PLAY_TMP/small" --input social.json \
  --screenshot offer.png --at-frame 155 --screenshot taken.png --at-frame 200
python3 - <<'PY'
import json
lines = [json.loads(l) for l in open("social.jsonl")]
errors = [l for l in lines if l["event"] == "input_error"]
assert not errors, errors
shown = [(l["frame"], l["name"], l["shown"]) for l in lines
         if l["event"] == "screen" and l["name"] in ("SocialScreen", "InternetCautionScreen")]
assert shown == [(141, "SocialScreen", True), (161, "InternetCautionScreen", True),
                 (171, "InternetCautionScreen", False), (281, "SocialScreen", False)], shown
assert not [l for l in lines if l["event"] == "open_url"], "offline no page opens"
sets = [(l["frame"], l["key"], l["value"]) for l in lines if l["event"] == "pref_set" and l["key"] != "SoundState"]
granted = [s for s in sets if s[1] in ("Social", "CharacterState1", "SelectedCharecter")]
assert granted == [(161, "Social", 1), (161, "CharacterState1", 2), (161, "SelectedCharecter", 1),
                   (331, "Social", 1)], "granted once at the tap; an owned outfit is not offered again: %s" % granted
print("social reward ok")
PY
PYTHONPATH="$PLAY_DIR/lib" python3 - <<'PY'
from png_regions import read_png
# Over the panel (the middle of the screen): the offer's Instagram button (193, 53, 132) before the
# tap; after it the confirmation, the outfit's orange shirt (255, 122, 61) large and no offer left.
def count(name):
    image = read_png(name)
    w, h, bpp = image["w"], image["h"], image["bpp"]
    magenta = orange = 0
    for y in range(int(0.2 * h), int(0.8 * h), 2):
        row = image["rows"][y]
        for x in range(int(0.1 * w), int(0.9 * w), 2):
            r, g, b = row[x * bpp:x * bpp + 3]
            magenta += abs(r - 193) < 20 and abs(g - 53) < 20 and abs(b - 132) < 20
            orange += abs(r - 255) < 12 and abs(g - 122) < 20 and abs(b - 61) < 20
    return magenta, orange
offer, taken = count("offer.png"), count("taken.png")
assert offer[0] > 100, "the offer shows its buttons: %s" % (offer,)
assert taken[0] == 0 and taken[1] > 2 * offer[1], "the confirmation shows the outfit, not the offer: %s %s" % (offer, taken)
print("outfit confirmation ok")
PY
"$PRANKPOSE_BIN" --headless --frames 200 --screen 270x480 --data-dir "$PLAY_TMP/data" --screenshot dressed.png --at-frame 190
PYTHONPATH="$PLAY_DIR/lib" python3 - <<'PY'
from png_regions import read_png
# The shirt's orange (255, 122, 61), lit and shaded, shows on the prankster where the plain
# outfit is blue. He stands left of the chair, between the title and the start button.
image = read_png("dressed.png")
w, h, bpp = image["w"], image["h"], image["bpp"]
orange = blue = 0
for y in range(int(0.34 * h), int(0.7 * h), 2):
    row = image["rows"][y]
    for x in range(int(0.2 * w), int(0.5 * w), 2):
        r, g, b = row[x * bpp:x * bpp + 3]
        orange += r > 180 and 70 < g < 150 and b < 90
        blue += b > 180 and r < 110 and 120 < g < 200
assert orange > 12 and blue < 4, "the won outfit is worn: %d orange, %d blue samples" % (orange, blue)
print("outfit worn ok")
PY
