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
