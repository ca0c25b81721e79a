// The shipped scene and stage templates, loaded as the game loads them and played through the
// real UI event system: a broken reference or setting in data/ fails here, not in a player's hands.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/ui/text.h"
#include "framework/animation/ui_number_animation.h"
#include "framework/animation/ui_scale_animation.h"
#include "tests/game/stage/shipped_scene_fixture.h"

namespace game::test {
namespace {

class MainSceneDataTest : public ShippedSceneTest {};

// Loads each template by itself, so a failure names the stage and the load error instead of
// showing up later as a broken scene.
TEST_F(MainSceneDataTest, EveryStageTemplateLoads) {
  for (const char* stage : {"stages/placeholder_chair.json", "stages/placeholder_gas.json"}) {
    SCOPED_TRACE(stage);
    engine::LoadError error;
    engine::Template* t = engine::Assets::Instance().LoadTemplate(stage, error);
    ASSERT_NE(t, nullptr) << error.ToString();
    std::vector<StageManager*> managers;
    t->Root().GetComponents(managers);
    // Exactly one manager has to sit on the template's root; none or a second one fails.
    EXPECT_EQ(managers.size(), 1u);
  }
}

TEST_F(MainSceneDataTest, TheSceneOpensOnTheStartScreenOverTheStoredStage) {
  // The stored index counts from zero and picks the second template. The running number is a
  // separate key, left unset here, so the label still reads "STAGE 1" on that second stage.
  store.SetInt("StageNum", 1);
  // A fatal assertion inside a helper ends only the helper; this wrapper ends the test as well,
  // before it uses pointers that were not set.
  ASSERT_NO_FATAL_FAILURE(LoadMain());
  EXPECT_EQ(Screens(), (std::vector<bool>{true, false, false, false}));
  ASSERT_NE(scene->currentStage.Get(), nullptr);
  EXPECT_EQ(scene->currentStage->Name(), "PlaceholderGas(Clone)");
  // The scene holds more markers than this stage has targets: four against two.
  EXPECT_EQ(playScreen->answerPoints.size(), 4u);
  EXPECT_EQ(playScreen->targetCount, 2);
  EXPECT_EQ(playScreen->stageText->GetText(), "STAGE 1");
  ASSERT_NE(scene->mainCamera.Get(), nullptr);
  EXPECT_FALSE(scene->mainCamera->victoryEffect->ActiveSelf());
  for (const char* target : {"button:start", "target:0", "target:1"}) {
    const engine::Result<engine::Vector2> found = ResolveInputTarget(target);
    ASSERT_FALSE(found.HasError()) << found.GetError();
    const engine::Vector2 at = found.Get();
    EXPECT_TRUE(at.x > 0 && at.x < 1080 && at.y > 0 && at.y < 1920) << target << " is on the screen";
  }
}

TEST_F(MainSceneDataTest, APrankWithoutAPoseFailsAndNextReloadsTheSameStageStoringNothing) {
  ASSERT_NO_FATAL_FAILURE(LoadMain());
  TapTarget("button:start");
  ctx.Step(FramesFor(MainScene::kStartDelay) + 1);
  EXPECT_EQ(Screens(), (std::vector<bool>{false, true, false, false}));
  TapTarget("button:prank");
  // Long enough for the prank to run its course and the result to appear; nothing has touched the
  // targets, so the result is a loss.
  ctx.Step(FramesFor(3.5f));
  EXPECT_EQ(Screens(), (std::vector<bool>{false, false, true, false}));
  TapTarget("button:next");
  ctx.Step(2);
  EXPECT_EQ(Screens(), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(scene->currentStage->Name(), "PlaceholderChair(Clone)");
  // A loss writes neither key, which is why the reload lands on the first stage again.
  EXPECT_FALSE(store.HasKey("StageNum"));
  EXPECT_FALSE(store.HasKey("StageTotalNum"));
}

TEST_F(MainSceneDataTest, AWinShowsTheConfettiAndTheCompleteScreenAndNextGoesOn) {
  ASSERT_NO_FATAL_FAILURE(LoadMain());
  TapTarget("button:start");
  ctx.Step(FramesFor(MainScene::kStartDelay) + 1);
  // The prank is judged by comparing this count with the number of targets, so setting it stands
  // in for a real pose and has to happen before the tap.
  playScreen->collisionCount = playScreen->targetCount;  // as the contact sensors report a full pose
  TapTarget("button:prank");
  ctx.Step(FramesFor(3.5f));
  EXPECT_EQ(Screens(), (std::vector<bool>{false, false, false, true}));
  EXPECT_TRUE(scene->mainCamera->victoryEffect->ActiveSelf());
  // From a first launch at index 0 and number 1, the win stores index 1 and number 2, and the next
  // load takes both.
  EXPECT_EQ(store.GetInt("StageNum", -1), 1);
  EXPECT_EQ(store.GetInt("StageTotalNum", -1), 2);
  TapTarget("button:next");
  ctx.Step(2);
  EXPECT_EQ(scene->currentStage->Name(), "PlaceholderGas(Clone)");
  EXPECT_EQ(playScreen->stageText->GetText(), "STAGE 2");
}

TEST_F(MainSceneDataTest, ScreensAnimateWithoutHoldingUpInput) {
  store.SetInt("StageTotalNum", 12);
  ASSERT_NO_FATAL_FAILURE(LoadMain());
  // The start button breathes.
  engine::Transform& pulse = mainScreen->startPulse->GetTransform();
  // Sixty samples, one for each frame: the largest proves that the button grows beyond 1.04, and
  // the last proves that it shrinks again and does not just keep growing.
  std::vector<float> sizes;
  for (int i = 0; i < 60; ++i) {
    ctx.Step();
    sizes.push_back(pulse.LocalScale().x);
  }
  EXPECT_GT(*std::max_element(sizes.begin(), sizes.end()), 1.04f);
  EXPECT_LT(sizes.back(), 1.04f) << "and comes back";

  // Markers pulse until their target is touched, then (after their pop) rest at their own size.
  TapTarget("button:start");
  // The extra 20 frames let the marker's pulse climb clearly above its resting size before it is
  // measured.
  ctx.Step(FramesFor(MainScene::kStartDelay) + 20);
  framework::UIScaleAnimation* marker = playScreen->answerPointPulses[0].Get();
  ASSERT_NE(marker, nullptr);
  EXPECT_GT(marker->GetTransform().LocalScale().x, marker->initScale.x + 0.05f);
  playScreen->SetAnswerPointColor(*playScreen->targetPoints[0], true);
  // The pop has to end first, as it scales the same transform; afterwards the size must equal the
  // resting one exactly, which shows that the pulse has stopped.
  ctx.Step(FramesFor(PlayScreen::kPopSeconds) + 2);
  EXPECT_EQ(marker->GetTransform().LocalScale(), marker->initScale);
  playScreen->SetAnswerPointColor(*playScreen->targetPoints[0], false);
  ctx.Step(FramesFor(PlayScreen::kPopSeconds) + 20);
  EXPECT_GT(marker->GetTransform().LocalScale().x, marker->initScale.x + 0.05f) << "pulses again once left";

  // The complete screen slides in, counts up to the stage just cleared, and takes a tap at once.
  playScreen->collisionCount = playScreen->targetCount;
  TapTarget("button:prank");
  ASSERT_NO_FATAL_FAILURE(StepUntilComplete());
  engine::Text* count = completeScreen->stageCounter->text.Get();
  ASSERT_NE(count, nullptr);
  std::vector<std::string> shown;
  for (int i = 0; i < FramesFor(1.0f); ++i) {
    ctx.Step();
    // Keeps a text only when it differs from the last one, so the list holds the steps of the
    // count. More than three entries means that it really counted and did not jump to the end.
    if (shown.empty() || shown.back() != count->GetText()) shown.push_back(count->GetText());
  }
  EXPECT_GT(shown.size(), 3u) << "the number counts up";
  // Play began at number 12 and the win raises the stored number, but this screen names the stage
  // just cleared, so it ends on 12.
  EXPECT_EQ(shown.back(), "STAGE 12 CLEAR!");

  store.SetInt("StageTotalNum", 3);
  TapTarget("button:next");
  ctx.Step(3);
  TapTarget("button:start");
  ctx.Step(FramesFor(MainScene::kStartDelay) + 1);
  playScreen->collisionCount = playScreen->targetCount;
  TapTarget("button:prank");
  ASSERT_NO_FATAL_FAILURE(StepUntilComplete());
  ctx.Step(2);
  // Two frames after the screen appears its panel is still away from its final height of 0. The
  // tap below therefore has to find and hit a moving button.
  EXPECT_NE(completeScreen->nextButton->Owner().GetTransform().Parent()->RectData()->anchoredPosition.y, 0.0f)
      << "still sliding in";
  TapTarget("button:next");
  ctx.Step();
  EXPECT_EQ(Screens(), (std::vector<bool>{true, false, false, false})) << "a tap during the slide-in works";
}

TEST_F(MainSceneDataTest, AMarkerPopsAsItsTargetTurnsGreenAndThePrankButtonPulsesWhileAllAre) {
  ASSERT_NO_FATAL_FAILURE(LoadMain());
  TapTarget("button:start");
  ctx.Step(FramesFor(MainScene::kStartDelay) + 1);
  ASSERT_EQ(playScreen->targetCount, 2);
  framework::UIScaleAnimation* pulse = playScreen->prankPulse.Get();
  ASSERT_NE(pulse, nullptr);
  engine::Transform& marker = *playScreen->answerPoints[0];
  // The resting size is read from the animation, as the marker's current scale may be in the
  // middle of a pulse.
  const engine::Vector3 rest = playScreen->answerPointPulses[0]->initScale;
  // Tracks the prank button's largest scale over some frames.
  const auto largestPulse = [&](int frames) {
    // Each pass reads the scale before it steps, so the current frame is included. The call also
    // moves the game on by the given number of frames, which later checks rely on.
    float largest = 0.0f;
    for (int i = 0; i < frames; ++i, ctx.Step()) largest = std::max(largest, pulse->GetTransform().LocalScale().x);
    return largest;
  };

  playScreen->SetAnswerPointColor(*playScreen->targetPoints[0], true);
  ctx.Step();
  EXPECT_GT(marker.LocalScale().x, rest.x * 1.4f) << "the marker pops";
  // One target of two is green, so the button must stay at exactly 1. The same frames let the
  // marker's pop finish, which the next check needs.
  EXPECT_FLOAT_EQ(largestPulse(FramesFor(PlayScreen::kPopSeconds) + 2), 1.0f) << "one of two: the button waits";
  EXPECT_EQ(marker.LocalScale(), rest) << "and settles at its own size";

  playScreen->SetAnswerPointColor(*playScreen->targetPoints[1], true);
  EXPECT_GT(largestPulse(40), 1.05f) << "every target green: the prank button pulses";
  playScreen->SetAnswerPointColor(*playScreen->targetPoints[1], false);
  ctx.Step();
  EXPECT_GT(playScreen->answerPoints[1]->LocalScale().x, rest.x * 1.4f) << "a lost target pops too";
  // Sampling starts one frame after the target was lost, so the button has to be back at 1 by then
  // and not ease out over several frames.
  EXPECT_FLOAT_EQ(largestPulse(40), 1.0f) << "one lost: the button rests";
}

}  // namespace
}  // namespace game::test
