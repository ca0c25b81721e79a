/*
 * Checks how a textual target such as "button:start", "knob:1", "target:0" or an object path
 * becomes a screen point, and what the error says when it cannot. UI elements resolve to the
 * centre of their rect, while stage objects are projected through the main camera. Tests build a
 * stage, bring the game to the state in which the target is shown or hidden, then read the point
 * or message that the fixture's Resolve leaves behind.
 */
#include "game/stage/input_targets.h"

#include <gtest/gtest.h>

#include "stage_fixture.h"

namespace game::test {
namespace {

class InputTargetsTest : public StageTest {
 protected:
  // Keeps the outcome in the two fields so that tests can check it afterwards. A failed call
  // replaces the error but leaves the point of the last success in place, so read the point only
  // after a true result.
  bool Resolve(std::string_view target) {
    const engine::Result<engine::Vector2> found = ResolveInputTarget(target);
    error = found.GetError();
    if (!found.HasError()) at = found.Get();
    return !found.HasError();
  }
  engine::Vector2 at;
  std::string error;
};

TEST_F(InputTargetsTest, ButtonsResolveToTheirRectCentreWhileShown) {
  AddStage({.targets = {{0, 0, 0}}});
  BuildAndLoad();
  ASSERT_TRUE(Resolve("button:start")) << error;
  EXPECT_NEAR(at.x, 540.0f, 0.01f);  // anchored lower-left at (540, 400), centre pivot
  EXPECT_NEAR(at.y, 400.0f, 0.01f);
  EXPECT_FALSE(Resolve("button:prank"));
  EXPECT_NE(error.find("is not shown"), std::string::npos) << error;
  EXPECT_FALSE(Resolve("button:next"));
  EXPECT_NE(error.find("neither result screen"), std::string::npos) << error;

  // The lambda resolves the button once more and hands the point straight to Tap. It uses EXPECT
  // because a fatal ASSERT cannot be used in a function that returns a value.
  Tap([&] {
    EXPECT_TRUE(Resolve("button:start"));
    return at;
  }());
  ctx.Step(FramesFor(MainScene::kStartDelay) + 1);
  EXPECT_TRUE(MainScene::gameStart) << "a tap at the resolved point presses the start button";
  ASSERT_TRUE(Resolve("button:prank")) << error;
  EXPECT_NEAR(at.y, 200.0f, 0.01f);
  // Losing brings up the fail screen, whose next button then answers to the same name that failed
  // above while no result screen was up.
  scene->LoseGame();
  ASSERT_TRUE(Resolve("button:next")) << error;
  EXPECT_NEAR(at.y, 300.0f, 0.01f);
}

TEST_F(InputTargetsTest, KnobsAndTargetsResolveThroughTheMainCamera) {
  AddStage({.targets = {{0, 0, 0}, {1, 0, 0}}, .knobs = 2});
  BuildAndLoad();
  EXPECT_FALSE(Resolve("knob:0"));
  EXPECT_NE(error.find("is not shown"), std::string::npos) << "knobs are hidden until play starts: " << error;
  StartPlay();
  ASSERT_TRUE(Resolve("knob:1")) << error;
  // Computed from the knob's own world position, so the check holds wherever the fixture places
  // its knobs.
  const engine::Vector3 expected =
      engine::Camera::Main()->WorldToScreenPoint(StageManager::handelsUI[1]->GetTransform().Position());
  EXPECT_NEAR(at.x, expected.x, 0.01f);
  EXPECT_NEAR(at.y, expected.y, 0.01f);
  ASSERT_TRUE(Resolve("target:0")) << error;
  // The target stands at the world origin, which the camera projects to the middle of the 1080 by
  // 1920 screen.
  EXPECT_NEAR(at.x, 540.0f, 0.01f);
  EXPECT_NEAR(at.y, 960.0f, 0.01f);
}

TEST_F(InputTargetsTest, ObjectPathsResolveUIAtTheRectCentreAndWorldObjectsProjected) {
  BuildAndLoad();
  ASSERT_TRUE(Resolve("Canvas/MainScreen/StartButton")) << error;
  EXPECT_NEAR(at.x, 540.0f, 0.01f);
  EXPECT_NEAR(at.y, 400.0f, 0.01f);
  // The spawned stage carries the "(Clone)" suffix, which has to be part of the path.
  ASSERT_TRUE(Resolve("Stage(Clone)/Prank")) << error;
  EXPECT_NEAR(at.x, 540.0f, 0.01f);
}

TEST_F(InputTargetsTest, MissingOrMalformedTargetsSayWhy) {
  AddStage({.targets = {{0, 0, 0}}, .knobs = 1});
  BuildAndLoad();
  // Well-formed indices past the end report how many entries exist, while a letter, an empty index
  // or a negative one is answered with the expected form. So "target:-1" is a malformed target and
  // not an index out of range.
  const std::pair<const char*, const char*> cases[] = {
      {"knob:3", "registered 1 knobs"},
      {"knob:x", "expected knob:<index>"},
      {"knob:", "expected knob:<index>"},
      {"target:1", "has 1 target points"},
      {"target:-1", "expected target:<index>"},
      {"button:quit", "unknown button"},
      {"Nowhere/Thing", "no such object"},
  };
  for (const auto& [target, why] : cases) {
    SCOPED_TRACE(target);
    EXPECT_FALSE(Resolve(target));
    EXPECT_NE(error.find(why), std::string::npos) << error;
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the message has the target as its prefix.
    EXPECT_EQ(error.rfind(target, 0), 0u) << "the message starts with the target";
  }
}

TEST_F(InputTargetsTest, AWorldTargetBehindTheCameraOrWithoutOneIsNotShown) {
  // At z = -20 the target lies behind the camera, where a projected point would be meaningless on
  // screen.
  AddStage({.targets = {{0, 0, -20}}});
  BuildAndLoad();
  EXPECT_FALSE(Resolve("target:0"));
  EXPECT_NE(error.find("behind the main camera"), std::string::npos) << error;
  // With its object inactive the camera no longer counts as the main one, so a world object now
  // fails for a different reason than above.
  engine::Camera::Main()->Owner().SetActive(false);
  EXPECT_FALSE(Resolve("Stage(Clone)/Prank"));
  EXPECT_NE(error.find("no main camera"), std::string::npos) << error;
}

}  // namespace
}  // namespace game::test
