# Each stop signal (SIGTERM, SIGINT, SIGHUP when the terminal goes, SIGQUIT) ends a run like the
# window's close button: exit 0, run_end with reason "quit" as the last line, the store whole.
# A SIGHUP the parent ignores (nohup) stays ignored.
set -eu
scene="$PLAY_DIR/fixtures/camera_scene.json"
python3 - "$PRANKPOSE_BIN" "$scene" <<'PY'
import json, os, signal, subprocess, sys, time
binary, scene = sys.argv[1], sys.argv[2]
STOPS = [signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGQUIT]

def start(name, ignored=()):
    trace = name + ".jsonl"
    def dispositions():
        # Whatever the test runner ignores, the game starts as from a terminal.
        for s in STOPS:
            signal.signal(s, signal.SIG_IGN if s in ignored else signal.SIG_DFL)
    p = subprocess.Popen([binary, "--headless", "--frames", "2000000000", "--scene", scene, "--stage", "2",
                          "--data-dir", name + "-data", "--trace", trace], preexec_fn=dispositions)
    deadline = time.time() + 60
    while time.time() < deadline:  # running frames, not still starting up
        if os.path.exists(trace) and sum(1 for _ in open(trace)) >= 2:
            return p, trace
        time.sleep(0.05)
    p.kill()
    sys.exit("FAIL %s: the run did not start" % name)

for s in STOPS:
    p, trace = start(s.name)
    time.sleep(0.2)
    p.send_signal(s)
    status = p.wait(timeout=60)
    lines = [json.loads(l) for l in open(trace)]
    assert status == 0, "%s: exit %d" % (s.name, status)
    assert lines[-1]["event"] == "run_end" and lines[-1]["reason"] == "quit", (s.name, lines[-1])
    # The desktop's store is a file in the data folder; the browser's lives in the page's IndexedDB.
    if os.environ.get("PRANKPOSE_PLAY_PLATFORM") != "web":
        assert os.path.getsize(s.name + "-data/prefs.sqlite3") > 0, s.name
    print("ok  ", s.name, "ends the run after", lines[-1]["frames"], "frames")

p, trace = start("ignored", ignored=(signal.SIGHUP,))
p.send_signal(signal.SIGHUP)
time.sleep(0.5)
assert p.poll() is None, "an ignored SIGHUP ended the run"
p.send_signal(signal.SIGTERM)
assert p.wait(timeout=60) == 0
print("ok   an ignored SIGHUP stays ignored")
PY
