/*
 * Checks a chair on its own, with a cube-shaped mesh collider and a rigid body. It picks up both
 * components when it starts, flies off without gravity when blasted, and can turn its collider
 * into a trigger. A chair that lacks these components logs a warning for either call instead of
 * failing.
 */
#include "game/pranks/chair.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/register_game.h"
#include "tests/support/engine_test_context.h"
#include "tests/support/run_test_context.h"

namespace game::test {
namespace {

class ChairTest : public ::testing::Test {
 protected:
  ChairTest() {
    engine::GameObject& o = ctx.Spawn("Chair");
    o.GetTransform().SetPosition({0, 0, 0});
    auto* mesh = o.AddComponent<engine::MeshCollider>();
    mesh->SetConvex(true);
    mesh->SetMesh({{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f},
                   {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}},
                  {});
    body = o.AddComponent<engine::Rigidbody>();
    chair = o.AddComponent<Chair>();
    // The chair looks for its body and collider when it starts, so both are added before it and a
    // frame is run before a test uses it.
    ctx.Step();
  }
  engine::test::RunTestContext ctx{{.group = RegisterGame}};
  engine::Rigidbody* body = nullptr;
  Chair* chair = nullptr;
};

TEST_F(ChairTest, TakesItsOwnBodyAndColliderWhenItStarts) {
  EXPECT_EQ(chair->body.Get(), body);
  EXPECT_EQ(chair->meshCollider.Get(), chair->GetComponent<engine::MeshCollider>());
}

TEST_F(ChairTest, BlastSwitchesGravityOffAndSendsItUpAndForwardForGood) {
  chair->AddForce();
  EXPECT_FALSE(body->UseGravity());
  ctx.Step(10);
  // Kept as the reference for the check ten frames later: under gravity the upward speed would
  // have dropped by then, by far more than the 0.001 allowed.
  const engine::Vector3 v = body->Velocity();
  EXPECT_GT(v.y, 1.0f);
  EXPECT_GT(v.z, 1.0f) << "the centre lies behind the chair";
  EXPECT_NEAR(v.x, 0.0f, 1e-3f);
  ctx.Step(10);
  EXPECT_GE(body->Velocity().y, v.y - 1e-3f) << "it does not fall back";
}

TEST_F(ChairTest, ColliderBecomesATrigger) {
  chair->SetColliderToTrigger();
  EXPECT_TRUE(chair->meshCollider->IsTrigger());
}

TEST(ChairAlone, WithoutABodyTheBlastWarns) {
  engine::test::EngineTestContext ctx;
  auto* chair = ctx.Spawn("Chair").AddComponent<Chair>();
  engine::LogCapture log;
  // Both calls run on an object with neither component. They log different messages, so one
  // capture can tell them apart.
  chair->AddForce();
  chair->SetColliderToTrigger();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "no Rigidbody to blast away"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "no MeshCollider"));
}

}  // namespace
}  // namespace game::test
