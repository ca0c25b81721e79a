/*
 * Plays the gas prank on a stage built in code and follows it from the press through the burst and
 * the decision to the result, for a win and for a loss. The outcome is set directly on the
 * class-wide AniParents::isClear, after loading and before the press. Timing is checked by
 * stepping frames, so a count starts where the previous one stopped.
 */
#include "game/pranks/ani_ctrl3.h"

#include <gtest/gtest.h>

#include "prank_fixture.h"

namespace game::test {
namespace {

// The parameter is the outcome, true for a win. The TEST_F cases share this fixture but have no
// parameter, so they must not call GetParam.
class AniCtrl3Test : public PrankTest, public ::testing::WithParamInterface<bool> {
 protected:
  /// A gas prank: the rigs, the idle gas and the burst, the pranked person and, with `sounds`, the
  /// gas and win sounds.
  void BuildGasStage(bool sounds = true) {
    engine::Template& t = NewStage();
    Target(t, "Target", {0, 3, 0});
    engine::GameObject& prankObject = Part(t, "Prank");
    prankObject.SetTag("Ani");
    auto* prank = prankObject.AddComponent<AniCtrl3>();
    Rigs(t, *prank);
    engine::GameObject& normal = Part(t, "NormalGas");
    normal.SetActive(false);  // shown by the prank when it is created
    prank->normalGas = &normal;
    prank->prankGas = &Part(t, "PrankGas");
    prank->other = &Person(t, {3, 0, 0});
    if (!sounds) return;
    prank->gasSound = &Sound(t, "gas");
    prank->winSound = &Sound(t, "win");
  }
  bool Shown(const std::string& path) { return InStage(path).ActiveSelf(); }
};

TEST_P(AniCtrl3Test, BurstComesInBothOutcomesAndOnlyAWinTurnsThePersonIntoARagdoll) {
  const bool clear = GetParam();
  BuildGasStage();
  LoadAndPlay();
  EXPECT_TRUE(Shown("NormalGas"));
  EXPECT_FALSE(Shown("PrankGas"));
  AniParents::isClear = clear;
  trace.clear();
  PressPrank();
  EXPECT_FALSE(Shown("NormalGas"));
  EXPECT_FALSE(Shown("PosedLook"));
  EXPECT_TRUE(Shown("GravityLook"));

  // For a delay of N frames the burst must still be hidden after N - 2 and shown after N + 1,
  // which leaves room for a frame or so of rounding.
  ctx.Step(FramesFor(AniCtrl3::kBurstDelay) - 2);
  EXPECT_FALSE(Shown("PrankGas"));
  ctx.Step(3);
  EXPECT_TRUE(Shown("PrankGas"));
  const int decided = StepUntil("prank_decided");
  // StepUntil counts from where it is called, and N + 1 frames have already run since the press,
  // so they are added before comparing with both delays together.
  ExpectAbout(decided + FramesFor(AniCtrl3::kBurstDelay) + 1, AniCtrl3::kBurstDelay + AniCtrl3::kDecisionDelay);
  EXPECT_EQ(Shown("Other/RagDollMan"), clear);
  EXPECT_EQ(Shown("Other/Idleman"), !clear);
  ExpectAbout(StepUntil(clear ? "win" : "lose"), AniParents::kResultDelay);
  EXPECT_TRUE(Events(clear ? "lose" : "win").empty());
}

TEST_P(AniCtrl3Test, BurstSoundsInBothOutcomesAndOnlyAWinGetsTheJingle) {
  const bool clear = GetParam();
  BuildGasStage();
  LoadAndPlay();
  AniParents::isClear = clear;
  PressPrank();
  ctx.Step(FramesFor(AniCtrl3::kBurstDelay) - 2);
  EXPECT_EQ(Played(), Names{});
  ctx.Step(3);
  EXPECT_EQ(Played(), Names{"gas"}) << "with the burst";
  EXPECT_EQ(StepUntilSounds("prank_decided").at, Names{});
  const FrameSounds result = StepUntilSounds(clear ? "win" : "lose");
  EXPECT_EQ(result.before, Names{});
  EXPECT_EQ(result.at, clear ? Names{"win"} : Names{});
}

INSTANTIATE_TEST_SUITE_P(Clear, AniCtrl3Test, ::testing::Bool());

TEST_F(AniCtrl3Test, StageWithoutSoundsPlaysThroughSilentlyAndWithoutWarnings) {
  BuildGasStage(false);
  LoadAndPlay();
  AniParents::isClear = true;
  engine::LogCapture log;
  PressPrank();
  ASSERT_GE(StepUntil("win"), 0);
  EXPECT_EQ(Played(), Names{});
  EXPECT_EQ(log.Count(engine::LogLevel::Warn), 0);
}

TEST_F(AniCtrl3Test, SecondStartDoesNothing) {
  BuildGasStage();
  LoadAndPlay();
  PressPrank();
  ctx.Step(FramesFor(AniCtrl3::kBurstDelay) + 1);
  // The press hid the idle gas; showing it again by hand makes a second run visible, since that
  // would hide it once more.
  InStage("NormalGas").SetActive(true);
  StagePrankAs<AniCtrl3>().StartAni();
  EXPECT_TRUE(Shown("NormalGas")) << "a second start hides nothing";
  ctx.Step(FramesFor(AniCtrl3::kDecisionDelay + AniParents::kResultDelay) + 3);
  EXPECT_EQ(Events("prank_decided").size(), 1u);
}

}  // namespace
}  // namespace game::test
