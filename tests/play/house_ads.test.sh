# House ads from a content server on 127.0.0.1 (the server scripts/serve-content runs): the
# complete screen's view fetches the version, the data file and the videos, caches them, rotates
# to the next game after three showings and opens the shown game's store link. Then
# a hostile server: a garbage version, video names that climb out of the cache folder or are
# absolute, short rows, an HTML page as a video, a truncated cache and a 10 MB data file give
# warnings, never a crash, and nothing is written outside the cache folder.
set -eu
# The view on every win, so a few wins show the rotation; no rating question in the way.
# shellcheck source=lib/open_stages.sh
source "$PLAY_DIR/lib/open_stages.sh"
open_stages scene.json open -- '{"houseAdEvery": 1, "rateAppWinOfDay": 1000}'
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
server="http://127.0.0.1:$port"
mkdir -p www/houseads
# With CORS headers, as a content server for the browser build's page must send them.
python3 "$PLAY_DIR/../../scripts/lib/content_server.py" --port "$port" www >/dev/null 2>&1 &
server_pid=$!
trap 'kill $server_pid 2>/dev/null || true' EXIT
for _ in $(seq 1 50); do python3 -c "import urllib.request; urllib.request.urlopen('$server/')" 2>/dev/null && break; sleep 0.1; done
# serve VERSION DATA: the folder the server shows, with the shipped videos.
serve() {
  rm -rf www/houseads && mkdir -p www/houseads
  cp "$PRANKPOSE_ASSETS"/houseads/*.webm www/houseads/
  printf '%s\n' "$1" > www/houseads/native_version.txt
  printf '%b' "$2" | sed "s|@SERVER@|$server|g" > www/houseads/native_data.tsv
}
# wins.py OUT WINS [TAP_STORE_AT_WIN]: start, prank, next 230 frames apart from frame 1500 on;
# the store button of the view is tapped 200 frames after the given win's start. The headless game
# runs many times faster than the clock, so the wait at the start lets the server answer first.
cat > wins.py <<'PY'
import json, sys
out, wins = sys.argv[1], int(sys.argv[2])
tap = int(sys.argv[3]) if len(sys.argv) > 3 else 0
events, frame = [], 1500
for w in range(1, wins + 1):
    events += [{"frame": frame, "event": "tap", "target": "button:start"},
               {"frame": frame + 15, "event": "tap", "target": "button:prank"}]
    if w == tap:
        events.append({"frame": frame + 200, "event": "tap", "target": "Canvas/CompleteScreen/HouseAdNative/Button"})
    events.append({"frame": frame + 215, "event": "tap", "target": "button:next"})
    frame += 230
json.dump({"events": events}, open(out, "w"))
PY
# A first run fetches and caches; the second finds the version unchanged and shows from the cache.
run() { "$PRANKPOSE_BIN" --headless --assets "$assets" --scene scene.json --server "$server/" "$@"; }
head_rows='videos\t@SERVER@/houseads\n#\tpackage\tstore\tios\tios store\tvideo\tname\tabout\n'
plane='\torg.prankpose.paperplane\thttps://games.prankpose.example/paper-plane\t\t\tpaper_plane.webm\tPaper Plane Dash\tfly\n'
marble='\torg.prankpose.marblerun\t\t\t\tmarble_run.webm\tMarble Run\troll\n'
serve "26.12.30" "${head_rows}${plane}${marble}normal\n"
python3 wins.py warm.json 1
run --data-dir "$PLAY_TMP/good" --frames 2400 --input warm.json --trace warm.jsonl
python3 wins.py rotate.json 4 4
run --data-dir "$PLAY_TMP/good" --frames 3000 --input rotate.json --trace rotate.jsonl
python3 - "$PLAY_TMP/good" <<'PY'
import json, os, sys
data = sys.argv[1]
def load(name):
    lines = [json.loads(l) for l in open(name)]
    errors = [l for l in lines if l["event"] == "input_error"]
    assert not errors, (name, errors)
    return lines
warm, rotate = load("warm.jsonl"), load("rotate.jsonl")
fetched = [l["url"].rsplit("/", 1)[1] for l in warm if l["event"] == "web_request" and l["ok"]]
assert fetched[:2] == ["native_version.txt", "native_data.tsv"] and "paper_plane.webm" in fetched, fetched
cached = set(os.listdir(os.path.join(data, "cache")))
assert "native_data.tsv" in cached, cached
assert "paper_plane.webm" in os.listdir(os.path.join(data, "cache", "videos")), "downloads have their own folder"

again = [l["url"].rsplit("/", 1)[1] for l in rotate if l["event"] == "web_request"]
assert "native_data.tsv" not in again and "paper_plane.webm" not in again, "the cache serves: %s" % again
keys = [(l["key"], l["value"]) for l in warm + rotate if l["event"] == "pref_set" and l["key"].startswith("Native")]
shows = [v for k, v in keys if k == "NativeShowNum"]
assert shows == [1, 2, 3, 0, 1, 2], "three showings, then the next game's count starts again: %s" % keys
assert ("NativeIndex", 1) in keys and ("NativeClicked", 1) in keys, keys
urls = [l["url"] for l in rotate if l["event"] == "open_url"]
assert urls == ["https://play.google.com/store/apps/details?id=org.prankpose.marblerun"], urls
assert "marble_run.webm" in again, again
print("house ads fetch, cache, rotate and open the store ok")
PY
# Without --server, online: nobody is asked and the cached games still show.
python3 wins.py cached.json 1
"$PRANKPOSE_BIN" --headless --assets "$assets" --scene scene.json --data-dir "$PLAY_TMP/good" --frames 2000 \
  --input cached.json --trace cached.jsonl
python3 - <<'PY'
import json
lines = [json.loads(l) for l in open("cached.jsonl")]
assert not [l for l in lines if l["event"] == "web_request"], "no server, no request"
shows = [l["value"] for l in lines if l["event"] == "pref_set" and l["key"] == "NativeShowNum"]
assert shows, "the cached house ad shows without a server"
PY
# The hostile server, one run each; every file the runs write stays in the data folder, and
# every file of the cache folder's own making stays inside it (downloaded videos in its videos/).
hostile() {
  local name="$1"
  python3 wins.py "$name.json" 1 1
  run --data-dir "$PLAY_TMP/$name/data" --frames 2100 --input "$name.json" --trace "$name.jsonl" 2> "$name.err"
  python3 - "$PLAY_TMP/$name" "$name" <<'PY'
import json, os, sys
root, name = sys.argv[1], sys.argv[2]
lines = [json.loads(l) for l in open(name + ".jsonl")]
assert lines[-1]["event"] == "run_end" and lines[-1]["reason"] == "frames", (name, lines[-1])
for folder, _, files in os.walk(root):
    for f in files:
        path = os.path.join(folder, f)
        assert path.startswith(os.path.join(root, "data") + os.sep), (name, "written outside", path)
        if os.path.join(root, "data", "cache") in path:
            assert os.path.dirname(path) in (os.path.join(root, "data", "cache"), os.path.join(root, "data", "cache", "videos")), \
                (name, "cache subfolder", path)
urls = [l["url"] for l in lines if l["event"] == "open_url"]
assert all(u.startswith("https://") or u.startswith("http://") for u in urls), (name, urls)
PY
}
serve "<html><body>502 Bad Gateway</body></html>" "${head_rows}${plane}"
hostile garbage_version
grep -q "holds no date" garbage_version.err
python3 - <<'PY'
import json
lines = [json.loads(l) for l in open("garbage_version.jsonl")]
assert not [l for l in lines if l["event"] == "web_request" and l["url"].endswith("native_data.tsv")], "no data without a date"
assert not [l for l in lines if l["event"] == "pref_set" and l["key"].startswith("HouseAdNative")], "nothing stored"
PY
escape='\tevil.one\thttps://x.example/1\t\t\t../../../escaped.webm\tOne\t\n\tevil.two\tfile:///etc/passwd#http\t\t\t/tmp/absolute.webm\tTwo\t\n'
serve "27.01.02" "${head_rows}${escape}\tshort.row\tonly three\n${marble}normal\n\tfake.html\t\t\t\tfake.webm\tFake\t\n"
printf '<html><body>not a video</body></html>' > www/houseads/fake.webm
hostile escapes
grep -q "columns; skipped" escapes.err
test ! -e /tmp/absolute.webm || { echo "a server name reached /tmp"; exit 1; }
serve "27.01.02" "${head_rows}${plane}"
mkdir -p "$PLAY_TMP/truncated/data/cache"
printf 'videos\thttp://127.0.0.1:1/houseads\n#\tpack' > "$PLAY_TMP/truncated/data/cache/native_data.tsv"
hostile truncated
python3 - "$PLAY_TMP/truncated/data/cache/native_data.tsv" <<'PY'
import sys
assert "Paper Plane Dash" in open(sys.argv[1]).read(), "the truncated cache is replaced by the server's file"
PY
python3 - www/houseads/native_data.tsv <<'PY'
import sys
head = "videos\thttp://127.0.0.1:1/houseads\n#\theading\n"
game = "\tbig.game\t\t\t\tbig.webm\tBig\t%s\n"
open(sys.argv[1], "w").write(head + game % "small" + game % ("z" * (10 << 20)))
PY
printf '27.01.03\n' > www/houseads/native_version.txt
hostile big_data
echo "hostile content server ok"
