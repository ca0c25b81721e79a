// The arm builder of the posing fixture, kept apart from the header it serves.
#include "tests/game/posing/posing_fixture.h"

#include "engine/ui/image.h"

namespace game::test {

// Builds a straight two-bone arm along +X and wires its solvers, control, handle and knob, with
// the pointers gathered in one Arm. Call it before Wake: the stage is still inactive then, so the
// fields are filled in before the components wake. Elbow and hand are children with local offsets,
// so moving the shoulder carries the whole arm. Without a pole the Arm's pole pointer stays null.
Arm& PosingTest::AddArm(const ArmSpec& armDef) {
  Arm a;
  a.shoulder = &ctx.Spawn(armDef.name + "Shoulder", &stage->GetTransform());
  a.shoulder->GetTransform().SetPosition(armDef.shoulder);
  a.elbow = &ctx.Spawn(armDef.name + "Elbow", &a.shoulder->GetTransform());
  a.elbow->GetTransform().SetLocalPosition({armDef.bone, 0, 0});
  a.hand = &ctx.Spawn(armDef.name + "Hand", &a.elbow->GetTransform());
  a.hand->GetTransform().SetLocalPosition({armDef.bone, 0, 0});
  // With the default shoulder (0, 1, 0) and bone 0.4 this is (0.8, 1, 0), where the hand is too,
  // so the handle starts on the hand.
  const engine::Vector3 tip = armDef.shoulder + engine::Vector3{2 * armDef.bone, 0, 0};

  a.handle = &ctx.Spawn(armDef.name + "Handle", canvas);
  a.handle->GetTransform().SetPosition(tip);
  a.knobObject = &ctx.Spawn(armDef.name + "Knob", &a.handle->GetTransform());
  a.knobObject->GetTransform().SetRectData({.sizeDelta = {0.3f, 0.3f}});
  a.knobObject->AddComponent<engine::Image>();
  a.knob = a.knobObject->AddComponent<IKHandleUI>();

  a.lookTarget = &ctx.Spawn(armDef.name + "LookTarget", &stage->GetTransform());
  a.solver = a.hand->AddComponent<engine::ChainSolver>();
  a.solver->target = &a.handle->GetTransform();
  if (armDef.withPole) {
    a.pole = &ctx.Spawn(armDef.name + "Pole", &stage->GetTransform());
    a.solver->pole = &a.pole->GetTransform();
  }
  a.look = a.hand->AddComponent<engine::LookAtSolver>();
  a.look->target = &a.lookTarget->GetTransform();
  a.look->weightSpeed = 0;

  a.control = a.hand->AddComponent<IKControl>();
  a.control->handle = &a.handle->GetTransform();
  if (armDef.withCenter) a.control->center = &a.shoulder->GetTransform();
  a.control->maxLength = armDef.maxLength;
  a.control->minLength = armDef.minLength;
  a.control->uiPosRatio = armDef.uiPosRatio;
  a.control->use = armDef.use;
  // Only the pointers are copied; the returned reference is the stored entry.
  arms.push_back(a);
  return arms.back();
}

}  // namespace game::test
