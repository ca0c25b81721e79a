// The arm builder of the posing fixture, kept apart from the header it serves.
#include "tests/game/posing/posing_fixture.h"

#include "engine/ui/image.h"

namespace game::test {

Arm& PosingTest::AddArm(const ArmSpec& spec) {
  Arm a;
  a.shoulder = &ctx.Spawn(spec.name + "Shoulder", &stage->GetTransform());
  a.shoulder->GetTransform().SetPosition(spec.shoulder);
  a.elbow = &ctx.Spawn(spec.name + "Elbow", &a.shoulder->GetTransform());
  a.elbow->GetTransform().SetLocalPosition({spec.bone, 0, 0});
  a.hand = &ctx.Spawn(spec.name + "Hand", &a.elbow->GetTransform());
  a.hand->GetTransform().SetLocalPosition({spec.bone, 0, 0});
  const engine::Vector3 tip = spec.shoulder + engine::Vector3{2 * spec.bone, 0, 0};

  a.handle = &ctx.Spawn(spec.name + "Handle", canvas);
  a.handle->GetTransform().SetPosition(tip);
  a.knobObject = &ctx.Spawn(spec.name + "Knob", &a.handle->GetTransform());
  a.knobObject->GetTransform().SetRectData({.sizeDelta = {0.3f, 0.3f}});
  a.knobObject->AddComponent<engine::Image>();
  a.knob = a.knobObject->AddComponent<IKHandleUI>();

  a.lookTarget = &ctx.Spawn(spec.name + "LookTarget", &stage->GetTransform());
  a.solver = a.hand->AddComponent<engine::ChainSolver>();
  a.solver->target = &a.handle->GetTransform();
  if (spec.withPole) {
    a.pole = &ctx.Spawn(spec.name + "Pole", &stage->GetTransform());
    a.solver->pole = &a.pole->GetTransform();
  }
  a.look = a.hand->AddComponent<engine::LookAtSolver>();
  a.look->target = &a.lookTarget->GetTransform();
  a.look->weightSpeed = 0;

  a.control = a.hand->AddComponent<IKControl>();
  a.control->handle = &a.handle->GetTransform();
  if (spec.withCenter) a.control->center = &a.shoulder->GetTransform();
  a.control->maxLength = spec.maxLength;
  a.control->minLength = spec.minLength;
  a.control->uiPosRatio = spec.uiPosRatio;
  a.control->use = spec.use;
  arms.push_back(a);
  return arms.back();
}

}  // namespace game::test
