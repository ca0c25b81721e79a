// The shipped posable character (data/rig/character.json) on a floor of the "Ground" layer: it
// loads, wakes with five bound knobs, and poses by dragging knobs through the UI event system
// without stretching a bone or sinking a limb into the floor.
#include <gtest/gtest.h>

#include "engine/ik/chain_solver.h"

#include "tests/game/posing/character_rig_fixture.h"

namespace game::test {
namespace {

using engine::Vector3;

constexpr const char* kShoulderL = "Hips/Waist/Spine/Chest/ShoulderL";
constexpr const char* kElbowL = "Hips/Waist/Spine/Chest/ShoulderL/ElbowL";
constexpr const char* kHandL = "Hips/Waist/Spine/Chest/ShoulderL/ElbowL/HandL";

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
  const float upper = Vector3::Distance(At(kShoulderL), At(kElbowL));
  const float lower = Vector3::Distance(At(kElbowL), At(kHandL));
  const Vector3 goal = At(kHandL) + Vector3{-0.2f, 0.45f, 0};
  DragKnob("HandleArmL", {-0.2f, 0.45f, 0});
  ctx.Step();
  const Vector3 hand = At(kHandL);
  EXPECT_LT(Vector3::Distance(hand, goal), 5e-3f);
  EXPECT_NEAR(Vector3::Distance(At(kShoulderL), At(kElbowL)), upper, 1e-5f);
  EXPECT_NEAR(Vector3::Distance(At(kElbowL), hand), lower, 1e-5f);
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

TEST_F(CharacterRigTest, NoKnobReachesFurtherThanItsChain) {
  // A knob dragged to maxLength from its pivot must still have its limb's tip on it.
  std::vector<IKControl*> controls;
  character->GetComponentsInChildren(controls);
  ASSERT_EQ(controls.size(), 5u);
  for (IKControl* c : controls) {
    const engine::ChainSolver* solver = c->chainSolver.Get();
    ASSERT_NE(solver, nullptr) << c->Name();
    float reach = 0.0f;
    const engine::Transform* bone = &c->GetTransform();
    for (int i = 0; i < solver->chainLength; ++i) {
      const engine::Transform* parent = bone->Parent();
      ASSERT_NE(parent, nullptr) << c->Name();
      reach += Vector3::Distance(bone->Position(), parent->Position());
      bone = parent;
    }
    // The pivot the drag clamps round is the chain's root here; its distance adds to the reach.
    reach += Vector3::Distance(bone->Position(), c->center->Position() + c->centerOffset);
    EXPECT_LE(c->maxLength, reach + 1e-4f) << c->Name() << ": its knob goes " << c->maxLength << " out, the chain " << reach;
  }
}

}  // namespace
}  // namespace game::test
