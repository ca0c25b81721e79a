# Every stage starts in its own pose whatever was played before it: the knobs (which sit on the
# limbs' tips) and the targets of each stage_loaded in one autoplay pass stand where a fresh start
# of that stage puts them. A stage loaded in the frame the last one is destroyed once stood on the
# last one's props (after the crate stage, the next prankster's right foot rested on the crate).
set -eu
"$PRANKPOSE_BIN" --headless --autoplay --assets "$PRANKPOSE_ASSETS" --data-dir "$PLAY_TMP/pass" --trace pass.jsonl
count=$(python3 -c "import json,sys; print(json.loads(open(sys.argv[1]).readline())['stages'])" pass.jsonl)
for ((k = 0; k < count; k++)); do
  "$PRANKPOSE_BIN" --headless --frames 3 --stage "$k" --assets "$PRANKPOSE_ASSETS" --data-dir "$PLAY_TMP/fresh$k" \
    --trace "fresh$k.jsonl"
done
python3 - pass.jsonl "$count" <<'PY'
import json, sys
def loads(name):
    return [l for l in map(json.loads, open(name)) if l["event"] == "stage_loaded"]
def places(load):
    return [k["screen"] for k in load["knobs"]] + [t["world"] for t in load["targets"]]
passed = loads(sys.argv[1])
count = int(sys.argv[2])
assert len(passed) >= count, "the pass loads every stage: %d of %d" % (len(passed), count)
bad = []
for load in passed[1:]:
    fresh = loads("fresh%d.jsonl" % load["index"])[0]
    for got, want in zip(places(load), places(fresh)):
        if max(abs(a - b) for a, b in zip(got, want)) > 0.01:
            bad.append((load["template"], got, want))
assert not bad, "stages that start in another pose after the one before: %s" % bad
print("%d stages loaded after another start as fresh" % (len(passed) - 1))
PY
