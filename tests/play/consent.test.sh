# The consent question (personalised ads, measuring play). --consent ask: on a fresh data folder
# the question follows the logo; YES is stored, measuring starts and the test ads are personalised;
# the next start asks nothing and uses the stored answer; the back key declines; the settings
# panel's privacy row asks again and its answer replaces the stored one. --consent yes and no
# answer for the run without storing anything (no is the headless default). Declining changes
# nothing else: the same input plays the same game with either answer.
set -eu
run() {  # run DATA TRACE [ARGS...]
  local data="$1" trace="$2"
  shift 2
  "$PRANKPOSE_BIN" --headless --data-dir "$PLAY_TMP/$data" --now 2027-03-01T10:00:00 --trace "$trace" "$@"
}
cat > yes.json <<'JSON'
{"events": [{"frame": 130, "event": "tap", "target": "button:ok"}]}
JSON
cat > back.json <<'JSON'
{"events": [{"frame": 130, "event": "key", "key": "back"}]}
JSON
# The privacy row of the settings panel, then YES over the panel.
cat > settings.json <<'JSON'
{"events": [
  {"frame": 130, "event": "tap", "target": "button:settings"},
  {"frame": 160, "event": "tap", "target": "PopupCanvas/SettingsScreen/PrivacyButton"},
  {"frame": 190, "event": "tap", "target": "button:ok"}
]}
JSON
run asked asked.jsonl --consent ask --frames 160 --input yes.json
run asked again.jsonl --consent ask --frames 160
run backed backed.jsonl --consent ask --frames 160 --input back.json
test ! -e "$PLAY_TMP/backed/cache/analytics.jsonl" || { echo "backing out measures nothing"; exit 1; }
run backed changed.jsonl --consent ask --frames 220 --input settings.json
run scripted_yes yes.jsonl --consent yes --frames 160
run scripted_no no.jsonl --frames 160
test -e "$PLAY_TMP/asked/cache/analytics.jsonl" || { echo "a yes measures play"; exit 1; }
test -e "$PLAY_TMP/scripted_yes/cache/analytics.jsonl" || { echo "--consent yes measures play"; exit 1; }
test ! -e "$PLAY_TMP/scripted_no/cache/analytics.jsonl" || { echo "without consent nothing is measured"; exit 1; }
python3 - <<'PY'
import json
def load(name):
    return [json.loads(l) for l in open(name)]
def ev(lines, name):
    return [l for l in lines if l["event"] == name]
def shown(lines, screen):
    return [l["frame"] for l in ev(lines, "screen") if l["name"] == screen and l["shown"]]
def consent_sets(lines):
    return [l["value"] for l in ev(lines, "pref_set") if l["key"] == "Consent"]
def answers(lines):
    return [(l["granted"], l["source"]) for l in ev(lines, "consent")]

asked = load("asked.jsonl")
logo_gone = next(l["frame"] for l in ev(asked, "screen") if l["name"] == "LogoScreen" and not l["shown"])
assert shown(asked, "ConsentScreen") == [logo_gone], "asked as the logo goes: %s" % ev(asked, "screen")
assert answers(asked) == [(True, "dialog")], answers(asked)
assert consent_sets(asked) == [1], consent_sets(asked)
assert [l["phase"] for l in ev(asked, "analytics")] == ["start"], ev(asked, "analytics")
assert ev(asked, "analytics")[0]["frame"] > ev(asked, "consent")[0]["frame"] - 1, "measuring starts after the yes"

again = load("again.jsonl")
assert not shown(again, "ConsentScreen"), "asked once"
assert answers(again) == [(True, "stored")] and consent_sets(again) == [], answers(again)
assert ev(again, "analytics")[0]["frame"] == 0, "a stored yes measures from the start"

backed = load("backed.jsonl")
assert answers(backed) == [(False, "dialog")] and consent_sets(backed) == [0], answers(backed)
assert not ev(backed, "analytics")

changed = load("changed.jsonl")
assert not [f for f in shown(changed, "ConsentScreen") if f < 150], "the stored no is not asked again"
assert answers(changed) == [(False, "stored"), (True, "settings")], answers(changed)
assert consent_sets(changed) == [1]
assert [l["phase"] for l in ev(changed, "analytics")] == ["start"], "the yes in the settings starts measuring"

for name, granted in (("yes.jsonl", True), ("no.jsonl", False)):
    lines = load(name)
    assert answers(lines) == [(granted, "command line")], (name, answers(lines))
    assert not shown(lines, "ConsentScreen") and consent_sets(lines) == [], "a run's own answer asks and stores nothing"
    assert bool(ev(lines, "analytics")) == granted, name
print("consent asked, stored, changed and answered by the command line")
PY

# Declining loses nothing: the built-in player plays the same stages the same way, with test ads of
# the other kind.
play() {  # play NAME CONSENT
  "$PRANKPOSE_BIN" --headless --autoplay --ads test --frames 2400 --consent "$2" --now 2027-03-01T10:00:00 \
    --data-dir "$PLAY_TMP/play_$1" --trace "play_$1.jsonl"
}
play yes yes
play no no
python3 - <<'PY'
import json
def game(name):
    out = []
    for line in open(name):
        l = json.loads(line)
        if l["event"] in ("consent", "analytics", "log"):
            continue
        kind = l.pop("personalised", None)
        out.append((json.dumps(l, sort_keys=True), kind))
    return out
yes, no = game("play_yes.jsonl"), game("play_no.jsonl")
assert [e for e, _ in yes] == [e for e, _ in no], "the same game with either answer"
ads = [(y, n) for (_, y), (_, n) in zip(yes, no) if y is not None]
assert ads and all(y is True and n is False for y, n in ads), ads[:4]
wins = sum(1 for e, _ in yes if '"event": "win"' in e)
assert wins >= 3, "several stages played: %d" % wins
print("declining changes only the kind of ad: %d ad steps, %d wins" % (len(ads), wins))
PY
