# The framework's start-up on a fresh data folder: the logo first, in silence, the start screen
# and the music about two seconds later, the first-launch keys stored; later launches (--now) count
# days in a row by the calendar and reset the row after a gap, while the days of use keep growing.
# A temporary cache file that a killed run left behind is removed at the next start.
set -eu
run() {  # run NOW TRACE
  "$PRANKPOSE_BIN" --headless --frames 150 --data-dir "$PLAY_TMP/data" --now "$1" --trace "$2"
}
run 2027-03-10T09:00:00 first.jsonl
# A run killed while writing a cache file leaves its temporary copy; the next start removes it.
stale="$PLAY_TMP/data/cache/.native_data.tsv.tmp-999999999-0"
printf 'half a file' > "$stale"
run 2027-03-10T21:30:00 again.jsonl
test ! -e "$stale" || { echo "a killed write's temporary file stayed"; exit 1; }
run 2027-03-11T00:05:00 next.jsonl
run 2027-03-14T12:00:00 later.jsonl
python3 - <<'PY'
import json
def load(name):
    return [json.loads(l) for l in open(name)]
def stored(lines):
    return {l["key"]: l["value"] for l in lines if l["event"] == "pref_set"}
first = load("first.jsonl")
screens = [(l["frame"], l["name"], l["shown"]) for l in first if l["event"] == "screen"]
assert screens[0] == (0, "LogoScreen", True), screens
logo_gone = next(f for f, n, s in screens if n == "LogoScreen" and not s)
start = next(f for f, n, s in screens if n == "MainScreen" and s)
assert 110 <= logo_gone <= 130 and start == logo_gone, "the start screen follows the logo after about 2 s: %s" % screens
keys = stored(first)
expected = {"FirstAccess": 0, "AccessDayInRowNum": 1, "AccessDayNum": 1, "TodayRateApp": 0,
            "LastAccessYear": 2027, "LastAccessMonth": 3, "LastAccessDay": 10, "LastAccessHour": 9,
            "LastAccessMinute": 0}
assert {k: keys.get(k) for k in expected} == expected, keys
sounds = [(l["frame"], l["name"], l["action"]) for l in first if l["event"] == "sound"]
assert sounds == [(logo_gone, "music_loop", "loop")], "silence while the logo shows, then the music: %s" % sounds
assert stored(load("again.jsonl")) == {}, "a second start on the same day counts nothing"
nxt = stored(load("next.jsonl"))
assert (nxt["AccessDayInRowNum"], nxt["AccessDayNum"]) == (2, 2), nxt
later = stored(load("later.jsonl"))
assert (later["AccessDayInRowNum"], later["AccessDayNum"]) == (1, 3), "three days later the row starts over: %s" % later
print("logo, start screen and day counting ok")
PY
