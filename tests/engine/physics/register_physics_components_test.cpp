/*
 * Feeds small JSON scenes through the scene loader and checks what comes out on the physics side.
 * The fixture writes the text to a scene file in a folder of its own and loads that file into the
 * test's runtime. One test steps the simulation and then compares component getters, the physics
 * world and a raycast with the JSON values. The other loads faulty component values and expects an
 * error that names the problem, with no object left behind.
 */
#include "engine/physics/register_physics_components.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/layers.h"
#include "engine/core/scene_loader.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "physics_scene_fixture.h"

namespace engine::test {
namespace {

class PhysicsSceneData : public PhysicsScene {
 protected:
  void SetUp() override {
    // The folder carries the running test's name, so tests of this fixture do not share one.
    // Removing it before creating it clears whatever an aborted run left there.
    dir = std::filesystem::temp_directory_path() /
          ("pp_physics_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  bool Load(const std::string& text, LoadError& error) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader opens it. A named stream would still hold the text in its buffer at
    // that point.
    std::ofstream(dir / "scene.json") << text;
    return SceneLoader::LoadScene(ctx.Rt(), dir / "scene.json", error);
  }
  std::filesystem::path dir;
};

TEST_F(PhysicsSceneData, SettingsReachTheComponentsAndTheirBodies) {
  LoadError error;
  // "Limb" names "Other" as its hinge partner although "Other" comes later in the list, so the
  // reference can only be resolved once both objects exist.
  ASSERT_TRUE(Load(R"({"objects": [
      {"name": "Settings", "components": [{"type": "PhysicsSettings", "gravity": [0, -20, 0],
                                           "ignoredLayerPairs": [["Ground", "Default"]]}]},
      {"name": "Floor", "layer": "Ground", "components": [
          {"type": "BoxCollider", "size": [10, 1, 10], "center": [0, -0.5, 0],
           "material": {"friction": 0.2, "bounciness": 0.5, "rollingFriction": 0.05}}]},
      {"name": "Limb", "position": [0, 2, 0], "components": [
          {"type": "Rigidbody", "mass": 3, "useGravity": false, "isKinematic": true, "drag": 0.5},
          {"type": "CapsuleCollider", "radius": 0.1, "height": 1, "direction": "Z", "isTrigger": true},
          {"type": "HingeJoint", "connectedBody": "Other", "useLimits": true, "minAngle": -10, "maxAngle": 45,
           "axis": [0, 0, 1], "breakForce": 500}]},
      {"name": "Other", "position": [0, 3, 0], "components": [{"type": "Rigidbody"}]}
    ]})", error))
      << error.ToString();
  // The checks below read the world, the body type and the joint handle, so they run after a step
  // has passed over the loaded scene.
  Step();
  EXPECT_EQ(physics.World().Gravity(), (Vector3{0, -20, 0}));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(Layers::kGround, Layers::kDefault));
  GameObject* limb = ctx.Rt().Find("Limb");
  ASSERT_TRUE(limb);
  auto* rb = limb->GetComponent<Rigidbody>();
  EXPECT_EQ(rb->Mass(), 3.0f);
  EXPECT_FALSE(rb->UseGravity());
  EXPECT_TRUE(rb->IsKinematic());
  auto* capsule = limb->GetComponent<CapsuleCollider>();
  EXPECT_EQ(capsule->Direction(), CapsuleAxis::Z);
  EXPECT_TRUE(capsule->IsTrigger());
  EXPECT_EQ(physics.World().GetBodyType(rb->Body()), BodyType::Kinematic);
  auto* hinge = limb->GetComponent<HingeJoint>();
  EXPECT_EQ(hinge->ConnectedBody(), ctx.Rt().Find("Other")->GetComponent<Rigidbody>());
  EXPECT_EQ(hinge->MaxAngle(), 45.0f);
  EXPECT_EQ(hinge->BreakForce(), 500.0f);
  EXPECT_TRUE(hinge->Handle());
  auto* floor = ctx.Rt().Find("Floor")->GetComponent<BoxCollider>();
  EXPECT_EQ(floor->Material().bounciness, 0.5f);
  EXPECT_EQ(floor->Material().rollingFriction, 0.05f);
  // The ray looks at the Ground layer only, which keeps the limb hanging above the floor out of
  // the result. The box is 1 high and centred at -0.5, so its top is at y = 0; without the offset
  // the ray would hit at 0.5.
  const auto hit = Physics::Queries().Raycast({0, 5, 0}, {0, -1, 0}, 10, Layers::GetMask({"Ground"}));
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->point.y, 0.0f, 1e-3f) << "the centre offset reached the body";
}

struct BadData {
  const char* name;
  const char* component;
  const char* expected;
};

TEST_F(PhysicsSceneData, BadSettingsNameWhatWasExpected) {
  // Each row has one faulty value in one component, and the last column is a fragment the error
  // text must contain.
  const BadData cases[] = {
      {"unknown material key", R"({"type": "BoxCollider", "material": {"grip": 1}})", "unknown material setting"},
      {"material not an object", R"({"type": "SphereCollider", "material": 3})", "friction"},
      {"unknown capsule axis", R"({"type": "CapsuleCollider", "direction": "W"})", "unknown value"},
      {"size not a vector", R"({"type": "BoxCollider", "size": "big"})", "array"},
  };
  for (const BadData& c : cases) {
    SCOPED_TRACE(c.name);
    LoadError error;
    EXPECT_FALSE(Load(std::string(R"({"objects": [{"name": "O", "components": [)") + c.component + "]}]}", error));
    EXPECT_NE(error.ToString().find(c.expected), std::string::npos) << error.ToString();
    EXPECT_EQ(ctx.Rt().Find("O"), nullptr) << "nothing is half-loaded";
  }
}

}  // namespace
}  // namespace engine::test
