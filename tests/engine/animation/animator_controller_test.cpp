/*
 * Checks how controller JSON becomes parameters, states and transitions that refer to each other
 * by index, and how broken JSON is refused. Clips come from a fake source that the parser calls
 * with the path a state names, so no file or real clip data is needed. One test reads back a sound
 * controller; the other feeds in one mistake at a time and looks for its place in the error.
 */
#include "engine/animation/animator_controller.h"

#include <gtest/gtest.h>

#include <map>

namespace engine::test {
namespace {

/// Clips by name, so controllers can be read without files.
ClipSource FakeClips(std::map<std::string, AnimationClipPtr, std::less<>>& loaded) {
  // The returned source holds a reference to the map, so the map must outlive the parse that uses
  // it.
  return [&loaded](std::string_view path) -> Result<AnimationClipPtr> {
    if (path == "missing.json") return Fail("missing.json: cannot be read");
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::string(path);
    // Keeping the same pointer that is handed out lets a test prove by identity that a state got
    // the clip it named.
    loaded[std::string(path)] = clip;
    return clip;
  };
}

TEST(AnimatorController, ReadsParametersStatesAndTransitions) {
  std::map<std::string, AnimationClipPtr, std::less<>> loaded;
  Result<AnimatorControllerPtr> r = ParseAnimatorController(R"({
    "parameters": [{"name": "Action", "type": "trigger"}, {"name": "Mood", "type": "float", "default": 0.5},
                   {"name": "Seated", "type": "bool", "default": true}],
    "states": [{"name": "Idle", "clip": "idle.json"}, {"name": "Cheer", "clip": "cheer.json", "speed": 2},
               {"name": "Still"}],
    "defaultState": "Cheer",
    "transitions": [{"from": "Idle", "to": "Cheer", "duration": 0.25, "conditions": [{"parameter": "Action"}]},
                    {"from": "Any", "to": "Still", "conditions": [{"parameter": "Mood", "mode": "less", "threshold": 0}]},
                    {"from": "Cheer", "to": "Idle", "hasExitTime": true, "exitTime": 0.75}]})",
                                                       FakeClips(loaded));
  ASSERT_FALSE(r.HasError()) << r.GetError();
  const AnimatorController& c = *r.Get();
  ASSERT_EQ(c.parameters.size(), 3u);
  EXPECT_EQ(c.parameters[1].type, AnimatorParameterType::Float);
  EXPECT_FLOAT_EQ(c.parameters[1].defaultValue, 0.5f);
  // Defaults are stored as floats for a bool too, so true reads back as 1.
  EXPECT_FLOAT_EQ(c.parameters[2].defaultValue, 1.0f);
  ASSERT_EQ(c.states.size(), 3u);
  EXPECT_EQ(c.states[0].clip, loaded["idle.json"]);
  EXPECT_FLOAT_EQ(c.states[1].speed, 2.0f);
  EXPECT_EQ(c.states[2].clip, nullptr);
  // State names become positions in the states list: Cheer stands second, hence 1, although Idle
  // comes first.
  EXPECT_EQ(c.defaultState, 1);
  ASSERT_EQ(c.transitions.size(), 3u);
  EXPECT_EQ(c.transitions[0].from, 0);
  EXPECT_FLOAT_EQ(c.transitions[0].duration, 0.25f);
  // Any is a marker and not a state, which is why the broken cases below refuse a state of that
  // name.
  EXPECT_EQ(c.transitions[1].from, AnimatorTransition::kAnyState);
  EXPECT_EQ(c.transitions[1].conditions[0].mode, ConditionMode::Less);
  EXPECT_TRUE(c.transitions[2].hasExitTime);
  EXPECT_FLOAT_EQ(c.transitions[2].exitTime, 0.75f);
}

struct BadController {
  const char* json;
  // Text the error must contain: a JSON pointer to the mistake, or the clip source's own message
  // for the clip that cannot be read.
  const char* where;
};

TEST(AnimatorController, BrokenControllersAreRefusedNamingThePlace) {
  // The transition to the unknown B carries an exit time because one with neither exit time nor
  // conditions is refused for that alone, as the entry after it shows.
  const BadController cases[] = {
      {R"({"states": []})", "/states"},
      {R"({})", "/states"},
      {R"({"states": [{"name": "A"}], "extra": 1})", "/extra"},
      {R"({"states": [{"name": "A"}, {"name": "A"}]})", "/states/1/name"},
      {R"({"states": [{"name": "Any"}]})", "/states/0/name"},
      {R"({"states": [{"name": "A", "clip": "missing.json"}]})", "missing.json"},
      {R"({"states": [{"name": "A"}], "defaultState": "B"})", "/defaultState"},
      {R"({"parameters": [{"name": "P", "type": "colour"}], "states": [{"name": "A"}]})", "/parameters/0/type"},
      {R"({"parameters": [{"name": "P", "type": "trigger", "default": 1}], "states": [{"name": "A"}]})",
       "/parameters/0/default"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "hasExitTime": true}]})",
       "/transitions/0/to"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})", "/transitions/0"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "X"}]}]})",
       "/transitions/0/conditions/0/parameter"},
      {R"({"parameters": [{"name": "T", "type": "trigger"}], "states": [{"name": "A"}],
           "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "T", "mode": "greater"}]}]})",
       "/transitions/0/conditions/0/mode"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "hasExitTime": true, "duration": -1}]})",
       "/transitions/0/duration"},
  };
  for (const BadController& c : cases) {
    SCOPED_TRACE(c.json);
    std::map<std::string, AnimationClipPtr, std::less<>> loaded;
    const Result<AnimatorControllerPtr> r = ParseAnimatorController(c.json, FakeClips(loaded));
    EXPECT_TRUE(r.HasError());
    EXPECT_NE(r.GetError().find(c.where), std::string::npos) << r.GetError();
  }
}

}  // namespace
}  // namespace engine::test
