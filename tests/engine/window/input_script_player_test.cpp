/*
 * Parses JSON input scripts, steps an InputScriptPlayer through them and compares the window
 * events it gives out frame by frame. Play and Ev write events in the same short text form, so a
 * whole run is compared as one list. Frames are stepped in rising order, since a tap, key or drag
 * leaves follow-ups for later frames. The recording test closes the circle: live events are
 * recorded, saved, loaded and replayed, and two InputState objects must then agree.
 */
#include "engine/window/input_script_player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/window/input_recorder.h"
#include "engine/window/input_state.h"

namespace engine {
namespace {

using T = WindowEventType;

// A script that does not parse fails the test here but yields an empty list, as a function that
// returns a value cannot use the ASSERT macros.
std::vector<ScriptEvent> Parse(const char* json) {
  Result<InputScript> r = ParseInputScript(json, "test.json");
  EXPECT_FALSE(r.HasError()) << r.GetError();
  return r.HasError() ? std::vector<ScriptEvent>{} : std::move(r).Get().events;
}

// Plays frames 0..last and lists "frame:type@x,y" for each event given out.
std::vector<std::string> Play(InputScriptPlayer& p, int last, const InputScriptPlayer::Resolver& resolve = {}) {
  // Positions are cut to whole numbers, so fractions would go unnoticed; the scripts here are
  // chosen to land on whole points.
  std::vector<std::string> out;
  for (int f = 0; f <= last; ++f)
    for (const WindowEvent& e : p.Step(f, resolve).events)
      out.push_back(std::to_string(f) + ":" + std::to_string(int(e.type)) + "@" + std::to_string(int(e.position.x)) +
                    "," + std::to_string(int(e.position.y)));
  return out;
}

// Has to build exactly the text that Play builds, or every comparison fails.
std::string Ev(int frame, T type, int x = 0, int y = 0) {
  return std::to_string(frame) + ":" + std::to_string(int(type)) + "@" + std::to_string(x) + "," + std::to_string(y);
}

TEST(InputScriptPlayer, TapPressesThenReleasesTheNextFrame) {
  InputScriptPlayer p(Parse(R"({"events": [{"frame": 2, "event": "tap", "x": 5, "y": 6}]})"));
  EXPECT_EQ(Play(p, 5), (std::vector<std::string>{Ev(2, T::PointerDown, 5, 6), Ev(3, T::PointerUp, 5, 6)}));
  EXPECT_TRUE(p.Finished());
}

TEST(InputScriptPlayer, DragMovesAlongTheLineAndReleasesOneFrameAfterArriving) {
  InputScriptPlayer p(Parse(R"({"events": [{"frame": 1, "event": "drag", "from": [0, 0], "to": [40, 80], "frames": 4}]})"));
  // Each of the 4 frames moves by (40, 80) / 4 = (10, 20). The press is at frame 1, the end is
  // reached at 1 + 4 = 5, and the release follows at 6.
  EXPECT_EQ(Play(p, 10), (std::vector<std::string>{Ev(1, T::PointerDown), Ev(2, T::PointerMove, 10, 20),
                                                   Ev(3, T::PointerMove, 20, 40), Ev(4, T::PointerMove, 30, 60),
                                                   Ev(5, T::PointerMove, 40, 80), Ev(6, T::PointerUp, 40, 80)}));
}

TEST(InputScriptPlayer, LongDragsCostOneFollowUpEachAndStillInterleaveInOrder) {
  // 100 drags of 100,000 frames once scheduled ten million moves up front.
  std::string json = R"({"events": [)";
  for (int i = 0; i < 100; ++i)
    json += std::string(i ? "," : "") + R"({"frame": 0, "event": "drag", "from": [0, 0], "to": [1, 1], "frames": 100000})";
  InputScriptPlayer many(Parse((json + "]}").c_str()));
  many.Step(0, {});
  many.Step(1, {});
  // Step 0 presses and step 1 makes the first moves; each drag then has just its next follow-up
  // waiting, so 100 are scheduled and not 100 times 100,000.
  EXPECT_EQ(many.Scheduled(), 100u);

  // A tap and a second drag starting mid-drag keep the frame-then-start order of their follow-ups.
  InputScriptPlayer p(Parse(R"({"events": [{"frame": 0, "event": "drag", "from": [0, 0], "to": [30, 0], "frames": 3},
      {"frame": 1, "event": "tap", "x": 7, "y": 7}, {"frame": 2, "event": "drag", "from": [0, 5], "to": [0, 10], "frames": 1}]})"));
  // Within a frame, follow-ups of earlier events come before events that start there: frame 2
  // gives the first drag's move, the tap's release and then the new drag's press. Both drags
  // arrive at frame 3, so both release at 4, the older one first.
  EXPECT_EQ(Play(p, 6), (std::vector<std::string>{
                            Ev(0, T::PointerDown), Ev(1, T::PointerMove, 10), Ev(1, T::PointerDown, 7, 7),
                            Ev(2, T::PointerMove, 20), Ev(2, T::PointerUp, 7, 7), Ev(2, T::PointerDown, 0, 5),
                            Ev(3, T::PointerMove, 30), Ev(3, T::PointerMove, 0, 10), Ev(4, T::PointerUp, 30),
                            Ev(4, T::PointerUp, 0, 10)}));
  EXPECT_TRUE(p.Finished());
}

TEST(InputScriptPlayer, BackKeyAndQuitAndNetwork) {
  InputScriptPlayer p(Parse(R"({"events": [{"frame": 0, "event": "key", "key": "back"},
      {"frame": 1, "event": "network", "reachable": "none"}, {"frame": 3, "event": "quit"}]})"));
  // A key event acts like a tap, with its release one frame later. The network change is no window
  // event and travels in the frame's own field.
  InputScriptPlayer::Frame f0 = p.Step(0, {});
  ASSERT_EQ(f0.events.size(), 1u);
  EXPECT_EQ(f0.events[0].type, T::BackDown);
  InputScriptPlayer::Frame f1 = p.Step(1, {});
  EXPECT_EQ(f1.events[0].type, T::BackUp);
  EXPECT_EQ(f1.network, "none");
  p.Step(2, {});
  EXPECT_EQ(p.Step(3, {}).events[0].type, T::Quit);
}

TEST(InputScriptPlayer, TargetsResolveWhenTheEventStartsAndMissingOnesAreReported) {
  InputScriptPlayer p(Parse(R"({"events": [{"frame": 0, "event": "tap", "target": "button:start"},
      {"frame": 1, "event": "drag", "from": "knob:9", "to": [1, 1]}]})"));
  int calls = 0;
  auto resolve = [&](const std::string& target) -> Result<Vector2> {
    ++calls;
    if (target == "button:start") return Vector2{100, 200};
    return Fail("no such knob");
  };
  InputScriptPlayer::Frame f0 = p.Step(0, resolve);
  EXPECT_EQ(f0.events[0].position, (Vector2{100, 200}));
  InputScriptPlayer::Frame f1 = p.Step(1, resolve);
  ASSERT_EQ(f1.errors.size(), 1u);
  EXPECT_EQ(f1.errors[0], "target \"knob:9\": no such knob");
  ASSERT_EQ(f1.events.size(), 1u);  // only the tap's release; the drag is skipped
  // One call for the tap and one for the drag: the tap's release reuses the point found at its
  // press, even if the target would have moved since.
  EXPECT_EQ(calls, 2);
  // A drag whose start cannot be found leaves nothing scheduled, so it neither presses nor keeps
  // the player from finishing.
  EXPECT_TRUE(p.Finished());
}

TEST(InputScriptPlayer, EventsOutOfOrderInTheFilePlayInFrameOrder) {
  InputScriptPlayer p(Parse(R"({"events": [{"frame": 3, "event": "down", "x": 3, "y": 0},
      {"frame": 1, "event": "down", "x": 1, "y": 0}]})"));
  EXPECT_EQ(Play(p, 4), (std::vector<std::string>{Ev(1, T::PointerDown, 1), Ev(3, T::PointerDown, 3)}));
}

TEST(InputScriptPlayer, ARecordingReplaysToTheSameInputStateAndDeltas) {
  // A person's frames: press, drag while held, hover moves after release (not needed), back key.
  const std::vector<std::pair<int, WindowEvent>> live = {
      {2, {T::PointerMove, {5, 5}}},   {3, {T::PointerDown, {10, 10}}}, {4, {T::PointerMove, {20, 15}}},
      {4, {T::PointerMove, {30, 20}}}, {6, {T::PointerUp, {30, 20}}},   {7, {T::PointerMove, {90, 90}}},
      {9, {T::BackDown}},
  };
  // Real frame times as a window measures them: none is a round decimal or a 1/60 s step.
  const std::vector<float> deltas = {1.0f / 60.0f, 0.0512345f, 0.3999f, 1e-4f, 0.0f, 0.0333333f, 0.016f};
  InputRecorder recorder;
  for (const auto& [frame, e] : live) recorder.Record(frame, e);
  for (float d : deltas) recorder.RecordDelta(d);
  // This is 2^53 - 1; up to there a double holds each whole number exactly, so the seed survives a
  // trip through JSON numbers.
  recorder.SetSeed(9007199254740991u);  // a fresh seed's largest
  recorder.SetOption("consent", "ask");
  // The quotes and the line break must be escaped when saved, in the name as well as in the value.
  recorder.SetOption("odd \"name\"", "a\nvalue");
  const auto path = std::filesystem::temp_directory_path() / "prankpose_recording.json";
  const Result<void> saved = recorder.Save(path.string());
  ASSERT_FALSE(saved.HasError()) << saved.GetError();
  Result<InputScript> loaded = LoadInputScript(path.string());
  // Removed before the load is checked, so a failed load leaves no file behind.
  std::filesystem::remove(path);
  ASSERT_FALSE(loaded.HasError()) << loaded.GetError();
  const InputScript& parsed = loaded.Get();
  // Of the 7 live events, the moves at frames 2 and 7 happen with nothing pressed and are dropped.
  EXPECT_EQ(parsed.events.size(), 5u);  // hover moves (not pressed) are not kept
  EXPECT_EQ(parsed.deltas, deltas);      // bit for bit, so the replay steps the game alike
  EXPECT_EQ(parsed.seed, 9007199254740991u);
  EXPECT_EQ(parsed.options, (std::map<std::string, std::string>{{"consent", "ask"}, {"odd \"name\"", "a\nvalue"}}));
  InputScriptPlayer player(parsed.events);

  // One state is fed the live events, the other the replayed ones, each with its own BeginFrame so
  // that their edges clear together.
  InputState a, b;
  for (int f = 0; f <= 10; ++f) {
    a.BeginFrame();
    b.BeginFrame();
    for (const auto& [frame, e] : live)
      if (frame == f) a.Apply(e);
    for (const WindowEvent& e : player.Step(f, {}).events) b.Apply(e);
    SCOPED_TRACE(f);
    EXPECT_EQ(a.PointerDownThisFrame(), b.PointerDownThisFrame());
    EXPECT_EQ(a.PointerHeld(), b.PointerHeld());
    EXPECT_EQ(a.PointerUpThisFrame(), b.PointerUpThisFrame());
    // Only the press is compared: the live list never releases the key, while a script's key event
    // releases itself a frame later.
    EXPECT_EQ(a.BackDownThisFrame(), b.BackDownThisFrame());
    // The dropped hover moves leave the positions apart while nothing is pressed: at frame 7 the
    // live state is at (90, 90) and the replay still at (30, 20).
    if (a.PointerHeld() || a.PointerUpThisFrame()) {
      EXPECT_EQ(a.PointerPosition(), b.PointerPosition());
    }
  }
}

}  // namespace
}  // namespace engine
