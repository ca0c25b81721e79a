# The game's analytics layer writes one local line per start in the cache folder, and nothing
# personal, once the player has consented; PRANKPOSE_ANALYTICS=off keeps it from starting even then.
# desktop only: the switch is an environment variable, which a page does not read
set -eu
"$PRANKPOSE_BIN" --headless --frames 3 --consent yes --data-dir "$PLAY_TMP/on" >/dev/null
"$PRANKPOSE_BIN" --headless --frames 3 --consent yes --data-dir "$PLAY_TMP/on" >/dev/null
PRANKPOSE_ANALYTICS=off "$PRANKPOSE_BIN" --headless --frames 3 --consent yes --data-dir "$PLAY_TMP/off" >/dev/null
python3 - "$PLAY_TMP/on/cache/analytics.jsonl" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
assert len(lines) == 2, f"one line per start: {lines}"
for l in lines:
    assert sorted(l) == ["event", "platform", "time", "version"] and l["event"] == "initialize", l
PY
test ! -e "$PLAY_TMP/off/cache/analytics.jsonl" || { echo "switched off, it still wrote"; exit 1; }
echo "analytics ok"
