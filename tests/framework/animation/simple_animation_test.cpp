// The world transform animations: where a move or scale run starts and ends in each direction, how
// curves shape forward and reversed runs, the start delay with hiding, spins and turns, and the
// clock each one runs on.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/ui/easing.h"
#include "framework/animation/simple_move_animation.h"
#include "framework/animation/simple_rotate_animation.h"
#include "framework/animation/simple_scale_animation.h"
#include "tests/support/engine_test_context.h"

namespace framework {
namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

class WorldAnimationTest : public ::testing::Test {
 protected:
  // The time scale is static state shared by all tests, so a test that paused the game must not
  // leave the next one paused.
  ~WorldAnimationTest() override { engine::Time::SetTimeScale(1.0f); }

  /// A component on a new object placed at `local` before it wakes.
  template <typename T>
  T& Add(Vector3 local = {}, bool rect = false) {
    // The rect and the position come before the component because runs are measured from this
    // place: {5, 5} with a DeltaPos of {1, 2} ends at {6, 7}.
    engine::GameObject& o = ctx.Spawn("Prop");
    if (rect) o.GetTransform().AddRect();
    o.GetTransform().SetLocalPosition(local);
    return *o.AddComponent<T>();
  }
  // Reads the position from where a move writes it: the anchored position for an object with a
  // rect, the local x and y otherwise.
  static Vector2 Pos(const SimpleAnimation& a) {
    const engine::Transform& t = a.GetTransform();
    if (t.HasRect()) return t.RectData()->anchoredPosition;
    return {t.LocalPosition().x, t.LocalPosition().y};
  }
  // Degrees between the actual rotation and a pure turn about y. Comparing rotations instead of
  // Euler angles makes 270 and -90 count as equal, and a tilt about another axis shows up as an
  // error.
  static float AngleY(const engine::Transform& t, float expected) {
    return Quaternion::Angle(t.LocalRotation(), Quaternion::Euler(0, expected, 0));
  }

  engine::test::EngineTestContext ctx;
};

TEST_F(WorldAnimationTest, MoveRunsStartAndEndByDirectionAndKeepAWorldObjectsDepth) {
  struct Case {
    bool moveToInitPos, reverse, uiElement;
    Vector2 start, end, curDelta;
  };
  // MoveToInitPos makes the initial position the end of the forward run instead of its start, and
  // reverse swaps the two ends. With a delta of 100, forward to the initial position runs from
  // -100 to 0, and its reverse from 0 to -100 with CurDeltaPos negated.
  const Case cases[] = {
      {true, false, false, {-100, 0}, {0, 0}, {100, 0}},
      {true, true, false, {0, 0}, {-100, 0}, {-100, 0}},
      {false, false, false, {0, 0}, {100, 0}, {100, 0}},
      {false, true, false, {100, 0}, {0, 0}, {-100, 0}},
      {true, false, true, {-100, 0}, {0, 0}, {100, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "moveToInitPos " << c.moveToInitPos << " reverse " << c.reverse << " ui "
                                    << c.uiElement);
    auto& move = Add<SimpleMoveAnimation>({0, 0, 3}, c.uiElement);
    move.MoveToInitPos = c.moveToInitPos;
    move.DeltaPos = {100, 0};
    move.AnimTime = 1;
    int ended = 0;
    // Starting puts the object at the start point at once, so the next checks hold before a frame
    // has run.
    move.StartAnimation(c.reverse, [&] { ++ended; });
    EXPECT_EQ(Pos(move), c.start);
    EXPECT_EQ(move.CurDeltaPos(), c.curDelta);
    EXPECT_EQ(move.ToPos(), c.end);
    EXPECT_TRUE(move.Animating());
    // 30 frames of 1/60 s are half the run. One frame moves 100 / 60, about 1.7, which the
    // tolerance of 2 allows for.
    ctx.Step(30);
    const Vector2 halfway = c.start + c.curDelta * 0.5f;
    EXPECT_NEAR(Pos(move).x, halfway.x, 2.0f);
    // 70 frames in all are more than the 60 needed. The end is compared exactly, so the last step
    // must land on the target and not merely near it.
    ctx.Step(40);
    EXPECT_EQ(Pos(move), c.end);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(move.Animating());
    if (!c.uiElement) {
      EXPECT_EQ(move.GetTransform().LocalPosition().z, 3.0f) << "a world object keeps its own z";
    }
  }
}

TEST_F(WorldAnimationTest, AReversedScaleRetracesTheCurveWhileAReversedMoveEasesInAgain) {
  const auto easeIn = std::make_shared<const engine::AnimationCurve>(engine::CurveFromEase(engine::Ease::InQuad));
  // Returns 61 values, the start and one after each of 60 frames, so index i is the state at i/60
  // s of a one second run.
  auto sample = [&](auto& anim, bool reverse, auto read) {
    std::vector<float> values;
    anim.StartAnimation(reverse);
    values.push_back(read());
    for (int i = 0; i < 60; ++i) {
      ctx.Step();
      values.push_back(read());
    }
    return values;
  };

  auto& scale = Add<SimpleScaleAnimation>();
  scale.DeltaScale = {1, 1, 1};
  scale.AnimTime = 1;
  scale.AnimCurve = easeIn;
  auto scaleX = [&] { return scale.GetTransform().LocalScale().x; };
  const std::vector<float> forward = sample(scale, false, scaleX);
  const std::vector<float> backward = sample(scale, true, scaleX);
  // InQuad gives 0.25 at half time, so a scale going from 1 to 2 is at 1.25 there.
  EXPECT_LT(forward[30], 1.3f) << "eases in: well under half way at half time";
  // A reversed scale passes through the forward values in mirror order: backward[45] is compared
  // with forward[15], about 1.06 in both.
  for (size_t i = 1; i + 1 < forward.size(); ++i)
    EXPECT_NEAR(backward[i], forward[forward.size() - 1 - i], 2e-3f) << "frame " << i;

  auto& move = Add<SimpleMoveAnimation>();
  move.DeltaPos = {100, 0};
  move.AnimTime = 1;
  move.AnimCurve = easeIn;
  auto moveX = [&] { return Pos(move).x; };
  const std::vector<float> out = sample(move, false, moveX);
  const std::vector<float> back = sample(move, true, moveX);
  // A reversed move applies the curve to its own progress from the far end. At frame 30 it has
  // covered 25 of 100 and stands at 75, where a retraced curve would give 25.
  for (size_t i = 1; i + 1 < out.size(); ++i) {
    EXPECT_NEAR(100.0f - back[i], out[i], 0.2f) << "frame " << i << ": the same easing, from the other end";
  }
  EXPECT_GT(back[30], 70.0f) << "the way back starts slowly too";
}

TEST_F(WorldAnimationTest, StartDelayHidesForwardMovesAndScalesAndEveryRotation) {
  enum Kind { Move, Scale, Rotate };
  // Each kind has its own rule for HideUntilDelay: a reversed move or scale stays visible through
  // the delay, while a rotation hides both ways and gets its scale back. The reversed scale waits
  // at 1 and jumps to its start of 1.5 when the delay ends.
  struct Case {
    Kind kind;
    bool reverse;
    float scaleDuringDelay;
    float scaleAfterDelay;
  };
  // Scale runs here go from 1 to 1.5; a move leaves its object hidden after the delay.
  const Case cases[] = {
      {Move, false, 0.0f, 0.0f},   {Move, true, 1.0f, 1.0f},    {Scale, false, 0.0f, 1.0f},
      {Scale, true, 1.0f, 1.5f},   {Rotate, false, 0.0f, 1.0f}, {Rotate, true, 0.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " reverse " << c.reverse);
    SimpleAnimation* anim = nullptr;
    if (c.kind == Move) anim = &Add<SimpleMoveAnimation>();
    if (c.kind == Scale) {
      auto& s = Add<SimpleScaleAnimation>();
      s.DeltaScale = {0.5f, 0.5f, 0.5f};
      anim = &s;
    }
    if (c.kind == Rotate) anim = &Add<SimpleRotateAnimation>();
    anim->DelayTime = 1;
    anim->AnimTime = 1;
    anim->HideUntilDelay = true;
    anim->StartAnimation(c.reverse);
    // The first sample is half way through the one second delay. The second is at its end, where a
    // scale run has moved by at most about one frame, 0.5 / 60 = 0.008, hence the tolerance of
    // 0.01.
    ctx.Step(30);
    EXPECT_EQ(anim->GetTransform().LocalScale().x, c.scaleDuringDelay);
    ctx.Step(30);
    EXPECT_NEAR(anim->GetTransform().LocalScale().x, c.scaleAfterDelay, 0.01f);
  }
}

TEST_F(WorldAnimationTest, ZeroDurationJumpsToTheEndAfterTheDelay) {
  auto& move = Add<SimpleMoveAnimation>({5, 5, 0});
  move.DeltaPos = {1, 2};
  // AnimTime is left at its default, so only the delay takes time: 20 frames (0.33 s) are still
  // inside it and 35 frames (0.58 s) are past it.
  move.DelayTime = 0.5f;
  int ended = 0;
  move.StartAnimation(false, [&] { ++ended; });
  ctx.Step(20);
  EXPECT_EQ(Pos(move), (Vector2{5, 5}));
  EXPECT_EQ(ended, 0);
  ctx.Step(15);
  EXPECT_EQ(Pos(move), (Vector2{6, 7}));
  EXPECT_EQ(ended, 1);
}

TEST_F(WorldAnimationTest, ASpinWithADurationTurnsThatFarAndStops) {
  auto& spin = Add<SimpleRotateAnimation>();
  // 90 degrees a second for 2 s is a turn of 180. One frame turns 1.5 degrees, which the tolerance
  // of 2 covers.
  spin.RotateSpeeds = {0, 90, 0};
  spin.AnimTime = 2;
  int ended = 0;
  spin.StartAnimation(false, [&] { ++ended; });
  ctx.Step(60);
  EXPECT_LT(AngleY(spin.GetTransform(), 90), 2.0f);
  ctx.Step(70);
  EXPECT_LT(AngleY(spin.GetTransform(), 180), 2.0f);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(spin.Animating());
  const Quaternion stopped = spin.GetTransform().LocalRotation();
  ctx.Step(10);
  EXPECT_EQ(spin.GetTransform().LocalRotation(), stopped) << "it keeps its last angles";
}

TEST_F(WorldAnimationTest, AnEndlessSpinKeepsItsSpeedForHours) {
  // 100 degrees a second in frames of a third of a second: four thousand seconds of spinning.
  auto& spin = Add<SimpleRotateAnimation>();
  spin.RotateSpeeds = {0, 100, 0};
  spin.StartAnimation();
  // Kept in float so that the expected angle starts from the same rounded step as the spin; only
  // the total is taken in double.
  const float step = 100.0f * (1.0f / 3.0f);
  constexpr int kFrames = 12000;
  ctx.Step(kFrames, 1.0f / 3.0f);
  // About 400000 degrees in all, or 40 after whole turns. Near that size floats are 1/32 degree
  // apart, so a running float total that was never wrapped would round on every frame and drift
  // well past the 0.5 allowed here.
  const double expected = std::fmod(static_cast<double>(step) * kFrames, 360.0);
  EXPECT_LT(AngleY(spin.GetTransform(), static_cast<float>(expected)), 0.5f);
  EXPECT_TRUE(spin.Animating());
}

TEST_F(WorldAnimationTest, TurnsGoFromTheStartAnglesLinearlyWithoutTakingTheShortWay) {
  auto& turn = Add<SimpleRotateAnimation>();
  turn.GetTransform().SetLocalEulerAngles({0, 10, 0});
  // Init replaces the start angles, so the run begins at 0 although the object stands at 10
  // degrees.
  turn.Init({0, 0, 0}, {});
  turn.AnimTime = 1;
  int ended = 0;
  // Blending the rotations would take the short way, through -45 at half time; interpolating the
  // angles passes 135.
  turn.StartAnimation(Vector3{0, 270, 0}, [&] { ++ended; });
  EXPECT_LT(AngleY(turn.GetTransform(), 0), 0.01f) << "from initAngles, not from the current 10 degrees";
  ctx.Step(30);
  EXPECT_LT(AngleY(turn.GetTransform(), 135), 2.0f) << "the long way round, through 135";
  ctx.Step(40);
  EXPECT_LT(AngleY(turn.GetTransform(), 270), 1e-3f);
  EXPECT_EQ(ended, 1);
}

TEST_F(WorldAnimationTest, StartingAgainReplacesTheRunAndAnInactiveObjectIgnoresIt) {
  auto& move = Add<SimpleMoveAnimation>();
  move.DeltaPos = {10, 0};
  move.AnimTime = 1;
  move.StartAnimation(false);
  ctx.Step(30);
  // The first run is half done, near 5, when the reversed one puts the object at its own start of
  // 10.
  move.StartAnimation(true);
  EXPECT_EQ(Pos(move), (Vector2{10, 0})) << "a new run starts from its own start, no blending";
  // The replaced run's sequence must be gone, or two runs would write the same position on each
  // frame.
  EXPECT_EQ(ctx.Rt().Sequences().Count(), 1u);
  ctx.Step(70);
  EXPECT_EQ(Pos(move), (Vector2{0, 0}));

  // A start on an inactive object is dropped: the object isn't even moved to the start of the run.
  move.Owner().SetActive(false);
  move.StartAnimation(false);
  EXPECT_FALSE(move.Animating());
  EXPECT_EQ(Pos(move), (Vector2{0, 0}));
}

TEST_F(WorldAnimationTest, AnimateWhenEnabledStartsAForwardRunEveryTimeTheObjectIsEnabled) {
  engine::GameObject& o = ctx.Spawn("Prop");
  // Inactive while the component is added and set up, so that the first enabling already sees
  // AnimateWhenEnabled and the run's settings.
  o.SetActive(false);
  auto& scale = *o.AddComponent<SimpleScaleAnimation>();
  scale.AnimateWhenEnabled = true;
  scale.DeltaScale = {1, 1, 1};
  scale.AnimTime = 0.5f;
  o.SetActive(true);
  EXPECT_TRUE(scale.Animating());
  ctx.Step(40);
  EXPECT_EQ(o.GetTransform().LocalScale(), (Vector3{2, 2, 2}));
  o.SetActive(false);
  // Back to 1 by hand, so growth after the next enabling can only come from a new run. 10 frames
  // are a third of 0.5 s, which gives about 1.33.
  o.GetTransform().SetLocalScale({1, 1, 1});
  o.SetActive(true);
  ctx.Step(10);
  EXPECT_GT(o.GetTransform().LocalScale().x, 1.1f);
  EXPECT_LT(o.GetTransform().LocalScale().x, 1.5f);
}

TEST_F(WorldAnimationTest, RealTimeRunsOnWhileTheGameIsPausedAndGameTimeWaits) {
  auto& real = Add<SimpleMoveAnimation>();
  real.UseRealTime = true;
  auto& game = Add<SimpleMoveAnimation>();
  for (SimpleMoveAnimation* m : {&real, &game}) {
    m->DeltaPos = {10, 0};
    m->DelayTime = 0.25f;
    m->AnimTime = 0.5f;
    m->StartAnimation(false);
  }
  // Frames still advance real time at scale 0. In one second the real-time move finishes its 0.25
  // s delay and 0.5 s run, while the other doesn't even get through its delay.
  engine::Time::SetTimeScale(0.0f);
  ctx.Step(60);
  EXPECT_EQ(Pos(real), (Vector2{10, 0}));
  EXPECT_TRUE(game.Animating());
  EXPECT_EQ(Pos(game), (Vector2{0, 0}));
  engine::Time::SetTimeScale(1.0f);
  ctx.Step(60);
  EXPECT_EQ(Pos(game), (Vector2{10, 0}));
}

TEST_F(WorldAnimationTest, APingPongMoveBobsBackAndForthAndAZeroLengthOneStopsAtOnce) {
  auto& bob = Add<SimpleMoveAnimation>({0, 1, 2});
  bob.DeltaPos = {0, 0.5f};
  bob.AnimTime = 0.5f;
  bob.PingPong = true;
  int arrivals = 0;
  bob.StartAnimation(false, [&] { ++arrivals; });
  // Both start beyond the range of the motion, so the first frame replaces them.
  float highest = 0, lowest = 10;
  // 125 frames are 2.08 s. Arrivals come about every 0.5 s, and the five extra frames keep
  // rounding from pushing the fourth out of the count. The end action runs on each arrival, not
  // once per start.
  for (int i = 0; i < 125; ++i) {
    ctx.Step();
    highest = std::max(highest, Pos(bob).y);
    lowest = std::min(lowest, Pos(bob).y);
  }
  EXPECT_EQ(arrivals, 4) << "up, down, up, down in two seconds";
  EXPECT_FLOAT_EQ(highest, 1.5f);
  EXPECT_FLOAT_EQ(lowest, 1.0f);
  EXPECT_TRUE(bob.Animating());

  auto& instant = Add<SimpleMoveAnimation>();
  instant.DeltaPos = {1, 0};
  // With no duration and no delay each pass would end as soon as it began, so repeating it would
  // never return to the caller.
  instant.PingPong = true;
  instant.StartAnimation(false);
  EXPECT_EQ(Pos(instant), (Vector2{1, 0})) << "no run and no delay: nothing to bob, and no endless restart";
  EXPECT_FALSE(instant.Animating());
}

}  // namespace
}  // namespace framework
