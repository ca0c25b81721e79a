/*
 * Checks that a billboard takes over the main camera's rotation on each step while its own
 * position stays put. The fixture tags one camera as main and spawns billboards with a rotation of
 * their own; the tests then turn the camera, step, and compare the two rotations by angle. The
 * last test removes the tag and expects a warning and an unchanged rotation.
 */
#include "game/stage/billboard.h"

#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/setup/engine_setup.h"
#include "game/register_game.h"
#include "tests/support/engine_test_context.h"

namespace game {
namespace {

using engine::Quaternion;
using engine::Vector3;

class BillboardTest : public ::testing::Test {
 protected:
  BillboardTest() {
    engine::EngineSetup::Register(RegisterGame);
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    camera.GetTransform().SetPosition({0, 2, -10});
  }
  Billboard& Spawn(const std::string& name, Vector3 at) {
    engine::GameObject& o = ctx.Spawn(name);
    o.GetTransform().SetPosition(at);
    // This matches none of the camera rotations used below, so a billboard that never turned would
    // fail the angle checks.
    o.GetTransform().SetRotation(Quaternion::Euler(10, 20, 30));
    return *o.AddComponent<Billboard>();
  }
  static float Angle(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }

  engine::test::EngineTestContext ctx;
  // Declared after ctx because it is spawned from it, and before the constructor body, which tags
  // it.
  engine::GameObject& camera = ctx.Spawn("Main Camera");
};

TEST_F(BillboardTest, TakesTheCamerasOrientationEveryFrameAsTheCameraTurns) {
  Billboard& near = Spawn("Near", {1, 0, 0});
  // The last entry includes roll, so copying only pitch and yaw would not pass.
  const Vector3 turns[] = {{0, 0, 0}, {0, 45, 0}, {-30, 120, 0}, {15, 270, 10}};
  for (const Vector3& euler : turns) {
    SCOPED_TRACE(testing::Message() << euler.x << "," << euler.y << "," << euler.z);
    camera.GetTransform().SetRotation(Quaternion::Euler(euler));
    ctx.Step();
    EXPECT_LT(Angle(near.GetTransform().Rotation(), camera.GetTransform().Rotation()), 0.05f);
    EXPECT_EQ(near.GetTransform().Position(), (Vector3{1, 0, 0})) << "it turns, it does not move";
  }
}

TEST_F(BillboardTest, ABillboardCreatedAfterTheCameraMovedFacesTheCamerasWayNotItsPosition) {
  ctx.Step();
  camera.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
  // From here the camera lies at offset (-5, -3, -15), which is not along a 90 degree yaw, so
  // aiming at its position would fail.
  Billboard& late = Spawn("Late", {5, 5, 5});
  ctx.Step();
  EXPECT_LT(Angle(late.GetTransform().Rotation(), camera.GetTransform().Rotation()), 0.05f);
  EXPECT_EQ(late.cachedTransform.Get(), &late.GetTransform());
  EXPECT_EQ(Billboard::cameraTransform->Get(), &camera.GetTransform());
}

TEST_F(BillboardTest, WithoutAMainCameraItWarnsAndKeepsItsRotation) {
  // Untagged before the first step, so no main camera can have been found earlier.
  camera.SetTag("Untagged");
  engine::LogCapture log;
  Billboard& b = Spawn("Lonely", {0, 0, 0});
  const Quaternion before = b.GetTransform().Rotation();
  ctx.Step(2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "without a main camera"));
  EXPECT_LT(Angle(b.GetTransform().Rotation(), before), 1e-3f);
}

}  // namespace
}  // namespace game
