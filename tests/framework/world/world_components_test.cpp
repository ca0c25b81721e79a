// The chasing camera's framing and chase, the goal flag's reset and release, and the billboard's
// turn towards the main camera.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/camera.h"
#include "engine/core/layers.h"
#include "engine/math/quaternion.h"
#include "framework/world/billboard.h"
#include "framework/world/chasing_camera_unit.h"
#include "framework/world/collision_detector.h"
#include "framework/world/goal_flag.h"
#include "framework/world/world_demo.h"
#include "tests/framework/world/world_fixture.h"

namespace framework::test {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Compares each axis by itself with a small tolerance, for positions that went through physics or
// a change of parent and may be off by rounding.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Builds the three levels the camera rig works with: the root follows the target, the anchor
// carries height and angles, and the holder below it carries offset and distance.
class ChasingCameraTest : public WorldScene {
 protected:
  /// Root at `at` with an anchor and a camera holder below it.
  ChasingCameraUnit& Rig(Vector3 at, bool withCamera = true) {
    ChasingCameraUnit& rig = Add<ChasingCameraUnit>("Rig", at);
    engine::GameObject& anchor = ctx.Spawn("Anchor", &rig.GetTransform());
    holder = &ctx.Spawn("Camera", &anchor.GetTransform());
    // Leaving the camera out keeps the hierarchy complete, so a test can show that the camera
    // component itself is required.
    if (withCamera) holder->AddComponent<engine::Camera>();
    rig.initHeight = 2;
    rig.initOffset = {0, 1, 0};
    rig.initLength = 4;
    rig.initAngles = {30, 0, 0};
    return rig;
  }
  engine::GameObject* holder = nullptr;
};

TEST_F(ChasingCameraTest, FramesFromItsValuesAndSnapsToTheTargetOnTheChosenAxes) {
  ChasingCameraUnit& rig = Rig({0, 5, 0});
  // The flags stand for x, y and z. With y off, the root keeps its own height while it follows the
  // target sideways.
  rig.chaseAxis = ChaseAxis(true, false, true);
  Wake(rig);
  EXPECT_EQ(rig.initPos, (Vector3{0, 5, 0}));
  EXPECT_EQ(rig.Height(), 2.0f);
  Step();
  engine::Transform& anchor = *rig.anchor;
  EXPECT_EQ(anchor.LocalPosition(), (Vector3{0, 2, 0}));
  EXPECT_LT(Quaternion::Angle(anchor.LocalRotation(), Quaternion::Euler(30, 0, 0)), 0.01f);
  // The holder's place is the offset with the length taken off z: (0, 1, 0) and 4 give (0, 1, -4),
  // behind the anchor.
  EXPECT_EQ(holder->GetTransform().LocalPosition(), (Vector3{0, 1, -4}));
  EXPECT_EQ(rig.GetTransform().Position(), (Vector3{0, 5, 0}));  // no target: it stays

  engine::GameObject& ball = ctx.Spawn("Ball");
  ball.GetTransform().SetPosition({3, 1, 4});
  rig.SetTarget(&ball.GetTransform());
  rig.SetLength(10);
  Step();
  // x and z come from the ball at (3, 1, 4), while y stays at the rig's own 5. The move is
  // complete after one step.
  EXPECT_EQ(rig.GetTransform().Position(), (Vector3{3, 5, 4}));
  EXPECT_EQ(rig.newPos, (Vector3{3, 5, 4}));
  EXPECT_EQ(holder->GetTransform().LocalPosition(), (Vector3{0, 1, -10}));

  rig.SetHeight(7);
  rig.SetOffset({1, 1, 1});
  rig.SetAngles({0, 90, 0});
  // The target is cleared before Init(), or the next step would take the rig straight back to the
  // ball.
  rig.SetTarget(nullptr);
  rig.Init();
  Step();
  EXPECT_EQ(rig.GetTransform().Position(), (Vector3{0, 5, 0}));
  // Init() goes back to the starting values, so the height of 7, the offset and the angles set
  // above have no effect left.
  EXPECT_EQ(anchor.LocalPosition(), (Vector3{0, 2, 0}));
  EXPECT_EQ(rig.Offset(), (Vector3{0, 1, 0}));
  EXPECT_EQ(rig.Length(), 4.0f);
  EXPECT_EQ(rig.Angles(), (Vector3{30, 0, 0}));

  // With a position, Init() also replaces the stored starting place. The root moves at once,
  // without a step.
  rig.Init({9, 9, 9});
  EXPECT_EQ(rig.initPos, (Vector3{9, 9, 9}));
  EXPECT_EQ(rig.GetTransform().Position(), (Vector3{9, 9, 9}));
}

TEST_F(ChasingCameraTest, ARigWithoutItsCameraIsSwitchedOffAtWake) {
  ChasingCameraUnit& rig = Rig({0, 5, 0}, false);
  engine::GameObject& ball = ctx.Spawn("Ball");
  // The rig gets a target on purpose: if it were still running, the steps below would move it to
  // the ball at the origin.
  rig.SetTarget(&ball.GetTransform());
  Wake(rig);
  EXPECT_FALSE(rig.Enabled());
  Step(3);
  EXPECT_EQ(rig.GetTransform().Position(), (Vector3{0, 5, 0}));

  // This one has no anchor either. Waking it has to end in the same disabled state, and the step
  // must get by without the missing children.
  ChasingCameraUnit& bare = Add<ChasingCameraUnit>("Bare");
  Wake(bare);
  EXPECT_FALSE(bare.Enabled());
  Step();
}

class GoalFlagTest : public WorldScene {};

TEST_F(GoalFlagTest, InitStacksTheBlocksBackAndTouchBlowsThemAwayFromBehindTheFlag) {
  GoalFlag& flag = Add<GoalFlag>("Flag", {0, 0, 0});
  engine::GameObject& parent = ctx.Spawn("Blocks", &flag.GetTransform());
  // Places relative to the block parent. The two outer blocks lie left and right of the middle, so
  // the sideways part of the push can be checked as well.
  const std::vector<Vector3> places = {{-1, 0.5f, 0}, {1, 0.5f, 0}, {0, 1.5f, 0.5f}};
  for (Vector3 p : places) {
    engine::GameObject& block = Box("Block", {}, {0.5f, 0.5f, 0.5f}, false);
    block.GetTransform().SetParent(&parent.GetTransform(), false);
    block.GetTransform().SetLocalPosition(p);
    block.AddComponent<engine::Rigidbody>();
  }
  engine::GameObject& pillar = Box("Pillar", {0, 1, 2}, {0.2f, 2, 0.2f}, false);
  // Keeps the world position, unlike the blocks, which are placed locally. The flag stands at the
  // origin, so the pillar's local place is (0, 1, 2) too.
  pillar.GetTransform().SetParent(&flag.GetTransform(), true);
  // The empty slot still gets an entry among the starting places, so pillar and place keep the
  // same index.
  flag.pillars = {pillar.AddComponent<engine::Rigidbody>(), nullptr};
  flag.blockParent = &parent.GetTransform();
  // Waking collects the blocks below the parent and records their places, so these must be set up
  // before this line.
  Wake(flag);
  ASSERT_EQ(flag.blocks.size(), 3u);
  EXPECT_EQ(flag.blockInitPositions, places);
  EXPECT_EQ(flag.pillarInitPositions.size(), 2u);

  flag.Touch();
  for (const auto& b : flag.blocks) EXPECT_FALSE(b->IsKinematic());
  EXPECT_FALSE(pillar.GetComponent<engine::Rigidbody>()->IsKinematic());
  Step(20);
  // Pushed from (0, 0, -1): everything flies towards +z and away from the middle.
  for (size_t i = 0; i < places.size(); ++i) {
    const Vector3 now = flag.blocks[i]->GetTransform().LocalPosition();
    EXPECT_GT(now.z, places[i].z + 0.1f) << i;
  }
  // Blocks 0 and 1 start at x = -1 and x = 1; each has to move outwards by more than 0.05.
  EXPECT_LT(flag.blocks[0]->GetTransform().LocalPosition().x, -1.05f);
  EXPECT_GT(flag.blocks[1]->GetTransform().LocalPosition().x, 1.05f);
  EXPECT_GT(pillar.GetTransform().LocalPosition().z, 2.1f);

  flag.Init();
  // The steps after Init() show that the blocks stay put: they are kinematic again, so no speed
  // left from the push can carry them off.
  Step(10);
  for (size_t i = 0; i < places.size(); ++i) {
    engine::Rigidbody& b = *flag.blocks[i];
    EXPECT_TRUE(b.IsKinematic());
    ExpectNear(b.GetTransform().LocalPosition(), places[i]);
    EXPECT_LT(Quaternion::Angle(b.GetTransform().LocalRotation(), Quaternion{}), 0.01f);
  }
  ExpectNear(pillar.GetTransform().LocalPosition(), {0, 1, 2});
}

TEST_F(GoalFlagTest, AFlagWithoutBlocksOnlyMovesItsPillars) {
  GoalFlag& flag = Add<GoalFlag>("Flag");
  Wake(flag);
  EXPECT_TRUE(flag.blocks.empty());
  flag.pillars.push_back(ctx.Spawn("Late").AddComponent<engine::Rigidbody>());  // no starting place
  // The pillar was added after the flag woke, so the list of starting places is shorter than the
  // list of pillars. Both calls have to cope with that and with the absent block parent.
  flag.Init();
  flag.Touch();
  Step();
}

class BillboardTest : public WorldScene {
 protected:
  // The camera pointer is class-wide and would outlive the camera of this test, so the next test
  // would start with a dangling one.
  ~BillboardTest() override { Billboard::mainCamera = nullptr; }
  engine::Camera& MainCamera(Vector3 euler) {
    engine::GameObject& o = ctx.Spawn("Camera");
    // The tag is what marks this camera as the main one, so it is set before the camera component
    // is added.
    o.SetTag("MainCamera");
    o.GetTransform().SetRotation(Quaternion::Euler(euler));
    return *o.AddComponent<engine::Camera>();
  }
};

TEST_F(BillboardTest, TurnsWithTheMainCameraAndFindsTheNextOneWhenItIsGone) {
  engine::Camera& first = MainCamera({30, 45, 0});
  Billboard& sign = Add<Billboard>("Sign", {4, 0, 4});
  Wake(sign);
  Step();
  EXPECT_LT(Quaternion::Angle(sign.GetTransform().Rotation(), first.GetTransform().Rotation()), 0.05f);

  ctx.Rt().Destroy(&first.Owner());
  // One step runs with no main camera at all. The sign must get through it and then pick up the
  // second camera in the step after that.
  Step();
  engine::Camera& second = MainCamera({-20, 180, 0});
  Step();
  EXPECT_LT(Quaternion::Angle(sign.GetTransform().Rotation(), second.GetTransform().Rotation()), 0.05f);
}

class WorldDemoTest : public WorldScene {};

TEST_F(WorldDemoTest, TheGoalScattersOnceAndAFallenBallStartsOverWithTheFlagStackedUp) {
  engine::GameObject& ball = Ball("Ball", {0, 0.5f, 0}, 0.5f, true);
  GoalFlag& flag = Add<GoalFlag>("Goal", {0, 0, 5});
  engine::GameObject& blocks = ctx.Spawn("Blocks", &flag.GetTransform());
  engine::GameObject& block = Box("Block", {0, 0.5f, 5}, {0.5f, 0.5f, 0.5f}, false);
  // Keeps the world position (0, 0.5, 5). Below the goal at z = 5 that is the local place (0, 0.5,
  // 0), the one the flag records when it wakes.
  block.GetTransform().SetParent(&blocks.GetTransform(), true);
  block.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  flag.blockParent = &blocks.GetTransform();
  Wake(flag);
  WorldDemo& demo = Add<WorldDemo>("Demo");
  // Ball and flag are set before the demo wakes, and the ball's place at the start is what it is
  // later put back to.
  demo.ball = ball.GetComponent<engine::Rigidbody>();
  demo.goalFlag = &flag;
  Wake(demo);
  Step();
  EXPECT_EQ(demo.ballStart, (Vector3{0, 0.5f, 0}));

  demo.ReachGoal();
  EXPECT_TRUE(demo.goalReached);
  auto& body = *block.GetComponent<engine::Rigidbody>();
  EXPECT_FALSE(body.IsKinematic());
  // The block is frozen again by hand, so a second push would show up as a block that is no longer
  // kinematic.
  body.SetIsKinematic(true);
  demo.ReachGoal();  // still in the zone: no second push
  EXPECT_TRUE(body.IsKinematic());

  physics.World().SetGravity({0, -9.81f, 0});
  // Puts the ball far below its start, which the demo takes as fallen. The sideways shift shows
  // that x and z are restored too.
  demo.ball->SetPosition({3, -6, 2});
  Step();  // starts over before the step, which then lets it fall for one step only
  EXPECT_NEAR(Vector3::Distance(ball.GetTransform().Position(), {0, 0.5f, 0}), 0.0f, 0.01f);
  // One step of gravity adds little speed: 9.81 * 0.02 = 0.196 for a step of 0.02 seconds.
  EXPECT_LT(demo.ball->Velocity().Magnitude(), 0.2f);
  // Starting over also clears the goal mark, so the next ball to arrive can scatter the blocks
  // again.
  EXPECT_FALSE(demo.goalReached);
  EXPECT_TRUE(body.IsKinematic());
  ExpectNear(block.GetTransform().LocalPosition(), flag.blockInitPositions[0]);
}

class WorldSceneData : public WorldScene {};

TEST_F(WorldSceneData, SettingsReachTheComponentsAndBadOnesAreNamed) {
  std::string error;
  // The rig names "Ball" as its target before that object appears in the data, so the name has to
  // be resolved once the objects exist.
  ASSERT_TRUE(LoadScene(R"({"objects": [
      {"name": "Rig", "position": [0, 5, 0], "components": [
          {"type": "ChasingCameraUnit", "initHeight": 2, "initLength": 6, "initAngles": [20, 0, 0],
           "chaseAxis": {"Y": false}, "target": "Ball"}],
       "children": [{"name": "Anchor", "children": [{"name": "Camera", "components": [{"type": "Camera"}]}]}]},
      {"name": "Ball", "position": [1, 2, 3]},
      {"name": "Probe", "components": [
          {"type": "CollisionDetector", "shape": "Sphere", "radius": 2, "layerMask": ["Ground", "Default"],
           "resultLength": 0, "OnDetectNothing": [{"target": "Probe", "component": "CollisionDetector", "method": "Clear"}]},
          {"type": "Raycaster", "direction": [0, 0, 1], "length": 3, "mask": 1}]}
    ]})", error)) << error;
  Step();
  auto* rig = ctx.Rt().Find("Rig")->GetComponent<ChasingCameraUnit>();
  // The data gives "Y" alone, and the axes it leaves out stay switched on.
  EXPECT_EQ(rig->chaseAxis, ChaseAxis(true, false, true));
  // x and z come from the ball at (1, 2, 3), and y stays at the rig's 5.
  EXPECT_EQ(rig->GetTransform().Position(), (Vector3{1, 5, 3}));
  EXPECT_EQ(rig->Length(), 6.0f);
  auto* probe = ctx.Rt().Find("Probe")->GetComponent<CollisionDetector>();
  EXPECT_EQ(probe->shape, CollisionDetectorShape::Sphere);
  // Layer names become one bit each and are combined; "Default" is bit 0, hence the 1.
  EXPECT_EQ(probe->layerMask.value, (1u << engine::Layers::kGround) | 1u);
  // A result length of 0 is raised to 1, so the detector has room for at least one hit.
  EXPECT_EQ(probe->resultLength, 1);
  EXPECT_EQ(CollisionDetector::GetListenerNumber(probe->OnDetectNothing), 1);

  // Each text has one bad setting: an unknown axis, an array where an object is needed, an unknown
  // layer and an unknown shape.
  const char* bad[] = {
      R"({"objects": [{"name": "R", "components": [{"type": "ChasingCameraUnit", "chaseAxis": {"W": true}}]}]})",
      R"({"objects": [{"name": "R", "components": [{"type": "ChasingCameraUnit", "chaseAxis": [true]}]}]})",
      R"({"objects": [{"name": "P", "components": [{"type": "CollisionDetector", "layerMask": ["Nowhere"]}]}]})",
      R"({"objects": [{"name": "P", "components": [{"type": "CollisionDetector", "shape": "Cone"}]}]})",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(LoadScene(text, error));
    EXPECT_FALSE(error.empty());
  }
  // The rig from the first load is still there, so a scene that fails to load does not clear away
  // the current one.
  EXPECT_TRUE(ctx.Rt().Find("Rig"));
}

}  // namespace
}  // namespace framework::test
