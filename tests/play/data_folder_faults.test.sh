# desktop only: it puts pipes, links and file-size limits in a data folder, where a page's store is its IndexedDB
# What can be wrong in the data folder never hangs the start, never writes outside the folder and
# never costs stored progress silently: a pipe or links where the game's files belong, a disk that
# fills up during play or before the first save, two games started on one folder.
set -u
scene="$PLAY_DIR/fixtures/camera_scene.json"
fail=0
bad() { echo "FAIL $*"; fail=1; }
game() { "$PRANKPOSE_BIN" --headless --scene "$scene" "$@"; }

# A named pipe as the analytics record: the start goes on (it used to wait for a reader for ever).
# The main scene measures play once the player has agreed to it.
mkdir -p pipe/cache
mkfifo pipe/cache/analytics.jsonl
out="$(timeout 20 "$PRANKPOSE_BIN" --headless --frames 5 --consent yes --data-dir pipe 2>&1)"
status=$?
[[ $status -eq 0 && "$out" == *'analytics.jsonl: is a named pipe with no reader'* ]] ||
  bad "named pipe as the analytics record: exit $status: $out"

# Links where the game's own files belong are refused, and nothing outside the folder is touched.
mkdir -p links/cache outside
echo theirs > outside/record.jsonl
ln -s "$PLAY_TMP/outside/record.jsonl" links/cache/analytics.jsonl
ln -s "$PLAY_TMP/outside/prefs.sqlite3" links/prefs.sqlite3
out="$("$PRANKPOSE_BIN" --headless --frames 5 --consent yes --data-dir links 2>&1)"
status=$?
[[ $status -eq 1 && "$out" == *"prefs.sqlite3' for writing (it is a symbolic link"* &&
  "$out" == *'analytics.jsonl: is a symbolic link, which the game does not follow'* &&
  "$out" == *'of this run not stored'* ]] || bad "links in the data folder: exit $status: $out"
[[ "$(cat outside/record.jsonl)" == theirs && ! -e outside/prefs.sqlite3 ]] || bad "a file outside the folder was written"

# The disk fills up while playing: the game plays on, and at the end says what was not saved.
# A file-size limit stands for the full disk (it holds for root too): 36 KiB takes the store's
# shared-memory file (32 KiB) and a few commits of its journal. The trace goes through a pipe.
game --frames 30 --data-dir full --stage 1 >/dev/null 2>&1 || bad "the first start before the disk filled"
(ulimit -f 36; exec "$PRANKPOSE_BIN" --headless --autoplay --frames 6000 --data-dir full --trace - 2>full.err) |
  cat >full.jsonl
status=${PIPESTATUS[0]}
[[ $status -eq 1 ]] || bad "a full disk during play: exit $status, wanted 1"
grep -q 'preference writes could not be saved to' full.err || bad "no report of the lost saves: $(tail -n 3 full.err)"
tail -n 1 full.jsonl | grep -q '"event":"run_end"' || bad "the trace did not reach run_end"

# A first start on a full disk: nothing is stored, the end says so, and the next start finds no
# half-made store to call corrupt.
(ulimit -f 1; exec "$PRANKPOSE_BIN" --headless --frames 5 --scene "$scene" --data-dir first --stage 2 2>first.err)
status=$?
[[ $status -eq 1 ]] && grep -q 'write of this run not stored' first.err || bad "first start on a full disk: exit $status: $(cat first.err)"
out="$(game --frames 5 --data-dir first 2>&1)"
status=$?
[[ $status -eq 0 && "$out" != *corrupt* ]] || bad "the start after the full disk: exit $status: $out"

# Two games on one folder: the first keeps the store; the second plays with it, stores nothing and
# says so, and the first's progress stays.
"$PRANKPOSE_BIN" --headless --scene "$scene" --frames 2000000000 --data-dir shared --stage 3 >/dev/null 2>&1 &
first=$!
until [[ -s shared/prefs.sqlite3 ]]; do sleep 0.05; done
sleep 0.5
out="$(game --frames 5 --data-dir shared --stage 0 --trace second.jsonl 2>&1)"
status=$?
kill -TERM "$first"
wait "$first" || bad "the first game ended with $?"
[[ $status -eq 0 && "$out" == *'Another game is running on the data folder'* ]] || bad "the second game: exit $status: $out"
grep -q '"key":"StageNum","value":0' second.jsonl || bad "the second game did not play on with its own values"
stage="$(python3 -c 'import sqlite3, sys; print(sqlite3.connect(sys.argv[1]).execute("select value from prefs where key=\"StageNum\"").fetchone()[0])' shared/prefs.sqlite3)"
[[ "$stage" == 3 ]] || bad "the first game's stage is $stage, wanted 3"
exit $fail
