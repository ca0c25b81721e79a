// The shipped posable character (data/rig/character.json) on a floor of the "Ground" layer: it
// loads, wakes with five bound knobs, and poses by dragging knobs through the UI event system
// without stretching a bone or sinking a limb into the floor.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/assets.h"
#include "engine/core/template.h"
#include "engine/ik/register_ik_components.h"
#include "engine/physics/register_physics_components.h"
#include "engine/render/render_registration.h"
#include "engine/ui/ui_registration.h"
#include "game/posing/register_posing_components.h"
#include "tests/game/posing/posing_fixture.h"

namespace game::test {
namespace {

using engine::Vector3;

class CharacterRigTest : public PosingTest {
 protected:
  CharacterRigTest() {
    auto& registry = engine::ComponentRegistry::Instance();
    engine::RegisterUiComponents(registry);
    engine::RegisterPhysicsComponents(registry);
    engine::RegisterRenderComponents(registry);
    engine::RegisterIkComponents(registry);
    RegisterPosingComponents(registry);
    engine::RegisterUiAssetLoaders(engine::Assets::Instance());
    engine::RegisterRenderAssetLoaders(engine::Assets::Instance());
    const char* source = std::getenv("PRANKPOSE_SOURCE_DIR");
    engine::Assets::Instance().SetRoot(std::filesystem::path(source ? source : ".") / "data");
    engine::LoadError error;
    const engine::Template* rig = engine::Assets::Instance().LoadTemplate("rig/character.json", error);
    EXPECT_NE(rig, nullptr) << error.ToString();
    if (rig) character = ctx.Rt().Instantiate(*rig, &stage->GetTransform());
    stage->SetActive(true);
    ctx.Step();
  }

  engine::GameObject& Part(std::string_view path) const {
    engine::Transform* t = character->GetTransform().Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t->Owner();
  }
  Vector3 At(std::string_view path) const { return Part(path).GetTransform().Position(); }
  /// Presses the knob of `handle`, drags it by `by` over `frames` frames and releases it.
  void DragKnob(std::string_view handle, Vector3 by, int frames = 20) {
    const Vector3 from = At(std::string("Knobs/") + std::string(handle) + "/Knob");
    Down(from);
    for (int i = 1; i <= frames; ++i) MoveTo(from + by * (float(i) / float(frames)));
    Up();
  }

  engine::GameObject* character = nullptr;
};

constexpr const char* kArmL = "Hips/Waist/Spine/Chest/ShoulderL";

TEST_F(CharacterRigTest, WakesWithFiveControlsEachBoundToItsKnob) {
  ASSERT_NE(character, nullptr);
  std::vector<IKControl*> controls;
  character->GetComponentsInChildren(controls);
  ASSERT_EQ(controls.size(), 5u);
  for (IKControl* c : controls) {
    ASSERT_NE(c->handleUI.Get(), nullptr) << c->Name();
    EXPECT_EQ(c->handleUI->control.Get(), c) << c->Name();
    EXPECT_NE(c->chainSolver.Get(), nullptr) << c->Name();
    EXPECT_NE(c->center.Get(), nullptr) << c->Name();
  }
  // The body's control is the root: both arms follow its knob, the legs stay planted.
  const IKControl* body = Part("Hips/Waist/Spine/Chest").GetComponent<IKControl>();
  EXPECT_EQ(body->children.size(), 3u);
  EXPECT_EQ(body->handleUI->onDragMove.ListenerCount(), 2u);
}

TEST_F(CharacterRigTest, DraggingAHandKnobPosesTheArmAndKeepsItsBones) {
  const float upper = Vector3::Distance(At(kArmL), At(std::string(kArmL) + "/ElbowL"));
  const float lower = Vector3::Distance(At(std::string(kArmL) + "/ElbowL"), At(std::string(kArmL) + "/ElbowL/HandL"));
  const Vector3 goal = At(std::string(kArmL) + "/ElbowL/HandL") + Vector3{-0.2f, 0.45f, 0};
  DragKnob("HandleArmL", {-0.2f, 0.45f, 0});
  ctx.Step();
  const Vector3 hand = At(std::string(kArmL) + "/ElbowL/HandL");
  EXPECT_LT(Vector3::Distance(hand, goal), 5e-3f);
  EXPECT_NEAR(Vector3::Distance(At(kArmL), At(std::string(kArmL) + "/ElbowL")), upper, 1e-5f);
  EXPECT_NEAR(Vector3::Distance(At(std::string(kArmL) + "/ElbowL"), hand), lower, 1e-5f);
  EXPECT_LT(Vector3::Distance(At("Knobs/HandleArmL/Knob"), hand), 1e-4f) << "the knob sits on the hand";
}

TEST_F(CharacterRigTest, DraggingTheBodyCarriesBothHandsAlong) {
  const Vector3 leftBefore = At("Knobs/HandleArmL");
  const Vector3 rightBefore = At("Knobs/HandleArmR");
  const Vector3 feetBefore = At("Knobs/HandleLegL");
  DragKnob("HandleBody", {0.15f, -0.1f, 0});
  ctx.Step();
  EXPECT_LT(Vector3::Distance(At("Knobs/HandleArmL"), leftBefore + Vector3{0.15f, -0.1f, 0}), 5e-3f);
  EXPECT_LT(Vector3::Distance(At("Knobs/HandleArmR"), rightBefore + Vector3{0.15f, -0.1f, 0}), 5e-3f);
  EXPECT_LT(Vector3::Distance(At("Knobs/HandleLegL"), feetBefore), 1e-3f) << "only the floor may nudge a planted foot";
}

TEST_F(CharacterRigTest, NoLimbGoesThroughTheFloor) {
  DragKnob("HandleLegL", {0.2f, -1.0f, 0});
  DragKnob("HandleArmR", {0.1f, -1.2f, 0});
  ctx.Step(2);
  for (const char* end : {"Hips/ThighL/KneeL/FootL", "Hips/Waist/Spine/Chest/ShoulderR/ElbowR/HandR"}) {
    EXPECT_GT(At(end).y, 0.1f) << end;
  }
  EXPECT_GE(At("Knobs/HandleLegL").y, 0.15f - 2e-3f);
}

}  // namespace
}  // namespace game::test
