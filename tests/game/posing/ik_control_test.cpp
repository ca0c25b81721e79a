// IKControl: reach limits in the XY plane, the ground under drags and after every frame, the pole,
// wiring of followers and fix-look listeners, and root collection.
#include "game/posing/ik_control.h"
#include "game/posing/keep_out.h"

#include <gtest/gtest.h>

#include "tests/game/posing/posing_fixture.h"

namespace game::test {
namespace {

using engine::Vector3;

// Default slack for plain clamping arithmetic. Checks that depend on the ground probe, the pole or
// a solved limb pass a looser value of their own, 1e-4 to 2e-3.
constexpr float kEps = 1e-5f;

::testing::AssertionResult Near(Vector3 got, Vector3 want, float tolerance = kEps) { return NearPoint(got, want, tolerance); }

// One call of Drag on a handle that the test has put at depth 0.25. That is why every `want` has z
// 0.25, whatever z the target came with.
struct ClampCase {
  const char* what;
  bool withCenter;
  // Added to the center's position to get the pivot that reach is measured from. Its z has no
  // effect: in the last case {1, 0, 7} makes the pivot (1, 1), and a target at (1, 3) is pulled
  // back to (1, 1.5).
  Vector3 centerOffset;
  float minLength, maxLength;
  Vector3 target;
  Vector3 want;
};

class DragClamp : public PosingTest, public ::testing::WithParamInterface<ClampCase> {};

// Drag changes both of its arguments, so the test reads back the target as well as the handle.
// Distances are taken in XY alone: for "diagonal beyond reach" the target is (3, 4) from the
// shoulder, 5 long, and scaling that to 0.5 gives (0.3, 0.4), so the handle lands at (0.3, 1.4).
TEST_P(DragClamp, TargetEndsWithinReachAtTheHandlesDepth) {
  const ClampCase c = GetParam();
  Arm& arm = AddArm({.maxLength = c.maxLength, .minLength = c.minLength, .withCenter = c.withCenter});
  arm.control->centerOffset = c.centerOffset;
  Wake();
  arm.handle->GetTransform().SetPosition({0.8f, 1.0f, 0.25f});  // the handle's depth is 0.25
  Vector3 target = c.target;
  // Must not be zero: Drag skips the ground for a zero grab offset, and the offset check below
  // would then hold without the ground having been looked at.
  Vector3 offset{0.1f, 0, 0};
  arm.control->Drag(target, offset);
  EXPECT_TRUE(Near(target, c.want)) << c.what;
  EXPECT_TRUE(Near(arm.HandlePos(), c.want)) << c.what;
  EXPECT_EQ(offset, (Vector3{0.1f, 0, 0})) << c.what << ": no ground up here, so the grab offset holds";
}

// The shoulder (center) is at (0, 1, 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, DragClamp,
    ::testing::Values(
        ClampCase{"2.0 away, max 0.5: 0.5 away the same way", true, {}, 0, 0.5f, {2, 1, 0}, {0.5f, 1, 0.25f}},
        ClampCase{"diagonal beyond reach", true, {}, 0, 0.5f, {3, 5, -2}, {0.3f, 1.4f, 0.25f}},
        ClampCase{"inside reach: only z changes", true, {}, 0, 0.5f, {0.2f, 1.3f, 4}, {0.2f, 1.3f, 0.25f}},
        ClampCase{"0.1 away, min 0.2: pushed out to 0.2", true, {}, 0.2f, 0.5f, {0, 0.9f, 0}, {0, 0.8f, 0.25f}},
        ClampCase{"on the pivot: no direction to push along", true, {}, 0.2f, 0.5f, {0, 1, 3}, {0, 1, 0.25f}},
        ClampCase{"far only in z: not clamped", true, {}, 0, 0.5f, {0.3f, 1, 50}, {0.3f, 1, 0.25f}},
        ClampCase{"no center: clamped round the origin", false, {}, 0, 0.5f, {0, 3, 0}, {0, 0.5f, 0.25f}},
        ClampCase{"center offset moves the pivot", true, {1, 0, 7}, 0, 0.5f, {1, 3, 0}, {1, 1.5f, 0.25f}}));

// The target is 0.98 from the shoulder, inside the reach of 1.5, so whatever moves it here is the
// ground and not the clamp. The handle comes to rest at y 0.15, which is a lift of 0.45 from -0.3.
TEST_F(PosingTest, DragBelowTheGroundHoldsTheHandleAboveItAndGrowsTheGrabOffsetByTheLift) {
  Arm& arm = AddArm({.shoulder = {0, 0.6f, 0}, .maxLength = 1.5f});
  Wake();
  arm.handle->GetTransform().SetPosition({0.4f, 0.5f, 0});
  Vector3 target{0.4f, -0.3f, 0};  // 0.3 into the ground, whose top is y = 0
  Vector3 offset{0, 0.2f, 0};
  arm.control->Drag(target, offset);
  EXPECT_TRUE(Near(target, {0.4f, 0.15f, 0}, 1e-3f));
  EXPECT_TRUE(Near(arm.HandlePos(), target));
  // The lift goes into the caller's offset: 0.2 + 0.45 = 0.65 in y. A caller that adds this offset
  // to the pointer on its next step therefore starts from the lifted place.
  EXPECT_TRUE(Near(offset, {0, 0.2f + 0.45f, 0}, 1e-3f));
  // The hit is read through the class, not through the arm: controls share one probe result, so it
  // tells about the latest probe and not about a particular control.
  EXPECT_TRUE(IKControl::groundHit->found);
}

// Same arm and target as in the test above, with the offset as the one difference: the handle goes
// 0.3 below the ground's top and the offset stays zero.
TEST_F(PosingTest, DragWithAZeroGrabOffsetSkipsTheGround) {
  Arm& arm = AddArm({.shoulder = {0, 0.6f, 0}, .maxLength = 1.5f});
  Wake();
  Vector3 target{0.4f, -0.3f, 0};
  Vector3 offset;
  arm.control->Drag(target, offset);
  EXPECT_TRUE(Near(target, {0.4f, -0.3f, 0}));
  EXPECT_EQ(offset, Vector3::Zero());
}

// Another person's head drawn behind the limb in the picture: a keep-out circle of 0.3 at (1, 1),
// half a unit further from the camera.
struct KeepOutCase {
  const char* name;
  Vector3 target;
  // Added to the head's radius: 0.1 makes a circle of 0.3 + 0.1 = 0.4. Zero turns keeping out off
  // altogether; it does not mean "keep to the bare radius", as the last case shows by staying 0.1
  // from the middle.
  float clearance;
  Vector3 want;
};

// The way out is straight away from the head's middle until 0.4 is reached: from the left x ends
// at 1 - 0.4 = 0.6, from below y ends at 0.6. On the very middle there is no such direction, and
// the expected way is up, to y 1.4. "Beside it" is 0.5 away and so is left alone.
TEST_F(PosingTest, ADraggedHandleKeepsClearOfOtherPeopleInThePicture) {
  const KeepOutCase cases[] = {
      {"into the circle from the left", {0.9f, 1, 0}, 0.1f, {0.6f, 1, 0}},
      {"into it from below", {1, 0.85f, 0}, 0.1f, {1, 0.6f, 0}},
      {"onto its very middle", {1, 1, 0}, 0.1f, {1, 1.4f, 0}},
      {"beside it", {0.5f, 1, 0}, 0.1f, {0.5f, 1, 0}},
      {"through it, with no clearance asked", {0.9f, 1, 0}, 0.0f, {0.9f, 1, 0}},
  };
  // The reach of 1.5 is wide enough for every expected point, the furthest being (1, 1.4) at about
  // 0.89 from the shoulder, so the clamp has no part in these results.
  Arm& arm = AddArm({.shoulder = {0.2f, 1, 0}, .maxLength = 1.5f});
  engine::GameObject& head = ctx.Spawn("Head");
  head.GetTransform().SetPosition({1, 1, 0.5f});
  head.AddComponent<KeepOut>()->radius = 0.3f;
  Wake();
  for (const KeepOutCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Changed on a control that is already awake: the clearance has to be read on every drag and
    // must not be kept from the start.
    arm.control->keepOutClearance = c.clearance;
    Vector3 target = c.target;
    Vector3 offset{0, 0.01f, 0};
    arm.control->Drag(target, offset);
    EXPECT_TRUE(NearPoint(target, c.want, 1e-4f));
    EXPECT_TRUE(NearPoint(arm.HandlePos(), c.want, 1e-4f));
    EXPECT_EQ(offset, (Vector3{0, 0.01f, 0})) << "the grab offset stays: the limb comes back under the finger";
  }
  // The target is the one that the first case pushed out to x 0.6. With the head inactive it has
  // to stay at 0.9.
  head.SetActive(false);
  arm.control->keepOutClearance = 0.1f;
  Vector3 target{0.9f, 1, 0}, offset;
  arm.control->Drag(target, offset);
  EXPECT_TRUE(NearPoint(target, {0.9f, 1, 0}, 1e-4f)) << "a person no longer there keeps nothing out";
}

// Pushed straight out of the circle the handle would be beyond the limb's reach, and the hand, short
// of it, inside the head: it goes where the reach meets the circle. A handle that a leading knob
// carries into the circle is kept out as a dragged one is.
TEST_F(PosingTest, AKeptOutHandleStaysInItsLimbsReachAndACarriedOneIsKeptOutToo) {
  Arm& arm = AddArm({.shoulder = {0.2f, 1, 0}, .maxLength = 0.9f});
  engine::GameObject& head = ctx.Spawn("Head");
  head.GetTransform().SetPosition({1, 1, 0.5f});
  head.AddComponent<KeepOut>()->radius = 0.3f;
  Wake();
  arm.control->keepOutClearance = 0.1f;
  // Pushed straight out, this target would land near (1.37, 1.15), about 1.18 from the shoulder
  // and past the reach of 0.9. It starts 0.02 above the head's middle, and of the two points where
  // the circles meet the upper one is expected.
  Vector3 target{1.05f, 1.02f, 0}, offset{0, 0.01f, 0};
  arm.control->Drag(target, offset);
  // The reach (0.9 round the shoulder) meets the circle (0.4 round the head) at x 1.00625, y 1 +- 0.4.
  EXPECT_TRUE(NearPoint(arm.HandlePos(), {1.00625f, 1.4f, 0}, 1e-3f)) << arm.HandlePos().x << ", " << arm.HandlePos().y;

  // The handle is placed before the capture, so the carry counts from (0.5, 1). The delta alone
  // would take it to (0.95, 1.02), well inside the circle of 0.4 round the head.
  arm.handle->GetTransform().SetPosition({0.5f, 1, 0});
  arm.knob->CaptureParentPosition();
  arm.knob->FollowDelta({0.45f, 0.02f, 0});
  const Vector3 carried = arm.HandlePos();
  // Measured in XY, as the circle lies in the picture. The exact point is left open; what must
  // hold is the distance and, below, the side.
  EXPECT_GE(engine::Vector2(carried.x - 1, carried.y - 1).Magnitude(), 0.4f - 1e-4f)
      << "carried to " << carried.x << ", " << carried.y;
  EXPECT_LT(carried.x, 0.95f) << "pushed out on the side it came from";
}

// A handle placed by hand, without a drag, and the height it must have after one frame.
struct RestCase {
  float height;  ///< of the handle above the ground's top
  float want;
};

class SnapAfterFrame : public PosingTest, public ::testing::WithParamInterface<RestCase> {};

// Nothing calls Drag here, so the snap has to come from the frame itself. It may change the height
// but not move the handle sideways.
TEST_P(SnapAfterFrame, HandleNearOrInTheGroundRestsJustAboveIt) {
  Arm& arm = AddArm({.shoulder = {0, 0.5f, 0}, .bone = 0.3f});
  Wake();
  arm.handle->GetTransform().SetPosition({0.3f, GetParam().height, 0});
  ctx.Step();
  EXPECT_NEAR(arm.HandlePos().y, GetParam().want, 1e-3f) << "from " << GetParam().height;
  EXPECT_NEAR(arm.HandlePos().x, 0.3f, 1e-4f);
}

// The cases mark the snap's limits: 0.2 and higher stay as they are, 0.1 down to -0.9 come up to
// 0.15, and -1.5 is too deep to be brought back.
INSTANTIATE_TEST_SUITE_P(Heights, SnapAfterFrame,
                         ::testing::Values(RestCase{0.4f, 0.4f}, RestCase{0.2f, 0.2f}, RestCase{0.1f, 0.15f},
                                           RestCase{0.0f, 0.15f}, RestCase{-0.5f, 0.15f}, RestCase{-0.9f, 0.15f},
                                           RestCase{-1.5f, -1.5f}));

// No frame is stepped between the snap and the checks, so SnapHandleToGround itself has to move
// the knob and solve the chain. Leaving either to the next frame would show the limb in the ground
// for one frame.
TEST_F(PosingTest, AfterFrameSnapPutsTheKnobOnTheHandleAndResolvesTheChainAtOnce) {
  Arm& arm = AddArm({.shoulder = {0, 0.5f, 0}, .bone = 0.3f});
  Wake();
  arm.handle->GetTransform().SetPosition({0.3f, -0.2f, 0});
  arm.control->SnapHandleToGround();
  EXPECT_NEAR(arm.HandlePos().y, 0.15f, 1e-3f);
  EXPECT_TRUE(Near(arm.KnobPos(), arm.HandlePos(), 1e-4f));
  EXPECT_TRUE(Near(arm.HandPos(), arm.HandlePos(), 2e-3f));
}

// The pole is left out because a pole without a center logs a warning, which is another test's
// subject. The mask is shared through the class, so the zero expected here needs it to be cleared
// after any test that set it.
TEST_F(PosingTest, StageWithoutAnyCenterNeverSnapsToTheGround) {
  Arm& arm = AddArm({.shoulder = {0, 0.5f, 0}, .bone = 0.3f, .withCenter = false, .withPole = false});
  Wake();
  EXPECT_EQ(IKControl::groundMask, 0u);
  arm.handle->GetTransform().SetPosition({0.3f, -0.2f, 0});
  ctx.Step(2);
  EXPECT_NEAR(arm.HandlePos().y, -0.2f, 1e-6f);
}

// The mask is a single bit, 1 shifted by the number of the ground layer, so colliders on other
// layers do not count as ground.
TEST_F(PosingTest, FirstControlWithACenterSetsTheSharedGroundProbe) {
  AddArm({});
  Wake();
  EXPECT_EQ(IKControl::groundMask, 1u << engine::Layers::kGround);
  EXPECT_EQ(IKControl::groundRay->direction, engine::Vector3::Down());
}

// Where the hand is, the angle in degrees by which the pole is turned from it, and where the pole
// must end. Both places are relative to the shoulder, and positive angles turn from +x towards +y.
struct PoleCase {
  Vector3 selfFromCenter;
  float additional;
  Vector3 wantFromCenter;
};

class PolePlacement : public PosingTest, public ::testing::WithParamInterface<PoleCase> {};

// UpdatePole is called directly, with no frame stepped after the hand is moved, so the pole is
// judged for exactly this hand position.
TEST_P(PolePlacement, PoleIsTurnedAheadOfTheLimbAtItsDistance) {
  const PoleCase c = GetParam();
  Arm& arm = AddArm({});
  arm.control->AdditionalPoleAngle = c.additional;
  Wake();
  // Hold the limb still: a handle on the hand and no chain solving in between.
  arm.solver->SetEnabled(false);
  arm.hand->GetTransform().SetPosition(arm.shoulder->GetTransform().Position() + c.selfFromCenter);
  arm.control->UpdatePole();
  EXPECT_TRUE(
      Near(arm.pole->GetTransform().Position(), arm.shoulder->GetTransform().Position() + c.wantFromCenter, 1e-4f));
  // The pole stays at the center's depth even when the hand is in front of or behind it.
  EXPECT_EQ(arm.control->poleOffset.z, 0.0f);
}

// The third case shows how depth counts: (0, 0.5, 0.2) is sqrt(0.25 + 0.04) = 0.5385 long, and
// that whole length is kept, while the direction is taken in XY. Turning +y by 90 gives -x, hence
// (-0.5385, 0, 0).
INSTANTIATE_TEST_SUITE_P(Angles, PolePlacement,
                         ::testing::Values(PoleCase{{0.3f, 0, 0}, 90, {0, 0.3f, 0}},
                                           PoleCase{{0.3f, 0, 0}, -90, {0, -0.3f, 0}},
                                           PoleCase{{0, 0.5f, 0.2f}, 90, {-0.5385f, 0, 0}},
                                           PoleCase{{-0.2f, 0, 0}, 180, {0.2f, 0, 0}},
                                           PoleCase{{0.3f, 0.3f, 0}, 0, {0.3f, 0.3f, 0}}));

TEST_F(PosingTest, PoleFollowsTheLimbEveryFrameSoItKeepsBendingTheSameWay) {
  Arm& arm = AddArm({});
  Wake();
  // The first and last goals lie in opposite directions from the shoulder, (0.5, 0.3) and (-0.5,
  // -0.3). A pole that stood still could not be on the left of both.
  for (Vector3 goal : {Vector3{0.5f, 1.3f, 0}, Vector3{-0.4f, 1.4f, 0}, Vector3{-0.5f, 0.7f, 0}}) {
    arm.handle->GetTransform().SetPosition(goal);
    ctx.Step(3);
    // The elbow lies on the left of shoulder->hand (the +x to +y sense), where the pole is.
    const Vector3 s = arm.shoulder->GetTransform().Position();
    const Vector3 limb = arm.HandPos() - s;
    const Vector3 elbow = arm.elbow->GetTransform().Position() - s;
    EXPECT_GT(limb.x * elbow.y - limb.y * elbow.x, 0.0f);
    EXPECT_TRUE(Near(arm.HandPos(), goal, 2e-3f));
  }
}

TEST_F(PosingTest, PoleWithoutACenterStaysPutWithOneWarning) {
  Arm& arm = AddArm({.withCenter = false});
  arm.pole->GetTransform().SetPosition({5, 5, 5});
  // Capturing starts before Wake so that a warning raised while waking is counted too. The count
  // covers the wake and three frames together, so a warning repeated per frame would fail it.
  engine::LogCapture log;
  Wake();
  ctx.Step(3);
  EXPECT_EQ(arm.pole->GetTransform().Position(), (Vector3{5, 5, 5}));
  EXPECT_EQ(log.Count(engine::LogLevel::Warn), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "has a pole but the control has no center"));
}

TEST_F(PosingTest, GetHandlePointIsTheHandlePointOrTheControlsOwnTransform) {
  Arm& arm = AddArm({});
  Wake();
  EXPECT_EQ(arm.control->GetHandlePoint(), &arm.hand->GetTransform());
  // Set after waking: GetHandlePoint has to look at the field on each call.
  arm.control->handlePoint = &arm.elbow->GetTransform();
  EXPECT_EQ(arm.control->GetHandlePoint(), &arm.elbow->GetTransform());
}

// The collected list starts with the root control itself and goes on with the active controls in
// hierarchy order. Skipping itself happens later, when the listeners are wired, so code that walks
// `children` must expect the owner in it.
TEST_F(PosingTest, RootCollectsEveryActiveControlBelowItAndSkipsItself) {
  Arm& body = AddArm({.name = "Body"});
  Arm& left = AddArm({.name = "Left", .shoulder = {0, 1.5f, 0}});
  Arm& right = AddArm({.name = "Right", .shoulder = {0, 0.5f, 0}});
  Arm& hidden = AddArm({.name = "Hidden", .shoulder = {0, 2.5f, 0}});
  for (Arm* a : {&left, &right, &hidden}) a->shoulder->GetTransform().SetParent(&body.hand->GetTransform());
  // Switched off before Wake, because the root collects while it wakes; the hidden arm is then
  // missing from the list.
  hidden.shoulder->SetActive(false);
  body.control->root = true;
  engine::LogCapture log(true);
  engine::Log::SetLevel(engine::LogLevel::Debug);
  Wake();
  // The level is global. It is put back before the ASSERT, which leaves the test when it fails and
  // would otherwise let Debug carry over to later tests.
  engine::Log::SetLevel(engine::LogLevel::Info);
  ASSERT_EQ(body.control->children.size(), 3u);
  EXPECT_EQ(body.control->children[0].Get(), body.control);
  EXPECT_EQ(body.control->children[1].Get(), left.control);
  EXPECT_EQ(body.control->children[2].Get(), right.control);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "root. children num : 3"));
  // Each child knob follows the body's knob: three listeners per event minus the body itself.
  EXPECT_EQ(body.knob->onDragMove.ListenerCount(), 2u);
}

TEST_F(PosingTest, ChildWithoutAKnobIsSkippedWithAWarning) {
  Arm& body = AddArm({.name = "Body"});
  Arm& left = AddArm({.name = "Left", .shoulder = {0, 1.5f, 0}});
  // Given by hand and without `root`, so the list has one entry and the body is not in it. With
  // that child skipped, no listener is left.
  body.control->children = {left.control};
  left.knobObject->SetActive(false);  // the child's knob is not found when it wakes
  engine::LogCapture log;
  Wake();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "child 'LeftHand' cannot follow"));
  EXPECT_EQ(body.knob->onDragMove.ListenerCount(), 0u);
}

}  // namespace
}  // namespace game::test
