// Where bodies and what follows them are drawn between physics steps.
#include "engine/core/display_poses.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "tests/support/engine_test_context.h"

namespace engine::test {
namespace {

void ExpectNear(Vector3 got, Vector3 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

class DisplayPosesTest : public ::testing::Test {
 protected:
  /// `t` stepped from `from` to where it stands; the frame sits `fraction` of a step past it.
  void Step(Transform& t, Vector3 from, Vector3 to, float fraction, Quaternion turnFrom = {}, Quaternion turnTo = {}) {
    // Plays one physics step by hand, in the order the system relies on: open the step, write the
    // new pose, then report the pose it came from. Stepped comes after the write because a pose
    // changed after it counts as a teleport and is drawn without blending.
    t.SetRotation(turnFrom);
    display.BeginStep();
    t.SetPositionAndRotation(to, turnTo);
    display.Stepped(t, {from, turnFrom});
    // The drawing fraction is the gathered time over the step length: with a step of 0.02 s, a
    // fraction of 0.25 leaves 0.005 s gathered.
    ctx.Rt().Time().accumulator = fraction * ctx.Rt().Time().fixedDeltaTime;
  }
  Vector3 Drawn(const Transform& t) const { return display.WorldPose(t).position; }

  EngineTestContext ctx;
  // Members are built in the order they are declared, so the context must stay above the two
  // references taken from it.
  DisplayPoses& display = ctx.Rt().AddSystem<DisplayPoses>();
  Transform& body = ctx.Spawn("Body").GetTransform();
};

TEST_F(DisplayPosesTest, ABodyIsDrawnBetweenItsLastStepsPosesByTheTimePastIt) {
  // The step goes from x = 0 to x = 2, so the drawn x is twice the fraction: 0.25 gives 0.5.
  const struct {
    float fraction;
    float x;
  } cases[] = {{0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f}, {1.0f, 2.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fraction);
    Step(body, {0, 1, 0}, {2, 1, 0}, c.fraction);
    ExpectNear(Drawn(body), {c.x, 1, 0}, "drawn");
    ExpectNear(display.LocalToWorld(body).MultiplyPoint(Vector3::Zero()), {c.x, 1, 0}, "matrix");
    ExpectNear(body.Position(), {2, 1, 0}, "the transform keeps the simulated pose");
  }
}

TEST_F(DisplayPosesTest, WhatRidesOnABodyTurnsAndMovesWithIt) {
  Transform& arm = ctx.Spawn("Arm", &body).GetTransform();
  arm.SetLocalPosition({1, 0, 0});
  Transform& look = ctx.Spawn("Look").GetTransform();
  display.Follow(look, arm);
  // The body turns a quarter about z in the step; half way it is drawn an eighth turned.
  Step(body, {0, 0, 0}, {0, 0, 0}, 0.5f, Quaternion::Identity(), Quaternion::AngleAxis(90, {0, 0, 1}));
  look.SetPositionAndRotation(arm.Position(), arm.Rotation());  // as a look puts itself on its bone
  // An eighth of a turn is 0.785398 radians, which puts the arm near (0.707, 0.707). Blending the
  // arm's end positions instead would give (0.5, 0.5), so this shows that the body's rotation is
  // blended and the arm carried along.
  const Vector3 eighth{std::cos(0.785398f), std::sin(0.785398f), 0};
  ExpectNear(Drawn(arm), eighth, "a child");
  ExpectNear(Drawn(look), eighth, "a follower riding on it");
  ExpectNear(display.WorldPose(look).rotation * Vector3::Right(), eighth, "and turned with it");
}

TEST_F(DisplayPosesTest, AnAxisFollowerTakesOnlyTheLeadersMovementAlongItsAxes) {
  Transform& rig = ctx.Spawn("Rig").GetTransform();
  Transform& camera = ctx.Spawn("Camera", &rig).GetTransform();
  camera.SetLocalPosition({0, 4, -8});
  display.Follow(rig, body, {.x = true, .y = false, .z = true});
  Step(body, {0, 2, 0}, {2, 0, 2}, 0.5f, Quaternion::Identity(), Quaternion::AngleAxis(90, {0, 1, 0}));
  rig.SetPosition({2, 0, 2});
  // Half way, the body is drawn at (1, 1, 1) and simulated at (2, 0, 2), an offset of (-1, 1, -1).
  // Without y that is (-1, 0, -1), which takes the camera from its simulated (2, 4, -6) to (1, 4,
  // -7).
  ExpectNear(Drawn(camera), {1, 4, -7}, "moved back by half the step on x and z, not on y, not turned");
  EXPECT_NEAR(Quaternion::Angle(display.WorldPose(camera).rotation, camera.Rotation()), 0.0f, 1e-3f);
}

TEST_F(DisplayPosesTest, WhatTheStepDidNotMoveIsDrawnWhereItIs) {
  Transform& rig = ctx.Spawn("Rig").GetTransform();
  // Each action comes after a step from x = 0 to x = 2 and must end the blending; a body still
  // blended would be drawn half a step behind.
  const struct {
    const char* name;
    void (*after)(Transform& body, Transform& rig, DisplayPoses& display);
  } cases[] = {
      {"moved by code after the step (a teleport)", [](Transform& b, Transform&, DisplayPoses&) { b.SetPosition({5, 5, 5}); }},
      {"its parent moved by code", [](Transform& b, Transform& r, DisplayPoses&) {
         b.SetParent(&r, true);
         r.SetPosition({1, 0, 0});
       }},
      {"not moved by the next step (asleep)", [](Transform&, Transform&, DisplayPoses& d) { d.BeginStep(); }},
      {"following a leader that is gone", [](Transform& b, Transform& r, DisplayPoses& d) {
         d.Follow(r, b);
         Destroy(&b.Owner());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Transform& b = ctx.Spawn("Moving").GetTransform();
    rig.SetPosition({});
    Step(b, {0, 0, 0}, {2, 0, 0}, 0.5f);
    // The last case destroys the body, after which the reference `b` may not be used; the id can
    // still be asked whether the object exists.
    const ObjectId moving = b.Id();
    c.after(b, rig, display);
    ctx.Step();  // removes what was destroyed
    // The frame just run changed the gathered time, so the half-step fraction is set again; at a
    // fraction of 1 a body still blended would pass unnoticed.
    ctx.Rt().Time().accumulator = 0.5f * ctx.Rt().Time().fixedDeltaTime;
    ExpectNear(Drawn(rig), rig.Position(), "the rig");
    if (Object::Resolve(moving)) ExpectNear(Drawn(b), b.Position(), "the body");
    // The rig is shared by the cases, so its leader and the recorded step are cleared before the
    // next one.
    display.Unfollow(rig);
    display.BeginStep();
  }
}

TEST_F(DisplayPosesTest, ARingOfFollowersIsDrawnWhereItIs) {
  Transform& a = ctx.Spawn("A").GetTransform();
  Transform& b = ctx.Spawn("B").GetTransform();
  display.Follow(a, b);
  display.Follow(b, a);
  // Gives the system a step in progress, so that drawing `a` has a reason to look along the ring
  // of leaders.
  Step(body, {0, 0, 0}, {1, 0, 0}, 0.5f);
  ExpectNear(Drawn(a), a.Position(), "a data mistake costs its picture, never a hang");
}

}  // namespace
}  // namespace engine::test
