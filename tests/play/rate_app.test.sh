# The rating after the third win of a day, once the win card has been on screen for 1.5 s: 3 stars
# lead to the feedback question and YES opens the feedback mail (subject and body escaped, spaces
# as %20); a fourth win that day asks no more. In a second run, 5 stars open the store page. The
# third win counts across launches of a day (2, then 1); declined with "not now" it is not asked
# again that day, and the next day counts anew. A next press before the card has been seen leaves
# the question to the day's next win. The stages have no targets, so each prank press wins.
set -eu
# shellcheck source=lib/open_stages.sh
source "$PLAY_DIR/lib/open_stages.sh"
open_stages scene.json open
# wins.py OUT ROUNDS AT [EVENTS...]: rounds of start, prank, next 205 frames apart (the next press
# half a second after the win); the extra events (JSON objects) go 164 frames after win AT (from
# 1), 10 apart, and hold that round's next press back until after them.
cat > wins.py <<'PY'
import json, sys
out, rounds, at = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
extra = [json.loads(e) for e in sys.argv[4:]]
events, frame = [], 130
for r in range(rounds):
    events += [{"frame": frame, "event": "tap", "target": "button:start"},
               {"frame": frame + 15, "event": "tap", "target": "button:prank"}]
    if r == at - 1:
        for i, e in enumerate(extra):
            events.append(dict(e, frame=frame + 330 + 10 * i))
        frame += 10 * len(extra) + 150
    events.append({"frame": frame + 195, "event": "tap", "target": "button:next"})
    frame += 205
json.dump({"events": events}, open(out, "w"))
PY
run() { "$PRANKPOSE_BIN" --headless --assets "$assets" --scene scene.json "$@"; }
star() { printf '{"event": "tap", "target": "Framework/CommonUI/RateAppScreen/RateAppBox/Star%s"}' "$1"; }
ok='{"event": "tap", "target": "button:ok"}'
python3 wins.py poor.json 4 3 "$(star 5)" "$(star 3)" "$ok" "$ok"
run --data-dir "$PLAY_TMP/poor" --frames 1300 --input poor.json --trace poor.jsonl
python3 wins.py good.json 3 3 "$(star 5)" "$ok"
run --data-dir "$PLAY_TMP/good" --frames 900 --input good.json --trace good.jsonl
python3 wins.py quick.json 4 4 '{"event": "tap", "target": "button:no"}'
run --data-dir "$PLAY_TMP/quick" --frames 1200 --input quick.json --trace quick.jsonl
# One day in two launches, two wins and then two; the question of the third win is declined.
python3 wins.py two.json 2 0
python3 wins.py later.json 2 1 '{"event": "tap", "target": "button:no"}'
python3 wins.py next_day.json 3 3 '{"event": "tap", "target": "button:no"}'
run --data-dir "$PLAY_TMP/split" --now 2027-03-01T10:00:00 --frames 560 --input two.json --trace split1.jsonl
run --data-dir "$PLAY_TMP/split" --now 2027-03-01T15:00:00 --frames 740 --input later.json --trace split2.jsonl
run --data-dir "$PLAY_TMP/split" --now 2027-03-02T09:00:00 --frames 900 --input next_day.json --trace split3.jsonl
python3 - <<'PY'
import json
def load(name):
    lines = [json.loads(l) for l in open(name)]
    errors = [l for l in lines if l["event"] == "input_error"]
    assert not errors, (name, errors)
    return lines
def shown(lines, name):
    return [l["shown"] for l in lines if l["event"] == "screen" and l["name"] == name]

poor = load("poor.jsonl")
wins = [l["frame"] for l in poor if l["event"] == "win"]
assert len(wins) == 4, wins
asked = [l["frame"] for l in poor if l["event"] == "screen" and l["name"] == "RateAppScreen" and l["shown"]]
# 1.5 s of real time after the third win's card showed: it has slid in and counted up.
assert asked == [wins[2] + 90], "asked once, after the third win: %s (wins %s)" % (asked, wins)
assert shown(poor, "RateAppScreen") == [True, False], shown(poor, "RateAppScreen")
sets = [(l["key"], l["value"]) for l in poor if l["event"] == "pref_set" and l["key"] in ("RateApp", "TodayRateApp")]
assert sets == [("TodayRateApp", 0), ("TodayRateApp", 1), ("RateApp", 1)], sets
urls = [l["url"] for l in poor if l["event"] == "open_url"]
assert len(urls) == 1 and urls[0].startswith("mailto:feedback@prankpose.example?subject=Prank%20Pose%20Issue&body="), urls
body = urls[0].split("&body=", 1)[1]
assert body.startswith("Device%20Model%20%3A%20") and "%0A%0ADevice%20OS%20%3A%20" in body, body
assert body.endswith("%0A%0A______%0A%0ATell%20us%20what%20you%20didn%27t%20like%20%3A%20%0A%0A"), body
assert " " not in urls[0] and "+" not in urls[0], urls[0]

good = load("good.jsonl")
urls = [l["url"] for l in good if l["event"] == "open_url"]
assert urls == ["https://play.google.com/store/apps/details?id=com.prankpose.game"], urls
assert shown(good, "RateAppScreen") == [True, False], shown(good, "RateAppScreen")

quick = load("quick.jsonl")
wins = [l["frame"] for l in quick if l["event"] == "win"]
asked = [l["frame"] for l in quick if l["event"] == "screen" and l["name"] == "RateAppScreen" and l["shown"]]
assert len(wins) == 4 and asked == [wins[3] + 90], "a quick next at the third win leaves it to the fourth: %s %s" % (asked, wins)

def asked_at_win(lines):
    # The number (from 1) of each win whose complete screen brought the rating.
    wins = [l["frame"] for l in lines if l["event"] == "win"]
    asked = [l["frame"] for l in lines if l["event"] == "screen" and l["name"] == "RateAppScreen" and l["shown"]]
    return len(wins), [sum(1 for w in wins if w <= f) for f in asked]
split = [load("split%d.jsonl" % n) for n in (1, 2, 3)]
assert asked_at_win(split[0]) == (2, []), asked_at_win(split[0])
assert asked_at_win(split[1]) == (2, [1]), "the day's third win is this launch's first: %s" % (asked_at_win(split[1]),)
assert shown(split[1], "RateAppScreen") == [True, False], "declined, not asked again that day"
assert not [l for l in split[1] if l["event"] == "pref_set" and l["key"] == "RateApp"], "not now is no rating"
assert asked_at_win(split[2]) == (3, [3]), "a new day counts from its first win: %s" % (asked_at_win(split[2]),)
print("rate app ok")
PY
