/*
 * Plays the trousers prank on stages built in code and checks its limb pushes and swings, the
 * falling trousers, the audience and the sounds, for a win and for a loss. A test builds the
 * template, calls LoadAndPlay, sets the outcome where it matters, and then either presses the
 * prank or starts one swing routine directly on the loaded prank. Objects are looked up by path
 * after loading, because the builder fills a template rather than the running stage.
 */
#include "game/pranks/ani_ctrl2.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "game/pranks/detail/limb_motion.h"
#include "prank_fixture.h"

namespace game::test {
namespace {

// An animator enters Cheer only through the Action trigger, so the state name tells whether the
// prank has set it off.
constexpr const char* kCheerController = R"({"parameters": [{"name": "Action", "type": "trigger"}],
  "states": [{"name": "Idle"}, {"name": "Cheer"}],
  "transitions": [{"from": "Idle", "to": "Cheer", "conditions": [{"parameter": "Action"}]}]})";

class AniCtrl2Test : public PrankTest {
 protected:
  AniCtrl2Test() {
    // No state above names a clip, so the clip loader has nothing to find and hands back null.
    controller = engine::ParseAnimatorController(kCheerController, [](std::string_view) {
                   return engine::Result<engine::AnimationClipPtr>(nullptr);
                 }).Get();
  }
  /// A trousers prank: two limb targets each with its own centre, trousers at `pantsHeight` in
  /// their parent's space, a sprite, two audience members and the slide, laugh and win sounds.
  void BuildTrousersStage(float pantsHeight = 1.0f, engine::Vector3 rootM = {0, 1, 0}) {
    engine::Template& t = NewStage();
    Target(t, "Target", {0, 3, 0});
    engine::GameObject& prankObject = Part(t, "Prank");
    prankObject.SetTag("Ani");
    auto* prank = prankObject.AddComponent<AniCtrl2>();
    Rigs(t, *prank);
    prank->RootM = &Part(t, "RootM", rootM).GetTransform();
    for (int i = 0; i < 2; ++i) {
      const float side = i == 0 ? -1.0f : 1.0f;
      // bodyTarget and cetnerTransform are filled in step, since limb i turns about centre i. The
      // two centres share one position but are separate objects.
      prank->bodyTarget.emplace_back(&Part(t, "Body" + std::to_string(i), {side, 0, 0}).GetTransform());
      prank->cetnerTransform.emplace_back(&Part(t, "Centre" + std::to_string(i), {0, 1, 0}).GetTransform());
    }
    // The parent is raised so that local and world height differ: trousers at 1 under the hips are
    // at 3 in the world.
    engine::GameObject& hips = Part(t, "Hips", {0, 2, 0});
    prank->pants = &Part(t, "Pants", {0, pantsHeight, 0}, &hips).GetTransform();
    engine::GameObject& sprite = Part(t, "Sprite");
    prank->sprite = &sprite;
    for (int i = 0; i < 2; ++i) {
      auto* a = Part(t, "Audience" + std::to_string(i)).AddComponent<engine::Animator>();
      a->controller = controller;
      prank->audianceAnimator.emplace_back(a);
    }
    prank->dropSound = &Sound(t, "slide");
    prank->laughSound = &Sound(t, "laugh");
    prank->winSound = &Sound(t, "win");
  }
  AniCtrl2& Prank() { return StagePrankAs<AniCtrl2>(); }
  engine::Vector3 At(const std::string& path) { return InStage(path).GetTransform().Position(); }
  std::string_view Audience(int i) {
    return InStage("Audience" + std::to_string(i)).GetComponent<engine::Animator>()->CurrentStateName();
  }
  engine::AnimatorControllerPtr controller;
};

TEST_F(AniCtrl2Test, SpriteIsHiddenFromTheStartAndLimbsArePushedFromTheirCentres) {
  BuildTrousersStage();
  LoadAndPlay();
  EXPECT_FALSE(InStage("Sprite").ActiveSelf());
  PressPrank();
  EXPECT_TRUE(Prank().started);
  // From centre (0, 1): (-1, 0) moves along (-1, -1).
  const float s = 5.0f / std::sqrt(2.0f);
  // s is about 3.54, so this limb ends near (-4.54, -3.54), five units further from its centre.
  EXPECT_LT((At("Body0") - engine::Vector3{-1 - s, -s, 0}).Magnitude(), 1e-4f);
  EXPECT_LT((At("Body1") - engine::Vector3{1 + s, -s, 0}).Magnitude(), 1e-4f);
}

// The parameter is the outcome: true for a cleared stage, false for a lost one.
class AniCtrl2OutcomeTest : public AniCtrl2Test, public ::testing::WithParamInterface<bool> {};

TEST_P(AniCtrl2OutcomeTest, WinDropsTheTrousersShowsTheSpriteAndStartsTheAudience) {
  const bool clear = GetParam();
  BuildTrousersStage();
  LoadAndPlay();
  if (clear) playScreen->collisionCount = playScreen->targetCount;
  trace.clear();
  PressPrank();
  ctx.Step(FramesFor(AniCtrl2::kDecisionDelay) + 1);
  ASSERT_EQ(Events("prank_decided").size(), 1u);
  EXPECT_EQ(InStage("Sprite").ActiveSelf(), clear);
  // The audience is read one frame after the decision, which gives the animators an update to act
  // on the trigger.
  ctx.Step();
  EXPECT_EQ(Audience(0), clear ? "Cheer" : "Idle");
  EXPECT_EQ(Audience(1), clear ? "Cheer" : "Idle");

  ctx.Step(FramesFor(1.0f));
  const float pantsY = InStage("Hips/Pants").GetTransform().LocalPosition().y;
  if (clear) {
    EXPECT_LE(pantsY, AniCtrl2::kPantsDownHeight);
    // The trousers fall 4 * 0.02 = 0.08 per step and are not clamped, so they may end below the
    // stop height by up to one step.
    EXPECT_GT(pantsY, AniCtrl2::kPantsDownHeight - 4.0f * 0.02f - 1e-4f) << "stops within one step of the floor";
  } else {
    EXPECT_FLOAT_EQ(pantsY, 1.0f);
  }
  // The swings turn the targets clockwise in both outcomes until they point at 80 degrees.
  for (int i = 0; i < 2; ++i) {
    const float angle = detail::SwingAngle(At("RootM"), At("Body" + std::to_string(i)));
    EXPECT_TRUE(detail::SwingReached(angle, 80.0f, -25.0f)) << "limb " << i << " at " << angle;
  }
  ctx.Step(FramesFor(1.0f) + 2);
  EXPECT_EQ(Events(clear ? "win" : "lose").size(), 1u);
}

TEST_P(AniCtrl2OutcomeTest, OnlyAWinSoundsTheSlideAndTheLaughAtTheDecisionAndTheJingleWithTheResult) {
  const bool clear = GetParam();
  BuildTrousersStage();
  LoadAndPlay();
  if (clear) playScreen->collisionCount = playScreen->targetCount;
  PressPrank();
  const FrameSounds decision = StepUntilSounds("prank_decided");
  EXPECT_EQ(decision.before, Names{});
  EXPECT_EQ(decision.at, clear ? (Names{"slide", "laugh"}) : Names{});
  const FrameSounds result = StepUntilSounds(clear ? "win" : "lose");
  EXPECT_EQ(result.before, Names{});
  EXPECT_EQ(result.at, clear ? Names{"win"} : Names{});
}

INSTANTIATE_TEST_SUITE_P(Clear, AniCtrl2OutcomeTest, ::testing::Bool());

TEST_F(AniCtrl2Test, TrousersAlreadyLowMoveOneStepAndStop) {
  BuildTrousersStage(0.05f);
  LoadAndPlay();
  playScreen->collisionCount = playScreen->targetCount;
  PressPrank();
  ctx.Step(FramesFor(AniCtrl2::kDecisionDelay + 1.0f));
  // The step comes before the height check: 0.05 goes to -0.03, and only then does the fall stop.
  EXPECT_NEAR(InStage("Hips/Pants").GetTransform().LocalPosition().y, 0.05f - 4.0f * 0.02f, 1e-5f);
}

TEST_F(AniCtrl2Test, SwingThatStartsInsideItsWindowStillTurnsOnce) {
  BuildTrousersStage();
  LoadAndPlay();
  AniCtrl2& prank = Prank();
  // Limb 0 at 92 degrees, 12 inside the window; one turn of -25 takes it to 67, still inside.
  engine::Transform& body = InStage("Body0").GetTransform();
  // RootM and Centre0 are both at (0, 1, 0) here, so the angle seen from RootM changes by exactly
  // the 25 degrees of a turn.
  const float r = 2.0f, a = 92.0f * engine::Mathf::Deg2Rad;
  body.SetPosition({-r * std::cos(a), 1.0f - r * std::sin(a), 0});
  const engine::Vector3 before = body.Position();
  // The routine turns before it tests; testing first would leave the limb where it is and give 0
  // degrees below.
  prank.StartSequence(prank.RotateLimbRoutine(0, 80.0f, -25.0f));
  ctx.Step(10);
  const float turned = engine::Vector3::Angle(before - At("Centre0"), body.Position() - At("Centre0"));
  EXPECT_NEAR(turned, 25.0f, 0.01f) << "exactly one step";
}

TEST_F(AniCtrl2Test, SwingThatJumpsOverItsWindowEndsThere) {
  BuildTrousersStage();
  LoadAndPlay();
  AniCtrl2& prank = Prank();
  // Seen from RootM (inside the circle, near its edge) the seventh turn of limb 0 takes the
  // angle from 99.5 to 62.1 degrees: past the window of 15 about 80 without landing in it.
  InStage("RootM").GetTransform().SetPosition({-1.9f, 1.0f, 0});
  engine::Transform& body = InStage("Body0").GetTransform();
  body.SetPosition({2.0f, 1.0f, 0});
  engine::LogCapture log;
  prank.StartSequence(prank.RotateLimbRoutine(0, 80.0f, -25.0f));
  ctx.Step(60);
  // Angle reports 0 to 180 degrees, and seven turns make 175, so it still tells the count: an
  // eighth turn would read as 160, not 200.
  const float turned = engine::Vector3::Angle(engine::Vector3{2, 0, 0}, body.Position() - At("Centre0"));
  EXPECT_NEAR(turned, 7 * 25.0f, 0.01f) << "stopped at the seventh turn";
  EXPECT_EQ(log.Count(engine::LogLevel::Warn), 0) << "it ended by its angle, not by its limit";
}

TEST_F(AniCtrl2Test, StageWhoseSwingsCanNeverPointThatWayWarnsOnceEachAndTheSwingsStopAfterOneTurn) {
  // RootM far to the left: seen from there, a target turning about its centre never points up.
  BuildTrousersStage(1.0f, {-30, 1, 0});
  // Capture starts before loading, as the warnings come when the stage starts. Each target circles
  // its centre at a radius of about 1.41, so from x = -30 its direction stays within 3 degrees of
  // horizontal, far from 80.
  engine::LogCapture log;
  LoadAndPlay();
  EXPECT_EQ(log.Count(engine::LogLevel::Warn), 2) << "one warning for each of the two swings, when the stage starts";
  AniCtrl2& prank = Prank();
  engine::Transform& body = InStage("Body0").GetTransform();
  prank.StartSequence(prank.RotateLimbRoutine(0, 80.0f, -25.0f));
  const int limit = detail::SwingStepLimit(-25.0f);
  // Turns the step limit into frames with four fixed steps to spare, so even a swing that ran to
  // its limit would be over by then.
  ctx.Step(FramesFor(engine::Time::FixedDeltaTime() * float(limit + 4)));
  const engine::Vector3 stopped = body.Position();
  ctx.Step(30);
  EXPECT_EQ(body.Position(), stopped) << "the swing has stopped";
  EXPECT_EQ(log.Count(engine::LogLevel::Warn), 2) << "and says nothing more";
}

}  // namespace
}  // namespace game::test
