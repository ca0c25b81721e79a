# Headless screenshots on a machine without a display: PNG files of the screen size, at the asked frames.
set -eu
scene="$PLAY_DIR/fixtures/camera_scene.json"
env -u DISPLAY "$PRANKPOSE_BIN" --headless --frames 6 --scene "$scene" --data-dir "$PLAY_TMP/data" --screen 360x640 \
  --screenshot a.png --at-frame 1 --screenshot b.png --at-frame 4
python3 - a.png b.png <<'PY'
import struct, sys
for name in sys.argv[1:]:
    data = open(name, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", name
    w, h = struct.unpack(">II", data[16:24])
    assert (w, h) == (360, 640), (name, w, h)
print("screenshots ok")
PY
# Headless pictures of the game draw high quality unless told; --quality low draws without MSAA,
# and says so.
# Each run starts from nothing stored, so the pictures differ only by the quality.
for quality in high low; do
  env -u DISPLAY "$PRANKPOSE_BIN" --headless --frames 3 --data-dir "$PLAY_TMP/$quality" --screen 360x640 \
    --quality "$quality" --screenshot "$quality.png" --at-frame 2 --log-level info 2> "$quality.log"
  grep -q "| $quality quality" "$quality.log" || { echo "$quality: no '$quality quality' in the log"; cat "$quality.log"; exit 1; }
done
env -u DISPLAY "$PRANKPOSE_BIN" --headless --frames 3 --data-dir "$PLAY_TMP/auto" --screen 360x640 \
  --screenshot auto.png --at-frame 2 --log-level info 2> auto.log
grep -q "| high quality" auto.log || { echo "a headless picture without --quality is not drawn high"; exit 1; }
cmp -s high.png auto.png || { echo "a headless picture without --quality is not the high one"; exit 1; }
cmp -s high.png low.png && { echo "low and high quality drew the same pixels"; exit 1; }
echo "qualities ok"
