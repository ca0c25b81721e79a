# The shipped game: start, prank with no pose, fail screen, next reloads the same stage and stores nothing.
set -eu
cat > lose.json <<'JSON'
{"events": [
  {"frame": 130, "event": "tap", "target": "button:start"},
  {"frame": 145, "event": "tap", "target": "button:prank"},
  {"frame": 425, "event": "tap", "target": "button:next"},
  {"frame": 435, "event": "tap", "target": "button:next"}
]}
JSON
"$PRANKPOSE_BIN" --headless --frames 455 --data-dir "$PLAY_TMP/data" --input lose.json --trace trace.jsonl
python3 - trace.jsonl <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
ev = lambda name: [l for l in lines if l["event"] == name]
loaded = ev("stage_loaded")
assert len(loaded) == 2, loaded
assert [(l["index"], l["total"]) for l in loaded] == [(0, 1), (0, 1)], loaded
assert len(loaded[0]["targets"]) >= 1 and loaded[0]["template"].startswith("stages/"), loaded[0]
start, prank = ev("game_started"), ev("prank_started")
assert len(start) == 1 and len(prank) == 1 and prank[0]["clear"] is False, (start, prank)
decided = ev("prank_decided")
assert len(decided) == 1 and decided[0]["clear"] is False, decided
lose = ev("lose")
assert len(lose) == 1 and (lose[0]["index"], lose[0]["total"]) == (0, 1), lose
assert lose[0]["time"] - decided[0]["time"] >= 2.0 - 1e-6, "the result comes two seconds after the decision"
assert not ev("win"), "no win"
stage_keys = [l for l in ev("pref_set") if l["key"] in ("StageNum", "StageTotalNum")]
assert not stage_keys, stage_keys
shown = [(l["name"], l["shown"]) for l in ev("screen")]
assert ("FailScreen", True) in shown and shown[-2:] == [("MainScreen", True), ("FailScreen", False)], shown
errors = ev("input_error")
assert len(errors) == 1 and "button:next" in errors[0]["message"], "the second next finds no result screen: %s" % errors
assert not [l for l in ev("log") if l["level"] in ("warn", "error")], ev("log")
print("lose loop ok")
PY
