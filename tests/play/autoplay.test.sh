# The built-in player wins every shipped stage in one pass with pointer events only: each stage
# shows the prank decided as cleared, then the win and the stored progress, and never a loss.
# Two runs from fresh data folders, at the same local time, write identical traces. After the third
# win the player declines the rating the game asks for, as a person would.
set -eu
play() {  # play DATA_DIR TRACE
  "$PRANKPOSE_BIN" --headless --autoplay --now 2027-03-01T10:00:00 --assets "$PRANKPOSE_ASSETS" --data-dir "$1" \
    --trace "$2"
}
play "$PLAY_TMP/d" first.jsonl
play "$PLAY_TMP/d_again" second.jsonl
cmp first.jsonl second.jsonl || { echo "two autoplay runs with the same seed wrote different traces"; exit 1; }
python3 - first.jsonl "$PRANKPOSE_ASSETS/scenes/main.json" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
stages = next(c["stages"] for o in json.load(open(sys.argv[2]))["objects"]
              for c in o.get("components", []) if c["type"] == "MainScene")
events = [l["event"] for l in lines]
assert "lose" not in events, [l for l in lines if l["event"] == "lose"]
assert not [l for l in lines if l["event"] in ("input_error", "log")], \
    [l for l in lines if l["event"] in ("input_error", "log")]
loads = [i for i, l in enumerate(lines) if l["event"] == "stage_loaded"]
played = [lines[i]["template"] for i in loads[:len(stages)]]
assert played == stages, "one pass plays every listed stage in order: %s" % played
for n, start in enumerate(loads[:len(stages)]):
    end = loads[n + 1] if n + 1 < len(loads) else len(lines)
    stage = lines[start:end]
    name = stage[0]["template"]
    order = [l["event"] for l in stage if l["event"] in ("game_started", "prank_started", "prank_decided", "win")]
    assert order == ["game_started", "prank_started", "prank_decided", "win"], (name, order)
    decided = next(l for l in stage if l["event"] == "prank_decided")
    assert decided["clear"] is True, (name, decided)
    win = next(l for l in stage if l["event"] == "win")
    stored = [(l["key"], l["value"]) for l in stage if l["event"] == "pref_set" and l["key"].startswith("Stage")]
    want = [("StageNum", (n + 1) % len(stages)), ("StageTotalNum", n + 2)]
    assert stored == want, (name, stored, want)
    assert (win["index"], win["total"]) == (want[0][1], want[1][1]), (name, win)
    # Only a finger: the play screen stays up until the prank button is pressed.
    shown = [l for l in stage if l["event"] == "screen" and l["name"] == "CompleteScreen" and l["shown"]]
    assert shown and shown[0]["frame"] == win["frame"], (name, shown)
rating = [l["shown"] for l in lines if l["event"] == "screen" and l["name"] == "RateAppScreen"]
assert rating == ([True, False] if len(stages) >= 3 else []), rating
end = lines[-1]
assert end["event"] == "run_end" and end["reason"] == "frames", end
assert end["frames"] < 600 * len(stages), "the pass takes under 10 s of game time a stage: %d frames" % end["frames"]
print("autoplay won %d stages in %d frames" % (len(stages), end["frames"]))
PY
# The pass resumes where the stored progress points: a second pass from the same folder starts
# again at the first stage (the last win wrapped) with the running number carried on.
play "$PLAY_TMP/d" resumed.jsonl
count=$(grep -c '"event":"win"' first.jsonl)
grep -q "\"event\":\"stage_loaded\",\"index\":0,\"total\":$((count + 1))" resumed.jsonl
grep -q "\"event\":\"win\",\"index\":1,\"total\":$((count + 2))" resumed.jsonl
echo "a second pass carries the running stage number on"
