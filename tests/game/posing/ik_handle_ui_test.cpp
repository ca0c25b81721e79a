// IKHandleUI through the real UI event system: press, per-frame drag steps, release, the ring,
// leaders carrying followers, fix-look listeners and the knob's registration with the stage.
#include "game/posing/ik_handle_ui.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/pointer_event_data.h"
#include "game/stage/stage_manager.h"
#include "tests/game/posing/posing_fixture.h"

namespace game::test {
namespace {

using engine::Vector3;

::testing::AssertionResult NearKnob(Vector3 got, Vector3 want, float tolerance = 1e-3f) {
  return NearPoint(got, want, tolerance);
}

// How often each of a knob's events was raised since Listen was called on it.
struct Counts {
  int begin = 0, end = 0, drag = 0, move = 0;
  Vector3 lastMove;
};

/// The counts live as long as the listeners (a drag still held at the end of a test ends when the
/// runtime is torn down, after the test's own locals are gone).
std::shared_ptr<Counts> Listen(IKHandleUI& knob) {
  // Each listener below captures the pointer by value and so holds a share of the counts.
  // Capturing a reference to this local would leave it dangling as soon as Listen returns.
  auto c = std::make_shared<Counts>();
  knob.onDragBegin.AddListener([c] { ++c->begin; });
  knob.onDragEnd.AddListener([c] { ++c->end; });
  knob.onDrag.AddListener([c] { ++c->drag; });
  knob.onDragMove.AddListener([c](Vector3 d) {
    ++c->move;
    c->lastMove = d;
  });
  return c;
}

// The handle is compared with the pointer, the solved hand with a little more slack, and the knob
// with the hand almost exactly, since the knob is placed on the hand.
TEST_F(PosingTest, DraggingTheKnobMovesTheHandleAndTheLimbFollowsUnderThePointer) {
  Arm& arm = AddArm({});
  Wake();
  Down(arm.KnobPos());
  for (Vector3 to : {Vector3{0.7f, 1.2f, 0}, Vector3{0.5f, 1.4f, 0}, Vector3{0.2f, 1.5f, 0}}) {
    MoveTo(to);
    EXPECT_TRUE(NearKnob(arm.HandlePos(), to));
    EXPECT_TRUE(NearKnob(arm.HandPos(), to, 3e-3f));
    EXPECT_TRUE(NearKnob(arm.KnobPos(), arm.HandPos(), 1e-5f)) << "the knob sits on the hand after the frame";
  }
  Up();
  const Vector3 rested = arm.HandlePos();
  ctx.Step(3);
  EXPECT_EQ(arm.HandlePos(), rested) << "nothing returns on release";
}

// The shoulder is at (0, 1), so a pointer at x 3 leaves the handle at x 0.6. What the clamp cuts
// off is not put into the grab offset, unlike a lift from the ground; otherwise the handle would
// not be back under the pointer at (0.3, 1.2).
TEST_F(PosingTest, BeyondReachTheHandleStopsAtTheLimitAndComesBackUnderThePointer) {
  Arm& arm = AddArm({.maxLength = 0.6f});
  Wake();
  Down(arm.KnobPos());
  MoveTo({3, 1, 0});
  EXPECT_TRUE(NearKnob(arm.HandlePos(), {0.6f, 1, 0}));
  MoveTo({0.3f, 1.2f, 0});
  EXPECT_TRUE(NearKnob(arm.HandlePos(), {0.3f, 1.2f, 0}));
}

// The press makes one step and every frame adds one, so five frames give six, although the pointer
// never moves. A listener may not take a drag step as a sign of movement.
TEST_F(PosingTest, DragRoutineStepsAtOnceOnPressThenOncePerFrameUntilRelease) {
  Arm& arm = AddArm({});
  Wake();
  auto counts = Listen(*arm.knob);
  Counts& c = *counts;
  Down(arm.KnobPos());
  EXPECT_EQ(c.begin, 1);
  EXPECT_EQ(c.drag, 1) << "the step of the press itself";
  for (int frame = 1; frame <= 5; ++frame) {
    ctx.Step();
    EXPECT_EQ(c.drag, 1 + frame);
  }
  // Both events are raised on every step, even when there is no distance to report.
  EXPECT_EQ(c.move, c.drag);
  Up();
  const int afterRelease = c.drag;
  ctx.Step(3);
  EXPECT_EQ(c.drag, afterRelease);
  EXPECT_EQ(c.end, 1);
}

// The drag is held by the press and not by the pointer being over the knob. No release follows, so
// the drag is still running when the test ends.
TEST_F(PosingTest, PointerLeavingTheKnobDoesNotEndTheDrag) {
  Arm& arm = AddArm({});
  Wake();
  auto counts = Listen(*arm.knob);
  Counts& c = *counts;
  Down(arm.KnobPos());
  MoveTo({-2, 3, 0});  // far off the knob, and out of reach
  MoveTo({0.4f, 1.3f, 0});
  EXPECT_EQ(c.end, 0);
  EXPECT_TRUE(NearKnob(arm.HandlePos(), {0.4f, 1.3f, 0}));
}

// The knob is at (0.5, 1.2) and the second press at (0.6, 1.25), so the new grab offset, knob
// minus pointer, is (-0.1, -0.05). Moving the pointer to (0.6, 1.45) then puts the handle at (0.5,
// 1.4).
TEST_F(PosingTest, SecondPressRestartsTheDragWithANewGrabOffsetAndNoReleaseBetween) {
  Arm& arm = AddArm({});
  Wake();
  auto counts = Listen(*arm.knob);
  Counts& c = *counts;
  Down(arm.KnobPos());
  MoveTo({0.5f, 1.2f, 0});
  const Vector3 grabbedOff = arm.KnobPos() + Vector3{0.1f, 0.05f, 0};  // still on the 0.3-wide knob
  Down(grabbedOff);
  EXPECT_EQ(c.begin, 2);
  EXPECT_EQ(c.end, 0);
  EXPECT_TRUE(NearKnob(arm.knob->dragOffset, {-0.1f, -0.05f, 0}, 2e-3f));
  MoveTo(grabbedOff + Vector3{0, 0.2f, 0});
  EXPECT_TRUE(NearKnob(arm.HandlePos(), {0.5f, 1.4f, 0}, 2e-3f));
  const int perFrame = c.drag;
  ctx.Step();
  // If the first press's routine were still running beside the new one, a frame would add two
  // steps.
  EXPECT_EQ(c.drag, perFrame + 1) << "one routine, not two";
}

// With `use` off the press starts nothing, yet the release is still reported. Listeners of
// onDragEnd must therefore cope with an end that had no begin.
TEST_F(PosingTest, PressWithUseOffRaisesOnlyTheReleaseEvent) {
  Arm& arm = AddArm({.use = false});
  Wake();
  auto counts = Listen(*arm.knob);
  Counts& c = *counts;
  const Vector3 before = arm.HandlePos();
  Down(arm.KnobPos());
  MoveTo({0.3f, 1.4f, 0});
  Up();
  EXPECT_EQ(c.begin, 0);
  EXPECT_EQ(c.drag, 0);
  EXPECT_EQ(c.end, 1);
  EXPECT_EQ(arm.HandlePos(), before);
}

TEST_F(PosingTest, ReleaseWithoutADragOnlyRaisesTheReleaseEvent) {
  Arm& arm = AddArm({});
  Wake();
  auto counts = Listen(*arm.knob);
  Counts& c = *counts;
  engine::PointerEventData data;
  // Called directly, with no press before it and empty event data: the release must not rely on a
  // drag having been started.
  arm.knob->OnPointerUp(data);
  EXPECT_EQ(c.end, 1);
  EXPECT_EQ(c.begin + c.drag, 0);
}

// A hidden knob gets no release from the UI, so hiding has to end the drag itself. Without that
// the left arm's look solver, switched off by the press, would stay off.
TEST_F(PosingTest, HidingAHeldKnobEndsItsDragLikeAReleaseAndTheHandleStays) {
  Arm& body = AddArm({.name = "Body"});
  Arm& left = AddArm({.name = "Left", .shoulder = {-1, 2, 0}});
  body.control->fixLookIkControlList = {left.control};
  Wake();
  auto counts = Listen(*body.knob);
  Counts& c = *counts;
  Down(body.KnobPos());
  MoveTo({0.5f, 1.3f, 0});
  ASSERT_FALSE(left.look->on);
  body.knobObject->SetActive(false);
  EXPECT_EQ(c.end, 1);
  EXPECT_TRUE(left.look->on) << "the press switched it off; the hidden knob's end switches it back";
  MoveTo({0.2f, 1.6f, 0});
  Up();
  EXPECT_TRUE(NearKnob(body.HandlePos(), {0.5f, 1.3f, 0}));
  EXPECT_EQ(c.end, 1) << "the release after hiding reaches no knob";
  // Shown and hidden again with no press between: the end belongs to a held drag, not to every
  // deactivation.
  body.knobObject->SetActive(true);
  body.knobObject->SetActive(false);
  EXPECT_EQ(c.end, 1) << "hiding an idle knob raises nothing";
}

// The pointer first stops above the ground and then goes 0.4 below its top. The handle is held at
// 0.15; hand and elbow are checked too, because a lifted handle alone does not prove that the limb
// is clear.
TEST_F(PosingTest, DragIntoTheGroundRestsTheLimbAboveIt) {
  Arm& arm = AddArm({.shoulder = {0, 0.6f, 0}});
  Wake();
  Down(arm.KnobPos());
  MoveTo({0.5f, 0.3f, 0});
  MoveTo({0.5f, -0.4f, 0});
  EXPECT_NEAR(arm.HandlePos().y, 0.15f, 2e-3f);
  EXPECT_GT(arm.HandPos().y, 0.1f);
  EXPECT_GT(arm.elbow->GetTransform().Position().y, 0.0f);
}

struct RingCase {
  float ratio;
  Vector3 handFromCenter;
  // A negative value means that there is no ring and the knob must be as far out as the hand
  // itself.
  float wantDistance;  ///< of the knob from the center, in the direction of the hand
};

class KnobRing : public PosingTest, public ::testing::WithParamInterface<RingCase> {};

// The direction is checked apart from the distance: a dot product of the unit vectors near 1 means
// that the knob lies on the line from the center through the hand.
TEST_P(KnobRing, KnobSitsOnTheRingOrOnTheHandlePoint) {
  const RingCase c = GetParam();
  Arm& arm = AddArm({.maxLength = 0.4f, .uiPosRatio = c.ratio});
  Wake();
  const Vector3 center = arm.shoulder->GetTransform().Position();
  arm.handle->GetTransform().SetPosition(center + c.handFromCenter);
  ctx.Step(2);
  const Vector3 hand = arm.HandPos() - center;
  const Vector3 knob = arm.KnobPos() - center;
  EXPECT_NEAR(knob.Magnitude(), c.wantDistance < 0 ? hand.Magnitude() : c.wantDistance, 1e-4f);
  EXPECT_GT(Vector3::Dot(knob.Normalized(), hand.Normalized()), 0.9999f);
}

// The ring's radius is ratio times maxLength: 1.5 * 0.4 = 0.6 and 0.5 * 0.4 = 0.2, however near or
// far the hand is. A ratio of 1 puts the knob on the handle point.
INSTANTIATE_TEST_SUITE_P(Ratios, KnobRing,
                         ::testing::Values(RingCase{1.5f, {0.2f, 0, 0}, 0.6f}, RingCase{1.5f, {0.1f, 0.3f, 0}, 0.6f},
                                           RingCase{1.5f, {0.05f, 0.05f, 0}, 0.6f},
                                           RingCase{0.5f, {0.3f, -0.4f, 0}, 0.2f},
                                           RingCase{1.0f, {0.3f, 0.4f, 0}, -1.0f}));

TEST_F(PosingTest, BindPlacesTheKnobOnTheHandleBeforeAnyRing) {
  Arm& arm = AddArm({.maxLength = 0.4f, .uiPosRatio = 1.5f});
  Wake();
  // Cleared so that the check below proves that Bind fills it in again.
  arm.knob->ringCenter = nullptr;
  arm.handle->GetTransform().SetPosition({0.3f, 1.1f, 0});
  arm.knob->Bind(*arm.control);
  // The handle is about 0.32 from the shoulder while the ring would be at 0.6, so this tells a
  // knob placed on the handle from one already moved out to the ring.
  EXPECT_TRUE(NearKnob(arm.KnobPos(), {0.3f, 1.1f, 0}, 1e-5f));
  EXPECT_EQ(arm.knob->ringCenter.Get(), &arm.shoulder->GetTransform());
  EXPECT_EQ(arm.knob->ringLength, 0.4f);
  EXPECT_EQ(arm.knob->ringRatio, 1.5f);
}

TEST_F(PosingTest, LeaderCarriesFollowersByItsMovedDistanceAndTheyRecaptureOnRelease) {
  Arm& body = AddArm({.name = "Body"});
  Arm& left = AddArm({.name = "Left", .shoulder = {-1, 2, 0}});
  Arm& right = AddArm({.name = "Right", .shoulder = {-1, 0.5f, 0}});
  // The body is listed first, as a root's own collection leaves it. The arms are not parented to
  // each other, so the followers can move only through the knobs' events.
  body.control->children = {body.control, left.control, right.control};
  Wake();
  const Vector3 leftStart = left.HandlePos();
  const Vector3 rightStart = right.HandlePos();
  const Vector3 press = body.KnobPos();
  Down(press);
  MoveTo(press + Vector3{-0.3f, 0.1f, 0});
  EXPECT_TRUE(NearKnob(left.HandlePos(), leftStart + Vector3{-0.3f, 0.1f, 0}));
  EXPECT_TRUE(NearKnob(right.HandlePos(), rightStart + Vector3{-0.3f, 0.1f, 0}));
  Up();
  // Followers add the leader's distance to this start. Without a new capture on release the second
  // drag would put the left handle at its first start plus (-0.2, 0), and the first drag's (-0.3,
  // 0.1) would be lost.
  EXPECT_TRUE(NearKnob(left.knob->parentStartPosition, left.HandlePos(), 1e-6f));
  // A second drag carries them on from where they are now.
  const Vector3 again = body.KnobPos();
  Down(again);
  MoveTo(again + Vector3{-0.2f, 0, 0});
  EXPECT_TRUE(NearKnob(left.HandlePos(), leftStart + Vector3{-0.5f, 0.1f, 0}, 3e-3f));
}

// While the body is dragged the listed limb's look solver is off. On release its target is first
// brought to where the hand is now, so that the solver does not turn the hand back to an old aim.
TEST_F(PosingTest, FixLookSolversGoOffOnPressAndOnAndReAimedOnRelease) {
  Arm& body = AddArm({.name = "Body"});
  Arm& left = AddArm({.name = "Left", .shoulder = {-1, 2, 0}});
  body.control->fixLookIkControlList = {left.control};
  Wake();
  ASSERT_TRUE(left.look->on);
  Down(body.KnobPos());
  EXPECT_FALSE(left.look->on);
  EXPECT_TRUE(body.look->on) << "only the listed control's solver";
  MoveTo(body.KnobPos() + Vector3{0, 0.2f, 0});
  Up();
  EXPECT_TRUE(left.look->on);
  EXPECT_TRUE(NearKnob(left.lookTarget->GetTransform().Position(), left.HandPos(), 1e-5f));
}

TEST_F(PosingTest, ReleaseAfterAPressWithUseOffStillReAimsFixLookSolvers) {
  Arm& body = AddArm({.name = "Body", .use = false});
  Arm& left = AddArm({.name = "Left", .shoulder = {-1, 2, 0}});
  body.control->fixLookIkControlList = {left.control};
  Wake();
  // Switched off by hand, since a press with `use` off does not do it. The release event alone
  // must turn it on and move its target.
  left.look->on = false;
  Down(body.KnobPos());
  Up();
  EXPECT_TRUE(left.look->on);
  EXPECT_TRUE(NearKnob(left.lookTarget->GetTransform().Position(), left.HandPos(), 1e-5f));
}

// Knobs register themselves in a list shared through the class, so a size of one also needs the
// list to be empty when the test starts. The manager hides the knob and scales it evenly by
// handleSize.
TEST_F(PosingTest, StageManagerRegistersAndHidesTheKnobsLikeAnyStageHandle) {
  stage->AddComponent<StageManager>()->handleSize = 1.5f;
  Arm& arm = AddArm({});
  Wake();
  ASSERT_EQ(StageManager::handelsUI->size(), 1u);
  EXPECT_EQ(StageManager::handelsUI[0].Get(), arm.knob);
  EXPECT_FALSE(arm.knobObject->ActiveSelf());
  EXPECT_EQ(arm.knobObject->GetTransform().LocalScale(), (Vector3{1.5f, 1.5f, 1.5f}));
  // A hidden knob has to find its hand again once shown; one frame is enough.
  arm.knobObject->SetActive(true);
  ctx.Step();
  EXPECT_TRUE(NearKnob(arm.KnobPos(), arm.HandPos(), 1e-5f));
}

}  // namespace
}  // namespace game::test
