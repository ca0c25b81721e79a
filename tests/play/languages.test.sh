# The game speaks the language of the device's locale (the device profile's), English for a locale
# it has no table for; the settings panel's language row picks another, which is stored and spoken
# at once and at every later start. A table that does not parse is reported once and English is
# spoken instead; a missing text of a table shows in English with one warning naming it.
set -eu
profile() {  # profile FILE LANGUAGE COUNTRY
  printf '{"locale": {"language": "%s", "country": "%s"}}' "$2" "$3" > "$1"
}
profile german.json de DE
profile japanese.json ja JP
profile portuguese.json pt PT
run() {  # run DATA TRACE [ARGS...]
  local data="$1" trace="$2"
  shift 2
  "$PRANKPOSE_BIN" --headless --data-dir "$PLAY_TMP/$data" --trace "$trace" "$@"
}
# The language row, then French.
cat > pick.json <<'JSON'
{"events": [
  {"frame": 130, "event": "tap", "target": "button:settings"},
  {"frame": 160, "event": "tap", "target": "PopupCanvas/SettingsScreen/LanguageButton"},
  {"frame": 190, "event": "tap", "target": "PopupCanvas/LanguageScreen/fr"}
]}
JSON
run de de.jsonl --frames 140 --device-profile german.json
run ja ja.jsonl --frames 5 --device-profile japanese.json
run pt pt.jsonl --frames 5 --device-profile portuguese.json
run de picked.jsonl --frames 230 --device-profile german.json --input pick.json
run de again.jsonl --frames 5 --device-profile german.json

# A package whose German table has a line without its tab, and whose Spanish one lacks a text.
# shellcheck source=lib/own_copy.sh
source "$PLAY_DIR/lib/own_copy.sh"
own_copy Data
broken_line="$(grep -n '^dialog.ok' "$assets/Data/texts_de.tsv" | cut -d: -f1)"
sed -i "${broken_line}s/\t/ /" "$assets/Data/texts_de.tsv"
sed -i '/^settings.title\t/d' "$assets/Data/texts_es.tsv"
profile spanish.json es MX
run broken broken.jsonl --frames 5 --assets "$assets" --device-profile german.json
run lacking lacking.jsonl --frames 150 --assets "$assets" --device-profile spanish.json --input pick.json

BROKEN_LINE="$broken_line" python3 - <<'PY'
import json, os
def load(name):
    return [json.loads(l) for l in open(name)]
def ev(lines, name):
    return [l for l in lines if l["event"] == name]
def languages(lines):
    return [(l["code"], l["source"]) for l in ev(lines, "language")]
def logs(lines, level):
    return [l["message"] for l in ev(lines, "log") if l["level"] == level]

de = load("de.jsonl")
assert languages(de) == [("de", "device")], languages(de)
assert ev(de, "language")[0]["frame"] == 0, "spoken from the first frame"
assert not [l for l in ev(de, "pref_set") if l["key"] == "Language"], "following the device stores nothing"
assert not logs(de, "warn") and not logs(de, "error"), "the shipped tables are complete: %s" % logs(de, "warn")
assert languages(load("ja.jsonl")) == [("en", "device")], "a locale without a table reads English"
assert languages(load("pt.jsonl")) == [("pt-BR", "device")], "Portugal's Portuguese reads Brazil's"

picked = load("picked.jsonl")
assert languages(picked) == [("de", "device"), ("fr", "settings")], languages(picked)
assert [l["value"] for l in ev(picked, "pref_set") if l["key"] == "Language"] == ["fr"]
assert languages(load("again.jsonl")) == [("fr", "stored")], "the choice outlives the run"

broken = load("broken.jsonl")
errors = [m for m in logs(broken, "error") if "texts_de" in m]
assert len(errors) == 1 and "line %s:" % os.environ["BROKEN_LINE"] in errors[0] and "shows English instead" in errors[0], logs(broken, "error")
assert not logs(broken, "warn"), "no warning a text: %s" % logs(broken, "warn")

lacking = load("lacking.jsonl")
warnings = [m for m in logs(lacking, "warn") if "settings.title" in m]
assert len(warnings) == 1 and "texts_es" in warnings[0] and "English" in warnings[0], logs(lacking, "warn")
print("device language, the player's choice, a broken table and a missing text")
PY
