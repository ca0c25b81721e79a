/*
 * Pins down the JSON form of an input script: what ParseInputScript accepts for each kind of
 * event, what it says about a malformed script, and which paths LoadInputScript refuses. The
 * parser takes the text and a file name that labels its errors, and returns a Result with either
 * the script or a message. Messages are matched by a part of their text, so a change of wording,
 * or of the place named in it, shows up here.
 */
#include "engine/window/input_script.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Covers the spellings as well as the kinds: "type" works in place of "event", and the end of a
// drag may be an array, an object with x and y, an object with a target, or a plain string that
// names the target.
TEST(InputScript, ReadsEveryEventKind) {
  const Result<InputScript> parsed = ParseInputScript(R"({"events": [
      {"frame": 0, "event": "down", "x": 1, "y": 2},
      {"frame": 1, "event": "move", "target": "knob:0"},
      {"frame": 2, "type": "up", "x": 3.5, "y": 4},
      {"frame": 3, "event": "tap", "target": "button:start"},
      {"frame": 4, "event": "drag", "from": {"target": "knob:1"}, "to": [10, 20], "frames": 5},
      {"frame": 5, "event": "drag", "from": "knob:2", "to": {"x": 1, "y": 1}},
      {"frame": 6, "event": "key", "key": "back"},
      {"frame": 7, "event": "network", "reachable": "carrier"},
      {"frame": 8, "event": "quit"}]})", "s.json");
  ASSERT_FALSE(parsed.HasError()) << parsed.GetError();
  const InputScript& r = parsed.Get();
  ASSERT_EQ(r.events.size(), 9u);
  // The field at holds the point or target of a single-point event and the start of a drag; to is
  // used for the drag's end.
  EXPECT_EQ(r.events[0].at.position, (Vector2{1, 2}));
  EXPECT_EQ(r.events[1].at.target, "knob:0");
  EXPECT_EQ(r.events[2].kind, ScriptEventKind::Up);
  EXPECT_EQ(r.events[4].at.target, "knob:1");
  EXPECT_EQ(r.events[4].to.position, (Vector2{10, 20}));
  EXPECT_EQ(r.events[4].frames, 5);
  // The script gives no frames for this drag, so it gets the default of 30.
  EXPECT_EQ(r.events[5].frames, 30);
  EXPECT_EQ(r.events[5].at.target, "knob:2");
  EXPECT_EQ(r.events[7].reachable, "carrier");
  EXPECT_EQ(r.events[8].kind, ScriptEventKind::Quit);
}

TEST(InputScript, ErrorsNameTheFileAndThePlace) {
  struct Case {
    const char* json;
    const char* expected;
  };
  // Numbers fail at two stages. 1e400 is too large even for a double, so the JSON reader stops
  // with a line and column; 1e39 is a fine double but above the largest float, about 3.4e38, so
  // the field check names events[0].x. The delta of 1e300 is caught in the same way. Control
  // characters in an unknown event name come back escaped, so that printing the message cannot
  // send them raw to a terminal. The row with a quit before a bad tap shows that the index is that
  // of the failing entry.
  const Case cases[] = {
      {"{", "s.json: not valid JSON"},
      {R"({"evts": []})", "s.json: expected an object with an \"events\" array"},
      {R"({"events": [3]})", "s.json: events[0]: expected an object"},
      {R"({"events": [{"event": "tap", "x": 1, "y": 1}]})", "events[0].frame: expected a frame number"},
      {R"({"events": [{"frame": -1, "event": "tap", "x": 1, "y": 1}]})", "events[0].frame"},
      {R"({"events": [{"frame": 1.5, "event": "tap", "x": 1, "y": 1}]})", "events[0].frame"},
      // The last int frame once overflowed the frame after it.
      {R"({"events": [{"frame": 2147483647, "event": "tap", "x": 1, "y": 1}]})", "events[0].frame: expected a frame number from 0 to 10000000"},
      {R"({"events": [{"frame": 0, "event": "tap", "x": 1e400, "y": 1}]})", "s.json: not valid JSON at line 1, column 47: number overflow"},
      {R"({"events": [{"frame": 0, "event": "tap", "x": 1e39, "y": 1}]})", "events[0].x: expected a number"},
      {"{\"events\": [{\"frame\": 0, \"event\": \"j\\u001b]0;x\\u0007\\n\"}]}", R"(unknown event "j\x1b]0;x\x07\n")"},
      {R"({"events": [{"frame": 0, "event": "jump"}]})", "events[0].event: unknown event \"jump\""},
      {R"({"events": [{"frame": 0}]})", "events[0].event: expected the event's name"},
      {R"({"events": [{"frame": 0, "event": "tap", "x": 1}]})", "events[0]: expected y"},
      {R"({"events": [{"frame": 0, "event": "tap", "x": "1", "y": 1}]})", "events[0].x: expected a number"},
      {R"({"events": [{"frame": 0, "event": "tap", "target": ""}]})", "events[0].target"},
      {R"({"events": [{"frame": 0, "event": "drag", "from": [1, 2]}]})", "events[0]: a drag needs \"to\""},
      {R"({"events": [{"frame": 0, "event": "drag", "from": [1], "to": [1, 2]}]})", "events[0].from: expected [x, y]"},
      {R"({"events": [{"frame": 0, "event": "drag", "from": [1, 1], "to": [1, 2], "frames": 0}]})", "events[0].frames"},
      {R"({"events": [{"frame": 0, "event": "key", "key": "home"}]})", "events[0].key: expected \"back\""},
      {R"({"events": [{"frame": 0, "event": "network", "reachable": "wifi"}]})", "events[0].reachable"},
      {R"({"events": [{"frame": 0, "event": "quit"}, {"frame": 1, "event": "tap"}]})", "events[1]: expected x"},
      {R"({"events": [], "deltas": 0.016})", "s.json: deltas: expected an array"},
      {R"({"events": [], "deltas": [0.016, -0.01]})", "s.json: deltas[1]: expected seconds, 0 or more"},
      {R"({"events": [], "deltas": [0.016, "0.02"]})", "s.json: deltas[1]"},
      {R"({"events": [], "deltas": [1e300]})", "s.json: deltas[0]"},
      {R"({"events": [], "seed": -1})", "s.json: seed: expected a whole number, 0 or more"},
      {R"({"events": [], "seed": 1.5})", "s.json: seed"},
      {R"({"events": [], "seed": "7"})", "s.json: seed"},
      {R"({"events": [], "options": ["consent"]})", "s.json: options: expected an object of texts"},
      {R"({"events": [], "options": {"consent": "ask", "level": 2}})", "s.json: options.level: expected a text"},
  };
  for (const Case& c : cases) {
    const Result<InputScript> r = ParseInputScript(c.json, "s.json");
    // Stops at a script that was wrongly accepted, as there would be no error text to search
    // below.
    ASSERT_TRUE(r.HasError()) << c.json;
    // Printing the script and the whole message makes a failing row recognisable, since the rows
    // have no labels.
    EXPECT_NE(r.GetError().find(c.expected), std::string::npos) << c.json << "\n  gave: " << r.GetError();
  }
}

TEST(InputScript, MissingFileIsAnError) {
  const Result<InputScript> r = LoadInputScript("/nonexistent/script.json");
  ASSERT_TRUE(r.HasError());
  // The message starts from the path as it was passed in, so a user can tell which script is
  // meant.
  EXPECT_NE(r.GetError().find("/nonexistent/script.json: no such file"), std::string::npos) << r.GetError();
  // A folder, a device and an endless file are refused, not read.
  EXPECT_NE(LoadInputScript("/tmp").GetError().find("/tmp: is a folder, not a file"), std::string::npos);
  // The kind of file has to be settled before reading: this device has no end, so reading it to
  // the end would never return.
  EXPECT_NE(LoadInputScript("/dev/zero").GetError().find("/dev/zero: is not a regular file"), std::string::npos);
}

}  // namespace
}  // namespace engine
