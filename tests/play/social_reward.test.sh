# The settings panel's free outfit: offline, a social button shows the internet caution and still
# unlocks and selects the outfit once; a second tap during the reward delay grants nothing; the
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
"$PRANKPOSE_BIN" --headless --frames 200 --screen 270x480 --data-dir "$PLAY_TMP/data" --screenshot dressed.png --at-frame 190
python3 - <<'PY'
import struct, zlib
# The shirt's orange (255, 122, 61), lit and shaded, shows on the prankster where the plain outfit is blue.
data = open("dressed.png", "rb").read()
pos, chunks = 8, []
width = height = 0
while pos < len(data):
    n, tag = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    if tag == b"IHDR":
        width, height, depth, ctype = struct.unpack(">IIBB", body[:10])
        channels = {2: 3, 6: 4}[ctype]
    elif tag == b"IDAT":
        chunks.append(body)
    pos += 12 + n
raw = zlib.decompress(b"".join(chunks))
stride = width * channels + 1
prev = bytearray(stride - 1)
orange = blue = 0
for y in range(height):
    f, row = raw[y * stride], bytearray(raw[y * stride + 1:(y + 1) * stride])
    for i in range(len(row)):
        a = row[i - channels] if i >= channels else 0
        b, c = prev[i], prev[i - channels] if i >= channels else 0
        if f == 1: row[i] = (row[i] + a) & 255
        elif f == 2: row[i] = (row[i] + b) & 255
        elif f == 3: row[i] = (row[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    prev = row
    # The prankster stands left of the chair, between the title and the start button.
    if y % 2 or not 0.3 * height < y < 0.66 * height: continue
    for x in range(int(0.2 * width), int(0.5 * width), 2):
        r, g, bl = row[x * channels:x * channels + 3]
        if r > 180 and 70 < g < 150 and bl < 90: orange += 1
        if bl > 180 and r < 110 and 120 < g < 200: blue += 1
assert orange > 12 and blue < 4, "the won outfit is worn: %d orange, %d blue samples" % (orange, blue)
print("outfit worn ok")
PY
