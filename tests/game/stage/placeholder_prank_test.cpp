/*
 * Runs the placeholder prank on a loaded stage and steps time past its two delays. The clear flag
 * is settled and traced once decisionDelay has passed; resultDelay later the game ends on the win
 * or the lose screen. A second case takes the controller's tag away, so the result has nobody to
 * go to and a warning is logged.
 */
#include "game/stage/placeholder_prank.h"

#include <gtest/gtest.h>

#include "stage_fixture.h"

namespace game::test {
namespace {

class PlaceholderPrankTest : public StageTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PlaceholderPrankTest, DecidesByTheClearFlagThenReportsTwoSecondsLater) {
  const bool clear = GetParam();
  AddStage({.targets = {{0, 0, 0}}});
  BuildAndLoad();
  StartPlay();
  playScreen->collisionCount = clear ? 1 : 0;
  trace.clear();
  Click(playScreen->prankButton.Get());
  auto* prank = ctx.Rt().FindWithTag("Ani")->GetComponent<PlaceholderPrank>();
  ASSERT_NE(prank, nullptr);

  ctx.Step(FramesFor(prank->decisionDelay) + 1);
  auto decided = Events("prank_decided");
  ASSERT_EQ(decided.size(), 1u);
  EXPECT_EQ(decided[0]->fields, clear ? R"("clear":true)" : R"("clear":false)");
  StagePrank::isClear = !clear;  // a change after the decision point does not matter
  EXPECT_FALSE(MainScene::endGame);

  // The step above already ran one frame past the decision, so this one stops about a frame short
  // of the result, and the three frames after it cross that point.
  ctx.Step(FramesFor(prank->resultDelay) - 2);
  EXPECT_FALSE(MainScene::endGame) << "the result waits the whole resultDelay";
  ctx.Step(3);
  EXPECT_TRUE(MainScene::endGame);
  EXPECT_EQ(Screens(), (std::vector<bool>{false, false, !clear, clear}));
  EXPECT_EQ(Events(clear ? "win" : "lose").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Clear, PlaceholderPrankTest, ::testing::Bool());

TEST_F(PlaceholderPrankTest, WithoutAControllerItWarnsInsteadOfReporting) {
  AddStage({});
  BuildAndLoad();
  scene->Owner().SetTag("Untagged");
  auto* prank = ctx.Rt().FindWithTag("Ani")->GetComponent<PlaceholderPrank>();
  engine::LogCapture log;
  prank->StartAni();
  ctx.Step(FramesFor(prank->decisionDelay + prank->resultDelay) + 2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "tagged \"MainScene\""));
  EXPECT_FALSE(MainScene::endGame);
}

}  // namespace
}  // namespace game::test
