/*
 * Covers the life of bodies in a PhysicsWorld: creation and refusal, stale ids, forces,
 * constraints, type changes, sleeping, layers, disabling, debug lines and repeatability. Tests set
 * up a fresh world, act on it by body id, advance it in fixed steps of 0.02 s and compare poses or
 * velocities with values worked out by hand. Refusals are seen in two ways, through captured log
 * warnings and through state that did not change. The last test runs a whole stage twice and
 * compares hashes of the final poses.
 */
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/physics/testing/stage_layout.h"
#include "physics_test_util.h"
#include "tests/support/pose_hash.h"

namespace engine {
namespace {

using testing::Ball;
using testing::Ground;
using testing::kStep;
using testing::StepFor;

// The tolerance applies to each axis separately, so the points may lie slightly further apart than
// it.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// A quaternion and its negation describe the same turn, so the sign of the dot product is dropped.
// The dot is the cosine of half the angle between them, and 1e-5 below 1 lets about half a degree
// through.
void ExpectSameTurn(Quaternion a, Quaternion b) {
  EXPECT_NEAR(std::fabs(Quaternion::Dot(a, b)), 1.0f, 1e-5f);
}

struct BadDef {
  const char* name;
  BodyDef def;
  // A fragment that must occur in the logged warning, which ties the refusal to the intended
  // reason and not to some other fault in the definition.
  const char* warning;
};

TEST(PhysicsWorld, UnusableDefinitionsAreRefusedWithAWarning) {
  // Several rows sit just past a limit: layer 32 follows the last valid 31, and index 3 follows
  // the last of three vertices. Two indices cannot form a triangle, and a rotation of length zero
  // cannot be normalised.
  const BadDef cases[] = {
      {"negative box", {.shape = {.type = ShapeType::Box, .size = {1, -1, 1}}}, "negative"},
      {"flat sphere", {.shape = {.type = ShapeType::Sphere, .radius = 0}}, "radius"},
      {"empty hull", {.shape = {.type = ShapeType::ConvexMesh}}, "no vertices"},
      {"loose indices", {.shape = {.type = ShapeType::StaticMesh, .vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, .indices = {0, 1}}}, "threes"},
      {"index past the end", {.shape = {.type = ShapeType::StaticMesh, .vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, .indices = {0, 1, 3}}}, "past the last"},
      {"weightless dynamic", {.type = BodyType::Dynamic, .mass = 0}, "mass"},
      {"layer 32", {.layer = 32}, "0-31"},
      {"position NaN", {.position = {NAN, 0, 0}}, "finite"},
      {"zero rotation", {.rotation = {0, 0, 0, 0}}, "finite"},
  };
  for (const BadDef& c : cases) {
    SCOPED_TRACE(c.name);
    // Created anew for each row, so a warning from an earlier row cannot satisfy a later one.
    LogCapture log;
    PhysicsWorld world;
    EXPECT_FALSE(world.CreateBody(c.def));
    // A refused definition must not leave a half-made body behind.
    EXPECT_EQ(world.BodyCount(), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Warn, c.warning));
  }
}

TEST(PhysicsWorld, DestroyedBodyIdIsStaleEverywhere) {
  LogCapture log;
  PhysicsWorld world;
  const BodyId id = world.CreateBody(Ball({0, 5, 0}));
  world.DestroyBody(id);
  // Repeated on purpose: destroying a stale id is accepted silently.
  world.DestroyBody(id);
  EXPECT_EQ(log.Count(LogLevel::Warn), 0) << "destroying twice is harmless";
  EXPECT_FALSE(world.IsValid(id));
  // Reading through a stale id gives the zero vector instead of the last known place.
  EXPECT_EQ(world.GetPosition(id), Vector3{});
  world.AddForce(id, {1, 0, 0});
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "destroyed"));
  const BodyId reused = world.CreateBody(Ball({0, 5, 0}));
  // The slot really has to be reused, otherwise the next check would prove nothing: equal indices
  // must not be enough to make an old id valid.
  EXPECT_EQ(reused.index, id.index);
  EXPECT_FALSE(world.IsValid(id)) << "a new body in the old slot is not reached by the old id";
}

TEST(PhysicsWorld, DynamicBodyFallsWithGravityOthersStay) {
  PhysicsWorld world;
  const BodyId falling = world.CreateBody(Ball({0, 10, 0}));
  const BodyId floating = world.CreateBody({.type = BodyType::Dynamic, .position = {3, 10, 0},
                                            .shape = {.type = ShapeType::Sphere}, .useGravity = false});
  const BodyId kinematic = world.CreateBody(Ball({6, 10, 0}, 0.5f, BodyType::Kinematic));
  const BodyId fixed = world.CreateBody(Ball({9, 10, 0}, 0.5f, BodyType::Static));
  // 50 steps of 0.02 s make one second.
  StepFor(world, 50);
  // One second of free fall from rest: 4.9 units, a little less with the default angular drag only.
  EXPECT_NEAR(world.GetPosition(falling).y, 10.0f - 0.5f * 9.81f, 0.15f);
  EXPECT_NEAR(world.GetVelocity(falling).y, -9.81f, 0.05f);
  // Compared exactly, because these bodies must not be moved at all, not merely by little.
  EXPECT_EQ(world.GetPosition(floating).y, 10.0f);
  EXPECT_EQ(world.GetPosition(kinematic).y, 10.0f);
  EXPECT_EQ(world.GetPosition(fixed).y, 10.0f);
}

/// Speed of a ball of radius 0.2 set rolling at 2 units/s on the ground, after `seconds`.
float RollingSpeedAfter(float seconds, float rollingFriction, bool setLater) {
  PhysicsWorld world;
  world.CreateBody(Ground());
  BodyDef def = Ball({0, 0.2f, 0}, 0.2f);
  def.velocity = {2, 0, 0};
  // Rolling without slipping needs v / r = 2 / 0.2 = 10 radians a second, given here in degrees,
  // and negative about Z for motion along +X. With a mismatched spin, sliding friction would
  // change the speed and blur the result.
  def.angularVelocity = {0, 0, -2.0f / 0.2f * Mathf::Rad2Deg};
  // The friction takes one of two routes, in the definition or through SetMaterial after creation,
  // and both must give the same behaviour.
  if (!setLater) def.shape.material.rollingFriction = rollingFriction;
  const BodyId ball = world.CreateBody(def);
  if (setLater) world.SetMaterial(ball, {.rollingFriction = rollingFriction});
  StepFor(world, static_cast<int>(seconds / kStep));
  return world.GetVelocity(ball).Magnitude();
}

TEST(PhysicsWorld, RollingFrictionStopsARollingBallOnPlainGround) {
  EXPECT_GT(RollingSpeedAfter(2.0f, 0.0f, false), 1.5f) << "without it a ball rolls on";
  // Combined with the ground's plain friction: 0.1 * 0.6 = 0.06 units of lever arm, so a solid
  // ball slows by 0.06 g / (1.4 r), about 2.1 units/s^2, and stops within a second.
  EXPECT_NEAR(RollingSpeedAfter(0.5f, 0.1f, false), 2.0f - 0.5f * 2.1f, 0.1f);
  // At 2.1 units/s^2 the ball needs 2 / 2.1, about 0.95 s, to stop, so after two seconds it must
  // be at rest.
  EXPECT_LT(RollingSpeedAfter(2.0f, 0.1f, false), 0.01f);
  EXPECT_LT(RollingSpeedAfter(2.0f, 0.1f, true), 0.01f) << "SetMaterial reaches the body too";
}

TEST(PhysicsWorld, ABodyAtRestSleepsAfterTheSleepTimeAndASlowRollerStaysAwake) {
  PhysicsWorld world;
  world.CreateBody(Ground());
  // Placed touching the ground, so that no fall delays the start of its rest.
  const BodyId resting = world.CreateBody(Ball({0, 0.5f, 0}));
  BodyDef slow = Ball({0, 1, 5}, 1.0f);
  // Half a unit and half a radian a second: slower than the library's own thresholds (0.8, 1),
  // faster than ours along the ground.
  slow.velocity = {0.5f, 0, 0};
  // Matches rolling at radius 1: 0.5 / 1 radians a second, about 28.6 degrees.
  slow.angularVelocity = {0, 0, -0.5f * Mathf::Rad2Deg};
  const BodyId roller = world.CreateBody(slow);
  int steps = 0;
  // The cap of 500 steps, ten seconds, ends the loop if the body never sleeps; the upper bound
  // below then fails.
  while (!world.IsSleeping(resting) && steps < 500) {
    world.Step(kStep);
    ++steps;
  }
  // Guards the other side: falling asleep too early is wrong as well.
  EXPECT_GE(steps * kStep, kSleepSeconds);
  EXPECT_LE(steps * kStep, kSleepSeconds + 0.1f) << "asleep soon after the sleep time, not the library's 2 s";
  // Tops the run up to three seconds in total, counting the steps already taken, which gives the
  // roller ample time to be put to sleep by mistake.
  StepFor(world, static_cast<int>(3.0f / kStep) - steps);
  EXPECT_FALSE(world.IsSleeping(roller)) << "a body still rolling at 0.5 units/s is not frozen";
  EXPECT_GT(world.GetVelocity(roller).Magnitude(), 0.4f);
}

struct ModeCase {
  ForceMode mode;
  float expectedVelocity;  // after 10 N (or its like) on 2 kg and one 0.02 s step
};

TEST(PhysicsWorld, ForceModesScaleByMassAndStepAsDocumented) {
  // With 10 on a mass of 2 over 0.02 s: Force gives 0.1, Acceleration 0.2 as mass drops out,
  // Impulse 5 as the step drops out, and VelocityChange 10 as both do.
  const ModeCase cases[] = {
      {ForceMode::Force, 10.0f / 2.0f * kStep},
      {ForceMode::Acceleration, 10.0f * kStep},
      {ForceMode::Impulse, 10.0f / 2.0f},
      {ForceMode::VelocityChange, 10.0f},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    PhysicsWorld world;
    world.SetGravity({});
    const BodyId id = world.CreateBody({.type = BodyType::Dynamic, .shape = {.type = ShapeType::Sphere}, .mass = 2.0f,
                                        .angularDrag = 0});
    world.AddForce(id, {10, 0, 0}, c.mode);
    world.Step(kStep);
    EXPECT_NEAR(world.GetVelocity(id).x, c.expectedVelocity, 1e-4f);
    // No new push is made before this step. If the force were kept, the Force row would go from
    // 0.1 to 0.2.
    world.Step(kStep);
    EXPECT_NEAR(world.GetVelocity(id).x, c.expectedVelocity, 1e-4f) << "a force lasts one step only";
  }
}

struct LockCase {
  const char* name;
  // A bit mask of frozen axes, so flags can be combined with |.
  uint8_t constraints;
  bool falls;
  bool spins;
};

TEST(PhysicsWorld, ConstraintsLockTheChosenAxes) {
  // The torque acts about Z only, which is why freezing rotation about X and Y still lets the box
  // spin.
  const LockCase cases[] = {
      {"free", kFreezeNone, true, true},
      {"position Y frozen", kFreezePositionY, false, true},
      {"rotation frozen", kFreezeRotation, true, false},
      {"rotation X and Y frozen, Z free", kFreezeRotationX | kFreezeRotationY, true, true},
      {"all frozen", kFreezeAll, false, false},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    const BodyId id = world.CreateBody({.type = BodyType::Dynamic, .shape = {.type = ShapeType::Box}});
    world.SetConstraints(id, c.constraints);
    EXPECT_EQ(world.GetConstraints(id), c.constraints);
    // 180 degrees a second over ten steps of 0.02 s is a turn of about 36 degrees, well over the
    // 10 tested below.
    world.AddTorque(id, {0, 0, 180}, ForceMode::VelocityChange);
    StepFor(world, 10);
    // Comparing two booleans makes a row fail both when a locked axis moves and when a free one
    // does not.
    EXPECT_EQ(world.GetPosition(id).y < -0.1f, c.falls);
    EXPECT_EQ(Quaternion::Angle(world.GetRotation(id), Quaternion::Identity()) > 10.0f, c.spins);
  }
}

TEST(PhysicsWorld, TorqueVelocityChangeIsInDegreesPerSecond) {
  PhysicsWorld world;
  world.SetGravity({});
  // Drag is switched off so that 90 degrees a second for one second gives exactly a quarter turn.
  const BodyId id = world.CreateBody({.type = BodyType::Dynamic, .shape = {.type = ShapeType::Box}, .angularDrag = 0});
  world.AddTorque(id, {0, 0, 90}, ForceMode::VelocityChange);
  StepFor(world, 50);
  ExpectNear(world.GetAngularVelocity(id), {0, 0, 90}, 1e-2f);
  ExpectSameTurn(world.GetRotation(id), Quaternion::AngleAxis(90, {0, 0, 1}));
}

TEST(PhysicsWorld, PushingAStaticOrKinematicBodyIsRefused) {
  LogCapture log;
  PhysicsWorld world;
  const BodyId wall = world.CreateBody(Ball({}, 0.5f, BodyType::Static));
  const BodyId mover = world.CreateBody(Ball({3, 0, 0}, 0.5f, BodyType::Kinematic));
  world.AddForce(wall, {1, 0, 0}, ForceMode::Impulse);
  world.SetVelocity(mover, {1, 0, 0});
  // One warning for each refused call, the push on the static body and the velocity set on the
  // kinematic one.
  EXPECT_EQ(log.Count(LogLevel::Warn), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "only dynamic bodies"));
  EXPECT_EQ(world.GetVelocity(mover), Vector3{});
}

TEST(PhysicsWorld, TeleportMovesAtOnceAndKeepsVelocity) {
  PhysicsWorld world;
  world.SetGravity({});
  const BodyId id = world.CreateBody({.type = BodyType::Dynamic, .shape = {.type = ShapeType::Sphere}, .velocity = {1, 0, 0}});
  // The new pose also turns the body, which matters for the last check.
  world.SetPose(id, {0, 0, 50}, Quaternion::Euler(0, 90, 0));
  ExpectNear(world.GetPosition(id), {0, 0, 50});
  const auto hit = world.Raycast({0, 10, 50}, {0, -1, 0});
  ASSERT_TRUE(hit.has_value()) << "queries see the new place before any step";
  EXPECT_EQ(hit->body, id);
  world.Step(kStep);
  // Velocity stays in world axes: one step moves the body 0.02 along X. Had it turned with the
  // body, the move would be along Z.
  ExpectNear(world.GetPosition(id), {kStep, 0, 50});
}

TEST(PhysicsWorld, ShapeCentreOffsetsTheShapeNotThePose) {
  PhysicsWorld world;
  const BodyId id = world.CreateBody({.position = {0, 0, 0}, .rotation = Quaternion::Euler(0, 0, 90),
                                      .shape = {.type = ShapeType::Sphere, .center = {2, 0, 0}, .radius = 0.5f}});
  // The pose is that of the body's origin, even though its shape lies two units away.
  ExpectNear(world.GetPosition(id), {});
  ExpectSameTurn(world.GetRotation(id), Quaternion::Euler(0, 0, 90));
  // Turned 90 degrees about Z, the local +X offset points up.
  const auto hit = world.Raycast({0, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(hit.has_value());
  // The centre offset (2, 0, 0) turns into (0, 2, 0), and the radius of 0.5 puts the top of the
  // sphere at 2.5.
  EXPECT_NEAR(hit->point.y, 2.5f, 1e-3f);
}

TEST(PhysicsWorld, KinematicToDynamicKeepsThePoseThenFalls) {
  PhysicsWorld world;
  const Quaternion turn = Quaternion::Euler(10, 20, 30);
  // The shape is off centre and the body turned, so a mix-up between the shape's centre and the
  // pose during a type change would show as a jump.
  const BodyId id = world.CreateBody({.type = BodyType::Kinematic, .position = {1, 5, 2}, .rotation = turn,
                                      .shape = {.type = ShapeType::Box, .center = {0, 0.5f, 0}, .size = {1, 2, 1}}});
  // Sets a target that the next step sweeps to; one unit in 0.02 s means a speed of 50 units/s,
  // which must be gone once the body turns dynamic.
  world.MovePose(id, {1, 6, 2}, turn);
  world.Step(kStep);
  ExpectNear(world.GetPosition(id), {1, 6, 2});
  world.SetBodyType(id, BodyType::Dynamic);
  ExpectNear(world.GetPosition(id), {1, 6, 2});
  ExpectSameTurn(world.GetRotation(id), turn);
  EXPECT_EQ(world.GetVelocity(id), Vector3{}) << "the kinematic sweep velocity does not carry over";
  StepFor(world, 10);
  EXPECT_LT(world.GetPosition(id).y, 6.0f);
  world.SetBodyType(id, BodyType::Static);
  // Read after the change to static, so the exact comparison covers only what the later steps do.
  const Vector3 stopped = world.GetPosition(id);
  StepFor(world, 10);
  EXPECT_EQ(world.GetPosition(id), stopped);
}

TEST(PhysicsWorld, KinematicMovePushesDynamicBodiesTeleportDoesNot) {
  for (bool sweep : {true, false}) {
    SCOPED_TRACE(sweep ? "MovePose" : "SetPose");
    PhysicsWorld world;
    world.SetGravity({});
    const BodyId paddle = world.CreateBody({.type = BodyType::Kinematic, .position = {-1.2f, 0, 0},
                                            .shape = {.type = ShapeType::Box, .size = {1, 1, 1}}});
    const BodyId ball = world.CreateBody(Ball({0, 0, 0}));
    // The paddle's front face starts at -0.7 and the ball's surface at -0.5. At 0.05 a step they
    // meet after about four steps, and the remaining steps push.
    for (int i = 1; i <= 10; ++i) {
      // 0.05 units in 0.02 s is the 2.5 units/s mentioned below. The target is computed from the
      // start position, so it does not depend on where the paddle got to.
      const Vector3 to{-1.2f + 0.05f * static_cast<float>(i), 0, 0};
      sweep ? world.MovePose(paddle, to, {}) : world.SetPose(paddle, to, {});
      world.Step(kStep);
    }
    if (sweep)
      EXPECT_GT(world.GetVelocity(ball).x, 1.0f) << "a sweep of 2.5 units/s hands on its speed";
    else
      EXPECT_LT(world.GetVelocity(ball).x, 1.0f) << "teleports carry no speed, only push out of overlap";
  }
}

TEST(PhysicsWorld, StaticMeshOnADynamicBodyBecomesItsHull) {
  LogCapture log;
  PhysicsWorld world;
  world.CreateBody(Ground());
  // A tetrahedron with its base at y = 0, so a body resting upright on that base has its pose at
  // ground level.
  const std::vector<Vector3> corners{{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0, 0, 0.5f}, {0, 1, 0}};
  const BodyId id = world.CreateBody({.type = BodyType::Dynamic, .position = {0, 2, 0},
                                      .shape = {.type = ShapeType::StaticMesh, .vertices = corners,
                                                .indices = {0, 1, 2, 0, 1, 3, 1, 2, 3, 2, 0, 3}}});
  EXPECT_TRUE(log.Contains(LogLevel::Warn, "convex hull"));
  // Two seconds, while the drop of two units takes about 0.64 s, which leaves time to settle.
  StepFor(world, 100);
  EXPECT_NEAR(world.GetPosition(id).y, 0.0f, 0.05f) << "rests on the ground on its hull";
}

TEST(PhysicsWorld, CollisionMatrixLetsLayersPassThrough) {
  // Run with the pair enabled as well, since a ball falling through proves something only if it
  // would otherwise land.
  for (bool collide : {true, false}) {
    SCOPED_TRACE(collide);
    PhysicsWorld world;
    CollisionMatrix matrix;
    matrix.SetCollides(testing::kGroundLayer, 3, collide);
    world.SetCollisionMatrix(matrix);
    world.CreateBody(Ground(testing::kGroundLayer));
    BodyDef ball = Ball({0, 1, 0});
    ball.layer = 3;
    const BodyId id = world.CreateBody(ball);
    // After one second the ball either rests with its centre one radius above the ground or has
    // fallen about 4.9 units from y = 1.
    StepFor(world, 50);
    if (collide)
      EXPECT_NEAR(world.GetPosition(id).y, 0.5f, 0.02f);
    else
      EXPECT_LT(world.GetPosition(id).y, -1.0f);
  }
}

TEST(PhysicsWorld, DisabledBodyStandsStillAndComesBackWhereItWas) {
  PhysicsWorld world;
  const BodyId id = world.CreateBody(Ball({0, 5, 0}));
  world.SetEnabled(id, false);
  StepFor(world, 10);
  EXPECT_EQ(world.GetPosition(id).y, 5.0f);
  // A disabled body is out of queries too, not merely frozen in place.
  EXPECT_FALSE(world.Raycast({0, 10, 0}, {0, -1, 0}).has_value());
  world.SetEnabled(id, true);
  StepFor(world, 10);
  // The same id works again and the fall resumes without the body being made anew.
  EXPECT_LT(world.GetPosition(id).y, 5.0f);
}

TEST(PhysicsWorld, InvalidStepIsRefused) {
  // A test for zero or less would let NaN and infinity through, as NaN compares false with
  // everything and infinity is above zero; both must be caught separately.
  for (float seconds : {0.0f, -0.02f, NAN, INFINITY}) {
    LogCapture log;
    PhysicsWorld world;
    const BodyId id = world.CreateBody(Ball({0, 5, 0}));
    world.Step(seconds);
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "above zero"));
    // A refused step leaves the world as it was, so the ball has not begun to fall.
    EXPECT_EQ(world.GetPosition(id).y, 5.0f);
  }
}

TEST(PhysicsWorld, CallsMadeWhileTheStepRunsAreRefused) {
  PhysicsWorld world;
  // Pulls the mass of 10 with 500 N against a break force of 1, so the joint gives way in the
  // first step.
  world.SetGravity({0, -50, 0});
  const BodyId anchor = world.CreateBody({.type = BodyType::Dynamic, .shape = {.type = ShapeType::Box}, .useGravity = false});
  const BodyId weight = world.CreateBody({.type = BodyType::Dynamic, .position = {0, -1, 0},
                                          .shape = {.type = ShapeType::Box}, .mass = 10});
  world.CreateJoint({.type = JointType::Fixed, .body = weight, .connectedBody = anchor, .breakForce = 1.0f});
  // Holds the anchor still, so the weight's pull loads the joint instead of dragging both bodies
  // along.
  world.SetConstraints(anchor, kFreezeAll);
  // The joint-break log line is written inside the step: a sink is the one way user code runs there.
  bool sawStepping = false;
  const Log::SinkId sink = Log::AddSink([&](LogLevel, std::string_view line) {
    // Only the line about the break triggers the attempt; other log lines pass through without
    // touching the world.
    if (line.find("broke") == std::string_view::npos) return;
    // Recorded so that the test can show the callback ran during the step; otherwise a weight that
    // survives could simply mean the destroy was never tried.
    sawStepping = world.IsStepping();
    world.DestroyBody(weight);
  });
  world.Step(kStep);
  // The sink refers to local variables, so it must be removed before they go out of scope.
  Log::RemoveSink(sink);
  EXPECT_TRUE(sawStepping);
  EXPECT_TRUE(world.IsValid(weight)) << "destroy during the step was refused";
  std::vector<JointBreakEvent> breaks;
  world.TakeJointBreaks(breaks);
  ASSERT_EQ(breaks.size(), 1u);
  // The event names the joint's own body, the weight, and not the connected anchor.
  EXPECT_EQ(breaks[0].body, weight);
}

TEST(PhysicsWorld, DebugLinesOutlineEnabledBodiesOnly) {
  PhysicsWorld world;
  const BodyId box = world.CreateBody({.shape = {.type = ShapeType::Box, .size = {2, 2, 2}}});
  std::vector<DebugLine> lines;
  world.CollectDebugLines(lines);
  // A lower bound only, since an outline may be drawn with more lines than the box has edges.
  ASSERT_GE(lines.size(), 12u) << "a box has twelve edges";
  // The size is a full extent here, so the faces lie at 1 and -1, with 0.05 of slack.
  for (const DebugLine& l : lines) {
    EXPECT_LE(std::fabs(l.from.x), 1.05f);
    EXPECT_LE(std::fabs(l.to.y), 1.05f);
  }
  world.SetEnabled(box, false);
  // Emptied first, so that lines left from the enabled body cannot be mistaken for new ones.
  lines.clear();
  world.CollectDebugLines(lines);
  EXPECT_TRUE(lines.empty());
}

// Keeps the order of the ids, which lets two results be compared entry by entry and hashed
// consistently.
std::vector<test::Pose> Poses(const PhysicsWorld& world, const std::vector<BodyId>& ids) {
  std::vector<test::Pose> out;
  for (BodyId id : ids) out.push_back({world.GetPosition(id), world.GetRotation(id)});
  return out;
}

struct StageRun {
  // The first two hold the same ragdoll bodies in the same order, so entry i before and after
  // belongs to one bone.
  std::vector<test::Pose> start, end, all;
};

/// Three stages side by side, the first ragdoll blasted; every body's placement before and after,
/// and the ragdolls' alone.
StageRun RunStage() {
  PhysicsWorld world;
  const testing::StageLayout layout = testing::MakeStageRow(3);
  const testing::StageIds ids = testing::BuildStage(world, layout);
  std::vector<BodyId> ragdolls;
  for (int index : layout.ragdoll) ragdolls.push_back(ids.bodies[size_t(index)]);
  StageRun run;
  // Must be taken before the blast and the steps, as it is the baseline for how far each bone
  // moves.
  run.start = Poses(world, ragdolls);
  world.AddExplosionForce(ids.bodies[0], {.force = 2000, .center = {0.2f, 0.5f, 0.3f}, .radius = 5});
  // Six seconds, long enough for falls, contacts and joints to take part, so that a difference in
  // order or rounding has time to grow.
  StepFor(world, 300);
  run.end = Poses(world, ragdolls);
  run.all = Poses(world, ids.bodies);
  return run;
}

TEST(PhysicsWorld, TwoIdenticalRunsEndBitForBitTheSame) {
  const StageRun first = RunStage();
  const StageRun second = RunStage();
  // An empty list would leave the movement check with nothing to measure.
  ASSERT_FALSE(first.start.empty());
  // Two worlds in which nothing happened would also hash alike, so real motion has to be shown
  // first.
  EXPECT_GT(test::SmallestMove(first.start, first.end), 0.3f) << "every bone of the ragdolls moves: they fall";
  // Hashes allow no tolerance: a single differing bit in a pose is meant to fail the test.
  EXPECT_EQ(test::HashPoses(first.all), test::HashPoses(second.all));
}

}  // namespace
}  // namespace engine
