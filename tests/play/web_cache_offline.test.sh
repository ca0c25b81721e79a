# A picture from the content server: a first run fetches it from a local server on 127.0.0.1 and
# caches it; a second run, offline and without the server, shows it from the cache with no request;
# a run that stays offline while the server is up asks nothing (its load waits for the network);
# a run that starts offline fetches once the network comes.
set -eu
mkdir -p site/promo cache_run
python3 - site/promo/picture.png <<'PY'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
rows = b"".join(b"\x00" + bytes((230, 40, 160)) * 8 for _ in range(8))
open(sys.argv[1], "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 8, 8, 8, 2, 0, 0, 0))
                              + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
PY
python3 -u "$PLAY_DIR/../../scripts/lib/content_server.py" site > server.log 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 100); do grep -q "port" server.log && break; sleep 0.05; done
port=$(sed -n 's/.* port \([0-9]*\).*/\1/p' server.log | head -1)
echo '{"network": "local"}' > online.json
echo '{"network": "none"}' > offline.json
scene="$PRANKPOSE_ASSETS/scenes/demo/web_picture.json"
run() { "$PRANKPOSE_BIN" --headless --scene "$scene" --data-dir "$PLAY_TMP/data" --log-level info "$@"; }
# Headless frames are not paced: a few runs give the local server all the time it needs.
for _ in 1 2 3; do
  run --frames 100000 --server "http://127.0.0.1:$port" --device-profile online.json --trace first.jsonl 2> first.log
  grep -q '"web_request"' first.jsonl && break
done
# Offline throughout, the server up: a load that did not wait for the network would fetch (the
# frames of a headless run pass faster than real time, so only the absence of a request tells).
"$PRANKPOSE_BIN" --headless --scene "$scene" --data-dir "$PLAY_TMP/never" --frames 20000 --log-level info \
  --server "http://127.0.0.1:$port" --device-profile offline.json --trace never.jsonl 2> never.log
grep -q "waiting for the internet" never.log
# Offline at the start, online from frame 300 (the input script's network event): the load waits,
# then fetches.
echo '{"events": [{"frame": 300, "event": "network", "reachable": "local"}]}' > online_later.json
for _ in 1 2 3; do
  "$PRANKPOSE_BIN" --headless --scene "$scene" --data-dir "$PLAY_TMP/later" --frames 100000 \
    --server "http://127.0.0.1:$port" --device-profile offline.json --input online_later.json --trace later.jsonl
  grep -q '"web_request"' later.jsonl && break
done
kill $server
run --frames 20000 --server "http://127.0.0.1:1" --device-profile offline.json --trace second.jsonl 2> second.log
python3 - first.jsonl second.jsonl "$PLAY_TMP/data/cache/pictures/picture.png" site/promo/picture.png <<'PY'
import json, sys
first = [json.loads(l) for l in open(sys.argv[1])]
second = [json.loads(l) for l in open(sys.argv[2])]
requests = [l for l in first if l["event"] == "web_request"]
assert len(requests) == 1 and requests[0]["ok"] and requests[0]["url"].endswith("/promo/picture.png"), requests
assert open(sys.argv[3], "rb").read() == open(sys.argv[4], "rb").read(), "the cache holds the picture"
assert not [l for l in second if l["event"] == "web_request"], "the offline run asks the web nothing"
never = [json.loads(l) for l in open("never.jsonl")]
assert not [l for l in never if l["event"] == "web_request"], "an offline run asks the web nothing"
later = [json.loads(l) for l in open("later.jsonl")]
fetched = [l for l in later if l["event"] == "web_request"]
assert len(fetched) == 1 and fetched[0]["ok"] and fetched[0]["frame"] >= 300, fetched
PY
grep -q "from the cache file" second.log
