# The back key on the start screen: it opens the exit dialog, a second back closes it, No closes
# it, the settings panel closes before anything else, and YES quits the run. During the start-up
# logo it asks nothing.
set -eu
cat > back.json <<'JSON'
{"events": [
  {"frame": 60, "event": "key", "key": "back"},
  {"frame": 130, "event": "key", "key": "back"},
  {"frame": 140, "event": "key", "key": "back"},
  {"frame": 150, "event": "key", "key": "back"},
  {"frame": 160, "event": "tap", "target": "button:no"},
  {"frame": 170, "event": "tap", "target": "button:settings"},
  {"frame": 180, "event": "key", "key": "back"},
  {"frame": 190, "event": "tap", "target": "button:settings"},
  {"frame": 200, "event": "tap", "target": "button:close"},
  {"frame": 210, "event": "key", "key": "back"},
  {"frame": 220, "event": "tap", "target": "button:ok"}
]}
JSON
"$PRANKPOSE_BIN" --headless --frames 400 --data-dir "$PLAY_TMP/data" --input back.json --trace back.jsonl
python3 - <<'PY'
import json
lines = [json.loads(l) for l in open("back.jsonl")]
assert not [l for l in lines if l["event"] == "input_error"], [l for l in lines if l["event"] == "input_error"]
shown = [(l["frame"], l["name"], l["shown"]) for l in lines
         if l["event"] == "screen" and l["name"] in ("ExitScreen", "SettingsScreen")]
assert shown == [(130, "ExitScreen", True), (140, "ExitScreen", False), (150, "ExitScreen", True),
                 (161, "ExitScreen", False), (171, "SettingsScreen", True), (180, "SettingsScreen", False),
                 (191, "SettingsScreen", True), (201, "SettingsScreen", False), (210, "ExitScreen", True),
                 (221, "ExitScreen", False)], shown
assert [l["frame"] for l in lines if l["event"] == "quit"] == [221], "YES asks to quit"
assert lines[-1]["event"] == "run_end" and lines[-1]["reason"] == "quit" and lines[-1]["frames"] < 230, lines[-1]
print("back key chain ok")
PY
# The panel's social buttons: online the page opens through the system, offline the
# internet-caution dialog shows and its OK closes it.
cat > pages.json <<'JSON'
{"events": [
  {"frame": 130, "event": "tap", "target": "button:settings"},
  {"frame": 140, "event": "tap", "target": "PopupCanvas/SettingsScreen/InstagramButton"},
  {"frame": 150, "event": "network", "reachable": "none"},
  {"frame": 155, "event": "tap", "target": "PopupCanvas/SettingsScreen/TwitterButton"},
  {"frame": 165, "event": "tap", "target": "button:ok"}
]}
JSON
"$PRANKPOSE_BIN" --headless --frames 180 --data-dir "$PLAY_TMP/data" --input pages.json --trace pages.jsonl
python3 - <<'PY'
import json
lines = [json.loads(l) for l in open("pages.jsonl")]
urls = [l["url"] for l in lines if l["event"] == "open_url"]
assert len(urls) == 1 and "instagram" in urls[0], urls
caution = [(l["frame"], l["shown"]) for l in lines if l["event"] == "screen" and l["name"] == "InternetCautionScreen"]
assert caution == [(156, True), (166, False)], caution
print("social pages ok")
PY
