/*
 * Drives the UI animation components on elements in a headless run of 1/60 s frames and checks
 * position, scale, opacity or angle at chosen moments. A test sets the element's initial state,
 * adds the component, which remembers that state, and may then change the element to tell the
 * remembered state from the current one. StartAnimation takes the direction, whether to begin from
 * the current state, and an end action; stepping frames then carries the run on. Delays and runs
 * count real or game time, which the tests tell apart by pausing the game. The last parts cover
 * the reverser, starting from scene data, and endless back and forth motion.
 */
#include "framework/animation/ui_animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "animation_test_context.h"
#include "engine/core/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "framework/animation/register_animation_components.h"
#include "framework/animation/ui_animation_reverser.h"
#include "framework/animation/ui_blink_animation.h"
#include "framework/animation/ui_fade_animation.h"
#include "framework/animation/ui_move_animation.h"
#include "framework/animation/ui_rotate_animation.h"
#include "framework/animation/ui_scale_animation.h"

namespace framework::test {
namespace {

using engine::Vector2;
using engine::Vector3;

// Turns negative angles into their positive equal, so an element at -150 compares as 210.
float AngleZ(const engine::GameObject& o) {
  const float z = o.GetTransform().LocalEulerAngles().z;
  return z < 0.0f ? z + 360.0f : z;
}

class UIAnimationTest : public AnimationTest {
 protected:
  // Blink and fade act on this group's opacity, so tests add it before the animation.
  engine::CanvasGroup& Group(engine::GameObject& o) { return *o.AddComponent<engine::CanvasGroup>(); }
};

// ---- defaults ------------------------------------------------------------------------------

TEST_F(UIAnimationTest, DefaultsAsScenesExpectThem) {
  engine::GameObject& o = Element();
  Group(o);
  auto* blink = o.AddComponent<UIBlinkAnimation>();
  auto* fade = o.AddComponent<UIFadeAnimation>();
  auto* move = o.AddComponent<UIMoveAnimation>();
  auto* scale = o.AddComponent<UIScaleAnimation>();
  // The list type is spelled out because the four pointers have different types, and a plain
  // braced list of them would not compile in a range loop.
  for (UIAnimation* a : std::initializer_list<UIAnimation*>{blink, fade, move, scale}) {
    EXPECT_FALSE(a->animating);
    EXPECT_FALSE(a->animateWhenEnabled);
    EXPECT_TRUE(a->useRealTime) << "UI animations count real time unless told otherwise";
    EXPECT_EQ(a->delayTime, 0.0f);
    EXPECT_EQ(a->animTime, 0.0f);
    EXPECT_FALSE(a->hideUntilDelay);
  }
  EXPECT_TRUE(blink->startFromTransparent);
  EXPECT_FALSE(fade->startFromTransparent);
  EXPECT_EQ(fade->fadeOutValue, 1.0f);
  // 0 sets no limit on the repeats: such a fade goes back and forth until stopped.
  EXPECT_EQ(fade->repeatNum, 0);
}

// ---- start, stop, enable -------------------------------------------------------------------

TEST_F(UIAnimationTest, StartOnAnInactiveElementDoesNothing) {
  engine::GameObject& o = Element("Panel", {10, 20});
  auto* move = o.AddComponent<UIMoveAnimation>();
  move->deltaPos = {100, 0};
  move->animTime = 0.5f;
  o.SetActive(false);
  bool ended = false;
  // The start is refused, not kept for later: activating the element and waiting longer than the
  // run would take neither moves it nor calls the end action.
  move->StartAnimation(false, false, [&] { ended = true; });
  EXPECT_FALSE(move->animating);
  o.SetActive(true);
  Seconds(1.0f);
  EXPECT_FALSE(ended);
  ExpectNear(Anchored(o), {10, 20}, "never moved");
}

TEST_F(UIAnimationTest, DeactivationStopsWithoutEndActionAndLeavesAnimatingSet) {
  engine::GameObject& o = Element("Panel");
  auto* move = o.AddComponent<UIMoveAnimation>();
  move->deltaPos = {100, 0};
  move->animTime = 0.5f;
  int ended = 0;
  move->StartAnimation(false, false, [&] { ++ended; });
  Seconds(0.2f);
  // Deactivation ends the run for good. Activating again does not resume it, because
  // animateWhenEnabled is off here.
  o.SetActive(false);
  const Vector2 stoppedAt = Anchored(o);
  o.SetActive(true);
  Seconds(1.0f);
  EXPECT_EQ(ended, 0);
  // The flag stays true although nothing runs any more, so after a deactivation it can't be taken
  // as a sign of motion.
  EXPECT_TRUE(move->animating);
  ExpectNear(Anchored(o), stoppedAt, "stays where it stopped");
  EXPECT_GT(stoppedAt.x, 0.0f);
  EXPECT_LT(stoppedAt.x, 100.0f);
}

TEST_F(UIAnimationTest, EnablingStartsForwardWhenAskedAndANewStartReplacesTheRunningOne) {
  engine::GameObject& o = Element("Panel");
  auto* move = o.AddComponent<UIMoveAnimation>();
  move->deltaPos = {100, 0};
  move->animTime = 0.5f;
  move->animateWhenEnabled = true;
  // The element was already active when the component was added, so it takes a switch off and on
  // for the new setting to start a run.
  o.SetActive(false);
  o.SetActive(true);
  EXPECT_TRUE(move->animating);
  Seconds(0.25f);
  int firstEnded = 0, secondEnded = 0;
  // At 0.25 s the forward run is near 50. The reversed run doesn't continue from there but jumps
  // to its own start, 100.
  move->StartAnimation(true, false, [&] { ++secondEnded; });
  ExpectNear(Anchored(o), {100, 0}, "the reverse starts at its own start");
  // Longer than one 0.5 s run. If the forward run were still alive, it would pull the element back
  // towards 100.
  Seconds(0.6f);
  EXPECT_EQ(firstEnded, 0);
  EXPECT_EQ(secondEnded, 1);
  ExpectNear(Anchored(o), {0, 0}, "the replacing pass ends the motion");
  EXPECT_FALSE(move->animating);
}

// ---- move ----------------------------------------------------------------------------------

struct MoveCase {
  const char* name;
  bool moveToInitPos;
  Vector2 deltaPos;
  bool reverse;
  // Changes only where the run starts. The end is still worked out from InitPos and deltaPos, so
  // from (50, 50) a forward run by (100, 0) ends at (110, 20), not (150, 50).
  bool fromCurState;
  Vector2 start, end;  // InitPos is (10, 20); from the current state the element sits at (50, 50)
};

TEST_F(UIAnimationTest, MoveStartsAndEndsWhereItsSettingsSay) {
  // When the run leads to InitPos, the far point is InitPos minus deltaPos: (10, 20) - (0, -200) =
  // (10, 220). Otherwise it is InitPos plus deltaPos, and reverse swaps start and end.
  const MoveCase cases[] = {
      {"forward", false, {100, 0}, false, false, {10, 20}, {110, 20}},
      {"forward to the initial position", true, {0, -200}, false, false, {10, 220}, {10, 20}},
      {"reverse to the initial position", true, {0, -200}, true, false, {10, 20}, {10, 220}},
      {"reverse", false, {100, 0}, true, false, {110, 20}, {10, 20}},
      {"forward from the current state", false, {100, 0}, false, true, {50, 50}, {110, 20}},
      {"reverse from the current state", true, {0, -200}, true, true, {50, 50}, {10, 220}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& o = Element(c.name, {10, 20});
    auto* move = o.AddComponent<UIMoveAnimation>();
    move->moveToInitPos = c.moveToInitPos;
    move->deltaPos = c.deltaPos;
    move->animTime = 0.5f;
    // Moved after the component was added, so InitPos stays (10, 20) and only the cases that use
    // the current state may begin at (50, 50).
    o.GetTransform().SetAnchoredPosition({50, 50});
    move->StartAnimation(c.reverse, c.fromCurState, {});
    ExpectNear(Anchored(o), c.start, "start");
    EXPECT_TRUE(move->animating);
    Seconds(0.55f);
    ExpectNear(Anchored(o), c.end, "end");
    EXPECT_FALSE(move->animating);
    // CheckInitState compares with the remembered position, so it is true just for the runs that
    // end at (10, 20), whichever way they went.
    EXPECT_TRUE(move->CheckInitState() == (c.end == Vector2{10, 20}));
  }
}

TEST_F(UIAnimationTest, MoveFollowsItsCurveForwardsInBothDirections) {
  engine::GameObject& o = Element("Panel");
  auto* move = o.AddComponent<UIMoveAnimation>();
  move->deltaPos = {100, 0};
  move->animTime = 1.0f;
  move->animCurve = EaseOut();
  const float eased = move->animCurve->Evaluate(0.5f);
  // The curve has to be clearly away from the linear 0.5 at half time, or the checks below could
  // not tell the two ways of reversing apart.
  ASSERT_GT(eased, 0.6f);
  move->StartAnimation();
  ctx.Step(30);
  ExpectNear(Anchored(o), {100 * eased, 0}, "forward at half time", 0.5f);
  Seconds(0.6f);
  move->StartAnimation(true);
  ctx.Step(30);
  // At a curve value of 0.75 the reversed move stands at 100 - 75 = 25, while retracing the
  // forward motion would put it at 75. Scales do retrace, see ScaleReverseRetracesTheForwardCurve.
  ExpectNear(Anchored(o), {100 - 100 * eased, 0}, "reverse plays the same curve from the far end", 0.5f);
}

TEST_F(UIAnimationTest, MoveDelayHidesOnlyForwardAndNeverGivesTheScaleBack) {
  // Going forward the element is hidden by scale 0 and is still at scale 0 after it has arrived; a
  // reversed run leaves the scale alone.
  struct Case {
    bool reverse;
    Vector2 during;
    Vector3 scaleDuring, scaleAfter;
    Vector2 end;
  } const cases[] = {
      {false, {10, 220}, {0, 0, 0}, {0, 0, 0}, {10, 20}},
      {true, {10, 20}, {1, 1, 1}, {1, 1, 1}, {10, 220}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reverse ? "reverse" : "forward");
    engine::GameObject& o = Element("Panel", {10, 20});
    auto* move = o.AddComponent<UIMoveAnimation>();
    move->moveToInitPos = true;
    move->deltaPos = {0, -200};
    move->delayTime = 0.5f;
    move->animTime = 0.5f;
    move->hideUntilDelay = true;
    move->StartAnimation(c.reverse);
    // 0.4 s is inside the 0.5 s delay: the element already stands at its start but hasn't begun to
    // move.
    Seconds(0.4f);
    ExpectNear(Anchored(o), c.during, "waits at its start");
    ExpectNear(Scale(o), c.scaleDuring, "scale during the delay");
    Seconds(0.7f);
    ExpectNear(Anchored(o), c.end, "ends exactly");
    ExpectNear(Scale(o), c.scaleAfter, "scale after the slide");
    // After a forward run with hiding, this is what makes the element visible again: Init resets
    // both the position and the scale to the remembered ones.
    move->Init();
    ExpectNear(Anchored(o), {10, 20}, "Init puts it back");
    ExpectNear(Scale(o), {1, 1, 1}, "Init gives the scale back");
  }
}

TEST_F(UIAnimationTest, MoveWithAnAdditionalCurveDrivesEachAxisByItsOwnCurve) {
  engine::GameObject& o = Element("Panel", {0, 0});
  auto* move = o.AddComponent<UIMoveAnimation>();
  move->deltaPos = {100, 100};
  move->animTime = 1.0f;
  move->delayTime = 0.25f;
  // Hidden by the test after the component was added, so the remembered scale is still 1 and is
  // what the run shows once the delay is over.
  o.GetTransform().SetLocalScale({0, 0, 0});
  auto arc = EaseOut();
  bool ended = false;
  move->StartAnimationWithAdditionalCurve(true, arc, [&] { ended = true; });
  ExpectNear(Anchored(o), {0, 0}, "not moved before the delay");
  Seconds(0.2f);
  ExpectNear(Scale(o), {0, 0, 0}, "still hidden in the delay");
  Seconds(0.1f);
  ExpectNear(Scale(o), {1, 1, 1}, "shown at InitScale after the delay");
  // About 46 frames, or 0.77 s, since the start. Less the 0.25 s delay that is roughly half of the
  // run, where an eased x and a linear y are far apart.
  ctx.Step(28);
  const Vector2 mid = Anchored(o);
  EXPECT_GT(mid.x, mid.y + 10) << "x eases out by the additional curve, y is linear";
  // Brings the total to about 1.37 s, past the 1.25 s that delay and run take together.
  Seconds(0.6f);
  EXPECT_TRUE(ended);
  ExpectNear(Anchored(o), {100, 100}, "ends at the computed end");
}

TEST_F(UIAnimationTest, SetMoveDirectionSetsTheSignOfXOnly) {
  engine::GameObject& o = Element();
  auto* move = o.AddComponent<UIMoveAnimation>();
  move->deltaPos = {150, -7};
  move->SetMoveDirection(false);
  ExpectNear(move->deltaPos, {-150, -7}, "left");
  // The same direction twice must not flip the sign back: x is set from its magnitude, so it goes
  // 150, -150, -150, 150.
  move->SetMoveDirection(false);
  ExpectNear(move->deltaPos, {-150, -7}, "left again");
  move->SetMoveDirection(true);
  ExpectNear(move->deltaPos, {150, -7}, "right");
}

// ---- scale ---------------------------------------------------------------------------------

TEST_F(UIAnimationTest, ScaleEndsByItsSettingsAndShowsAgainAfterItsDelay) {
  // Around the initial scale of 2 with a delta of 0.5, a plain run goes between 2 and 2.5, and one
  // that leads to the initial scale goes between 1.5 and 2. Reverse swaps the ends.
  struct Case {
    const char* name;
    bool scaleToInitScale, reverse, fromCurState;
    // Only forward runs hide during the delay, also when they start from the current state. A
    // reversed run leaves the scale of 3 showing until the delay is over.
    Vector3 during, end;  // initScale (2, 2, 2); the current scale is (3, 3, 3) before the start
  } const cases[] = {
      {"forward", false, false, false, {0, 0, 0}, {2.5f, 2.5f, 2.5f}},
      {"forward to the initial scale", true, false, false, {0, 0, 0}, {2, 2, 2}},
      {"reverse", false, true, false, {3, 3, 3}, {2, 2, 2}},
      {"reverse to the initial scale", true, true, false, {3, 3, 3}, {1.5f, 1.5f, 1.5f}},
      {"forward from the current state", true, false, true, {0, 0, 0}, {2, 2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& o = Element(c.name);
    o.GetTransform().SetLocalScale({2, 2, 2});
    auto* scale = o.AddComponent<UIScaleAnimation>();
    scale->scaleToInitScale = c.scaleToInitScale;
    scale->deltaScale = {0.5f, 0.5f, 0.5f};
    scale->delayTime = 0.25f;
    scale->animTime = 0.5f;
    scale->hideUntilDelay = true;
    // Set after the component was added: an end worked out from the current scale instead of the
    // remembered one would be off by 1.
    o.GetTransform().SetLocalScale({3, 3, 3});
    scale->StartAnimation(c.reverse, c.fromCurState, {});
    Seconds(0.2f);
    ExpectNear(Scale(o), c.during, "during the delay");
    // 16 frames, or 0.27 s, have passed here, so the 0.25 s delay is over and the run has just
    // begun.
    ctx.Step(4);
    EXPECT_TRUE(scale->animating);
    Seconds(0.55f);
    ExpectNear(Scale(o), c.end, "end");
    EXPECT_FALSE(scale->animating);
  }
}

TEST_F(UIAnimationTest, ScaleReverseRetracesTheForwardCurve) {
  engine::GameObject& o = Element();
  auto* scale = o.AddComponent<UIScaleAnimation>();
  scale->deltaScale = {1, 1, 1};
  scale->animTime = 1.0f;
  scale->animCurve = EaseOut();
  scale->StartAnimation();
  ctx.Step(15);
  const float forwardAtQuarter = Scale(o).x;
  Seconds(1.0f);
  scale->StartAnimation(true);
  // 45 of 60 frames back leave a quarter of the way, so the scale must equal the one recorded 15
  // frames into the forward run.
  ctx.Step(45);
  EXPECT_NEAR(Scale(o).x, forwardAtQuarter, 0.02f) << "three quarters back is where a quarter forward was";
  // A linear run would be at 1.25 after a quarter. Without this gap the check above would pass for
  // a scale that ignored its curve.
  EXPECT_GT(forwardAtQuarter, 1.25f + 0.1f) << "the curve is not linear";
}

TEST_F(UIAnimationTest, ScaleInfoCopiesTheSixSettings) {
  engine::GameObject& a = Element("A");
  engine::GameObject& b = Element("B");
  auto* from = a.AddComponent<UIScaleAnimation>();
  auto* to = b.AddComponent<UIScaleAnimation>();
  // Set against the default of true, as the times are against 0, so a setting that was not copied
  // shows up as a difference.
  from->useRealTime = false;
  from->delayTime = 0.3f;
  from->animTime = 0.7f;
  from->scaleToInitScale = true;
  from->deltaScale = {0.1f, 0.2f, 0.3f};
  from->animCurve = EaseOut();
  to->SetInfo(from->GetInfo());
  EXPECT_FALSE(to->useRealTime);
  EXPECT_EQ(to->delayTime, 0.3f);
  EXPECT_EQ(to->animTime, 0.7f);
  EXPECT_TRUE(to->scaleToInitScale);
  EXPECT_EQ(to->deltaScale, Vector3(0.1f, 0.2f, 0.3f));
  // Comparing shared pointers compares addresses, so an equal but separate curve would fail.
  EXPECT_EQ(to->animCurve, from->animCurve) << "the curve is shared, not copied";
}

// ---- real and game time --------------------------------------------------------------------

TEST_F(UIAnimationTest, RealTimeAnimationsRunWhilePausedAndGameTimeOnesHold) {
  for (const bool realTime : {true, false}) {
    SCOPED_TRACE(realTime ? "real time" : "game time");
    engine::GameObject& o = Element();
    auto* scale = o.AddComponent<UIScaleAnimation>();
    scale->useRealTime = realTime;
    scale->deltaScale = {1, 1, 1};
    scale->delayTime = 0.2f;
    scale->animTime = 0.5f;
    // Paused before the start, so the delay as well as the run falls under the pause.
    Pause(true);
    scale->StartAnimation();
    // Delay and run take 0.7 s together. In a paused second the real-time scale finishes at 2, and
    // the game-time one is still at 1, waiting in its delay.
    Seconds(1.0f);
    ExpectNear(Scale(o), realTime ? Vector3{2, 2, 2} : Vector3{1, 1, 1}, "after a paused second");
    EXPECT_EQ(scale->animating, !realTime);
    Pause(false);
    Seconds(0.8f);
    ExpectNear(Scale(o), {2, 2, 2}, "once the game runs again");
  }
}

TEST_F(UIAnimationTest, FadeStepsByGameTimeWhileItsDelayFollowsUseRealTime) {
  engine::GameObject& o = Element();
  engine::CanvasGroup& group = Group(o);
  auto* fade = o.AddComponent<UIFadeAnimation>();
  fade->startFromTransparent = true;
  fade->repeatNum = 1;
  // useRealTime keeps its default of true, so this delay goes on counting while the game is
  // paused.
  fade->delayTime = 0.2f;
  fade->animTime = 0.5f;
  Pause(true);
  fade->StartAnimation();
  Seconds(0.4f);
  EXPECT_EQ(group.Alpha(), 0.0f) << "the real-time delay passed but the fade stands still";
  Pause(false);
  // Enough for the 0.5 s fade alone, but not for the 0.2 s delay as well. Reaching 1 here shows
  // that the delay was used up during the pause.
  Seconds(0.6f);
  EXPECT_EQ(group.Alpha(), 1.0f);
}

// ---- fade ----------------------------------------------------------------------------------

TEST_F(UIAnimationTest, FadeEndsOnItsRepeatNumberthArrivalAtTheEnd) {
  struct Case {
    // How many arrivals at the end opacity finish the fade; the passes back between them don't
    // count. With 2 and passes of 0.5 s it arrives at 0.5 s, is back at 0 at 1 s and ends at 1.5
    // s, so the samples at 0.25, 0.75 and 1.25 s all read about 0.5.
    int repeatNum;
    bool reverse;
    float midFirst, midSecond, midThird, end;  // sampled at 0.25, 0.75 and 1.25 s of a 0.5 s pass
  } const cases[] = {
      {1, false, 0.5f, 1.0f, 1.0f, 1.0f},
      {2, false, 0.5f, 0.5f, 0.5f, 1.0f},
      {1, true, 0.5f, 0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "repeatNum " << c.repeatNum << (c.reverse ? " reverse" : ""));
    engine::GameObject& o = Element();
    engine::CanvasGroup& group = Group(o);
    auto* fade = o.AddComponent<UIFadeAnimation>();
    fade->startFromTransparent = true;
    fade->repeatNum = c.repeatNum;
    fade->animTime = 0.5f;
    int ended = 0;
    fade->StartAnimation(c.reverse, false, [&] { ++ended; });
    // The start sets the first opacity at once, before a frame runs.
    EXPECT_EQ(group.Alpha(), c.reverse ? 1.0f : 0.0f);
    ctx.Step(15);
    EXPECT_NEAR(group.Alpha(), c.midFirst, 0.05f);
    ctx.Step(30);
    EXPECT_NEAR(group.Alpha(), c.midSecond, 0.05f);
    ctx.Step(30);
    EXPECT_NEAR(group.Alpha(), c.midThird, 0.05f);
    // 2.25 s in all, past the 1.5 s that the longest case needs; the end action must still have
    // run just once.
    Seconds(1.0f);
    EXPECT_EQ(group.Alpha(), c.end);
    EXPECT_EQ(ended, 1);
  }
}

TEST_F(UIAnimationTest, FadeWithoutRepeatNumberGoesBackAndForth) {
  engine::GameObject& o = Element();
  engine::CanvasGroup& group = Group(o);
  auto* fade = o.AddComponent<UIFadeAnimation>();
  // With startFromTransparent off the fade begins at this opacity and goes down to 0, so it swings
  // between 0.8 and 0 instead of 1 and 0.
  fade->fadeOutValue = 0.8f;
  fade->animTime = 0.5f;
  bool ended = false;
  fade->StartAnimation(false, false, [&] { ended = true; });
  EXPECT_NEAR(group.Alpha(), 0.8f, 1e-6f);
  ctx.Step(30);
  EXPECT_NEAR(group.Alpha(), 0.0f, 0.03f);
  ctx.Step(30);
  EXPECT_NEAR(group.Alpha(), 0.8f, 0.03f);
  // Twenty more passes of 0.5 s, to show that no arrival ends the fade while repeatNum is 0.
  Seconds(10.0f);
  EXPECT_FALSE(ended);
}

TEST_F(UIAnimationTest, FadeFromTheCurrentStateShowsItOnlyDuringTheDelay) {
  engine::GameObject& o = Element();
  engine::CanvasGroup& group = Group(o);
  auto* fade = o.AddComponent<UIFadeAnimation>();
  fade->startFromTransparent = true;
  fade->repeatNum = 1;
  fade->delayTime = 0.3f;
  fade->animTime = 0.5f;
  group.SetAlpha(0.6f);
  fade->StartAnimation(false, true, {});
  Seconds(0.2f);
  EXPECT_NEAR(group.Alpha(), 0.6f, 1e-6f);
  // 20 frames are 0.33 s, so the pass is 0.03 s old and at about 0.07. Had it gone on from the
  // current 0.6, the opacity would still be far above 0.1.
  ctx.Step(8);
  EXPECT_LT(group.Alpha(), 0.1f) << "the pass starts from its own start";
}

TEST_F(UIAnimationTest, FadeOfNoLengthShowsTheEndOpacityAndEnds) {
  // Progress worked out as time over a duration of 0 would be infinite or not a number, so
  // durations of 0 and below must go straight to the end.
  for (const float animTime : {0.0f, -1.0f}) {
    SCOPED_TRACE(animTime);
    engine::GameObject& o = Element();
    engine::CanvasGroup& group = Group(o);
    auto* fade = o.AddComponent<UIFadeAnimation>();
    fade->startFromTransparent = true;
    fade->fadeOutValue = 0.7f;
    fade->animTime = animTime;
    int ended = 0;
    fade->StartAnimation(false, false, [&] { ++ended; });
    EXPECT_NEAR(group.Alpha(), 0.7f, 1e-6f);
    // Ended within StartAnimation itself, before a frame ran. Callers must expect their end action
    // to be called before the start returns.
    EXPECT_EQ(ended, 1);
    for (int i = 0; i < 5; ++i) {
      ctx.Step();
      EXPECT_NEAR(group.Alpha(), 0.7f, 1e-6f) << "no flicker on frame " << i;
      EXPECT_FALSE(std::isnan(group.Alpha()));
    }
    // The frames that followed must not end the fade a second time.
    EXPECT_EQ(ended, 1);
  }
}

// ---- blink ---------------------------------------------------------------------------------

TEST_F(UIAnimationTest, BlinkTogglesAtItsIntervalWithoutEnd) {
  engine::GameObject& o = Element();
  engine::CanvasGroup& group = Group(o);
  auto* blink = o.AddComponent<UIBlinkAnimation>();
  EXPECT_EQ(group.Alpha(), 1.0f) << "the component sets its group opaque";
  // 0.25 s is 15 frames. The checks sit at frames 14, 16 and 31, one frame off each toggle, so
  // rounding in the summed frame times can't decide them.
  blink->intervalTime = 0.25f;
  blink->StartAnimation();
  EXPECT_EQ(group.Alpha(), 0.0f) << "starts transparent by default";
  ctx.Step(14);
  EXPECT_EQ(group.Alpha(), 0.0f);
  ctx.Step(2);
  EXPECT_EQ(group.Alpha(), 1.0f);
  ctx.Step(15);
  EXPECT_EQ(group.Alpha(), 0.0f);
  blink->startFromTransparent = false;
  group.SetAlpha(0.4f);
  blink->StartAnimation();
  EXPECT_EQ(group.Alpha(), 1.0f);
  group.SetAlpha(0.4f);
  // Beginning from the current state keeps 0.4 for one whole interval. The toggle then turns 0
  // into 1 and anything else into 0, so partly visible goes to hidden.
  blink->StartAnimation(false, true);
  EXPECT_NEAR(group.Alpha(), 0.4f, 1e-6f);
  ctx.Step(16);
  EXPECT_EQ(group.Alpha(), 0.0f) << "any opacity other than 0 turns to 0";
}

TEST_F(UIAnimationTest, BlinkIntervalsFollowUseRealTimeWhileTheGameIsPaused) {
  for (bool realTime : {true, false}) {
    SCOPED_TRACE(realTime ? "real time" : "game time");
    engine::GameObject& o = Element();
    engine::CanvasGroup& group = Group(o);
    auto* blink = o.AddComponent<UIBlinkAnimation>();
    blink->intervalTime = 0.25f;
    blink->useRealTime = realTime;
    Pause(true);
    blink->StartAnimation();
    ASSERT_EQ(group.Alpha(), 0.0f);
    // One frame more than the interval, so a blink whose clock runs toggles exactly once.
    ctx.Step(16);
    EXPECT_EQ(group.Alpha(), realTime ? 1.0f : 0.0f) << "a real-time blink goes on while paused; a game-time one holds";
    Pause(false);
    ctx.Step(16);
    // The real-time blink has toggled twice by now and is back at 0; the game-time one has just
    // made its first toggle.
    EXPECT_EQ(group.Alpha(), realTime ? 0.0f : 1.0f);
    // A blink has no end of its own, so the element is removed before the next round.
    ctx.Rt().Destroy(&o);
  }
}

TEST_F(UIAnimationTest, BlinkOfNoIntervalTogglesOncePerFrame) {
  engine::GameObject& o = Element();
  engine::CanvasGroup& group = Group(o);
  auto* blink = o.AddComponent<UIBlinkAnimation>();
  blink->StartAnimation();  // would never return if a zero wait did not yield
  EXPECT_EQ(group.Alpha(), 0.0f);
  // The start shows 0, so odd frames are opaque and even ones transparent: one toggle on each
  // frame, neither skipped nor doubled.
  for (int frame = 1; frame <= 6; ++frame) {
    ctx.Step();
    EXPECT_EQ(group.Alpha(), frame % 2 == 1 ? 1.0f : 0.0f) << "frame " << frame;
  }
}

TEST_F(UIAnimationTest, BlinkAndFadeWithoutAnOpacityGroupDoNothing) {
  // No group is added here, so both components have nothing to fade, and starting them and running
  // frames must still do no harm.
  engine::GameObject& o = Element();
  auto* blink = o.AddComponent<UIBlinkAnimation>();
  auto* fade = o.AddComponent<UIFadeAnimation>();
  fade->animTime = 0.1f;
  blink->StartAnimation();
  fade->StartAnimation();
  Seconds(0.5f);
  EXPECT_FALSE(blink->canvasGroup);
  EXPECT_FALSE(fade->canvasGroup);
}

// ---- rotate --------------------------------------------------------------------------------

TEST_F(UIAnimationTest, RotateEndsAtItsStartPlusItsSweep) {
  // The sweep is 90 degrees a second for 2 s, so the end is the starting angle plus 180: from a
  // current 45 it is 225, from a created 30 it is 210.
  struct Case {
    const char* name;
    float initAngle, currentAngle;
    bool fromCurState;
    float end;
  } const cases[] = {
      {"from 0", 0, 0, false, 180},
      {"from a created angle of 30", 30, 30, false, 210},
      {"from the current angle of 45", 0, 45, true, 225},
      {"from the created angle, not the current one", 30, 45, false, 210},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& o = Element(c.name);
    o.GetTransform().SetLocalEulerAngles({0, 0, c.initAngle});
    auto* rotate = o.AddComponent<UIRotateAnimation>();
    rotate->rotateSpeed = 90;
    rotate->animTime = 2;
    // Turned after the component was added. Only with fromCurState may this angle count as the
    // start.
    o.GetTransform().SetLocalEulerAngles({0, 0, c.currentAngle});
    bool ended = false;
    rotate->StartAnimation(false, c.fromCurState, [&] { ended = true; });
    ctx.Step(60);
    EXPECT_NEAR(AngleZ(o), std::fmod((c.fromCurState ? c.currentAngle : c.initAngle) + 90, 360.0f), 2.0f)
        << "halfway";
    Seconds(1.1f);
    EXPECT_TRUE(ended);
    // Much tighter than the 2 degrees allowed halfway, where one frame is worth 1.5: the final
    // angle is set exactly and doesn't depend on frame timing.
    EXPECT_NEAR(AngleZ(o), c.end, 1e-3f);
    EXPECT_FALSE(rotate->animating);
  }
}

TEST_F(UIAnimationTest, RotateWithoutDurationSpinsUntilStoppedAndCountsRealTime) {
  engine::GameObject& o = Element();
  auto* rotate = o.AddComponent<UIRotateAnimation>();
  rotate->rotateSpeed = 90;
  // Set to game time on purpose: the endless spin ignores this setting and turns 0.5 s * 90 = 45
  // degrees during the pause.
  rotate->useRealTime = false;
  bool ended = false;
  rotate->StartAnimation(false, false, [&] { ended = true; });
  Pause(true);
  ctx.Step(30);
  EXPECT_NEAR(AngleZ(o), 45, 2.0f) << "the spin counts real time even while paused";
  Pause(false);
  // 1800 degrees or five whole turns, so wrapping past 360 is covered. An animTime of 0 means
  // there is no end to reach and no end action.
  Seconds(20.0f);
  EXPECT_FALSE(ended);
  EXPECT_TRUE(rotate->animating);
  const float before = AngleZ(o);
  ctx.Step();
  EXPECT_NE(AngleZ(o), before);
  rotate->StopAnimation();
  const float stopped = AngleZ(o);
  ctx.Step(5);
  EXPECT_EQ(AngleZ(o), stopped);
}

TEST_F(UIAnimationTest, RotateHidesDuringItsDelayAndGivesTheScaleBack) {
  engine::GameObject& o = Element();
  // Set before the component is added and different from 1, so the check can tell the element's
  // own scale from a plain reset to 1.
  o.GetTransform().SetLocalScale({1.5f, 1.5f, 1});
  auto* rotate = o.AddComponent<UIRotateAnimation>();
  rotate->rotateSpeed = 10;
  rotate->animTime = 0.2f;
  rotate->delayTime = 0.3f;
  rotate->hideUntilDelay = true;
  rotate->StartAnimation();
  Seconds(0.2f);
  ExpectNear(Scale(o), {0, 0, 0}, "hidden");
  // 0.4 s is 0.1 s past the delay and still inside the run: the scale comes back when the turning
  // begins, unlike a move, which stays hidden.
  Seconds(0.2f);
  ExpectNear(Scale(o), {1.5f, 1.5f, 1}, "its own scale back");
  // About one degree has been turned by now, so the element is no longer at its initial angle.
  EXPECT_FALSE(rotate->CheckInitState());
}

// ---- reverser ------------------------------------------------------------------------------

TEST_F(UIAnimationTest, ReverserStartsEachEntryInReverseAndResetsThem) {
  engine::GameObject& panel = Element("Panel", {0, 0});
  engine::GameObject& badge = Element("Badge");
  auto* move = panel.AddComponent<UIMoveAnimation>();
  move->deltaPos = {0, 100};
  move->animTime = 0.5f;
  auto* scale = badge.AddComponent<UIScaleAnimation>();
  scale->deltaScale = {1, 1, 1};
  scale->animTime = 0.5f;
  // Makes the reverser treat this entry differently when it stops. The badge is already active, so
  // setting it starts nothing yet.
  scale->animateWhenEnabled = true;
  engine::GameObject& host = Element("Host");
  auto* reverser = host.AddComponent<UIAnimationReverser>();
  // The empty entry in the middle must be passed over without keeping the scale after it from
  // starting or stopping.
  reverser->animations = {move, nullptr, scale};

  reverser->StartAnimation();
  ExpectNear(Anchored(panel), {0, 100}, "reverse move starts at its far end");
  ExpectNear(Scale(badge), {2, 2, 2}, "reverse scale starts at its far end");
  Seconds(0.55f);
  ExpectNear(Anchored(panel), {0, 0}, "and ends at its start");
  ExpectNear(Scale(badge), {1, 1, 1}, "and ends at its start");

  reverser->StartAnimation();
  ctx.Step(10);
  // Stopping also resets: an entry with animateWhenEnabled is started forward again, so the badge
  // grows to 2 in the next 0.6 s, while the panel stays where it was stopped.
  reverser->StopAnimation();
  const Vector2 stopped = Anchored(panel);
  Seconds(0.6f);
  ExpectNear(Anchored(panel), stopped, "a plain entry stops where it is");
  ExpectNear(Scale(badge), {2, 2, 2}, "an entry that animates when enabled plays forward again");
}

TEST_F(UIAnimationTest, ReverserEntriesComeFromSceneData) {
  RegisterAnimationComponents(engine::ComponentRegistry::Instance());
  const engine::ComponentType* type = engine::ComponentRegistry::Instance().Find("UIAnimationReverser");
  ASSERT_NE(type, nullptr);
  EXPECT_NE(type->FindField("animations"), nullptr);
  const engine::ComponentType& base = engine::ComponentRegistry::Instance().TypeOf<UIAnimation>();
  // With no create function the registry knows the type's name, but AddComponent returns null for
  // it, as checked below.
  EXPECT_FALSE(base.create) << "the abstract base is named by references but never created";
  engine::GameObject& o = Element();
  EXPECT_EQ(o.AddComponent(base), nullptr);
}

TEST_F(UIAnimationTest, SceneDataEventsStartReverseAndStopEveryKind) {
  RegisterAnimationComponents(engine::ComponentRegistry::Instance());
  for (const char* kind : {"UIBlinkAnimation", "UIFadeAnimation", "UIMoveAnimation", "UIRotateAnimation",
                           "UIScaleAnimation"}) {
    const engine::ComponentType* type = engine::ComponentRegistry::Instance().Find(kind);
    ASSERT_NE(type, nullptr) << kind;
    // Scene data calls methods by name, so each kind must have these three registered or a
    // button's event would find nothing to call.
    for (const char* method : {"StartAnimation", "StartAnimationReverse", "StopAnimation"})
      EXPECT_NE(type->FindMethod(method), nullptr) << kind << "." << method;
  }
  // Buttons whose clicks slide a panel in, back out, and stop it midway, all from scene data.
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "pp_ui_animation_events.json";
  // The stream is a temporary that is destroyed at the end of this statement, which writes out and
  // closes the file before the loader opens it.
  std::ofstream(file) << R"({"objects": [
    {"name": "Panel", "rect": {"anchoredPosition": [0, 0]},
     "components": [{"type": "UIMoveAnimation", "animTime": 1, "deltaPos": [0, 300]}]},
    {"name": "In", "rect": {}, "components": [{"type": "Image"}, {"type": "Button",
      "onClick": [{"target": "Panel", "component": "UIMoveAnimation", "method": "StartAnimation"}]}]},
    {"name": "Out", "rect": {}, "components": [{"type": "Image"}, {"type": "Button",
      "onClick": [{"target": "Panel", "component": "UIMoveAnimation", "method": "StartAnimationReverse"}]}]},
    {"name": "Hold", "rect": {}, "components": [{"type": "Image"}, {"type": "Button",
      "onClick": [{"target": "Panel", "component": "UIMoveAnimation", "method": "StopAnimation"}]}]}
  ]})";
  engine::LoadError error;
  const bool loaded = engine::SceneLoader::LoadScene(ctx.Rt(), file, error);
  // Removed before the assertion, which leaves the test on failure and would otherwise leave the
  // file behind.
  std::filesystem::remove(file);
  ASSERT_TRUE(loaded) << error.ToString();
  ctx.Step();
  engine::GameObject& panel = *ctx.Rt().Find("Panel");
  // Presses the button through its component, so the event list from the scene file picks the
  // target, the component and the method.
  auto press = [&](const char* button) { ctx.Rt().Find(button)->GetComponent<engine::Button>()->Press(); };
  press("In");
  Seconds(1.1f);
  ExpectNear(Anchored(panel), {0, 300}, "slid in");
  press("Out");
  // Half of the one second way back from 300, so about 150. The wide bounds of 50 and 250 only
  // have to show that the panel was stopped between the two ends.
  Seconds(0.5f);
  press("Hold");
  const Vector2 held = Anchored(panel);
  EXPECT_GT(held.y, 50.0f);
  EXPECT_LT(held.y, 250.0f) << "stopped on the way back";
  Seconds(1.0f);
  ExpectNear(Anchored(panel), held, "held where it stopped");
}

// ---- back and forth ------------------------------------------------------------------------

TEST_F(UIAnimationTest, BackAndForthKeepsBreathingUntilStopped) {
  engine::GameObject& o = Element();
  auto* scale = o.AddComponent<UIScaleAnimation>();
  scale->deltaScale = {0.1f, 0.1f, 0.1f};
  scale->animTime = 0.5f;
  // Repeats the run forward and back, 0.5 s or 30 frames each way, between 1 and 1.1.
  PlayBackAndForth(*scale);
  ctx.Step(30);
  // The tolerance of 0.01 allows for the frame on which the direction turns.
  ExpectNear(Scale(o), {1.1f, 1.1f, 1.1f}, "out", 0.01f);
  ctx.Step(30);
  ExpectNear(Scale(o), {1.0f, 1.0f, 1.0f}, "in", 0.01f);
  // A quarter second into the third pass the scale is near 1.05. Staying at 1 here would mean that
  // the motion had ended after one round trip.
  ctx.Step(15);
  EXPECT_GT(Scale(o).x, 1.02f) << "and out again";
  EXPECT_TRUE(scale->animating);
  // The motion has no end, so this call is what finishes it, and it leaves the scale where it was
  // rather than at either end.
  scale->StopAnimation();
  const Vector3 stopped = Scale(o);
  Seconds(1.0f);
  ExpectNear(Scale(o), stopped, "stopped");
}

}  // namespace
}  // namespace framework::test
