#pragma once
// A headless runtime with an IkSystem and a planar arm: shoulder at the origin, elbow and hand one
// bone length apart along +X, a ChainSolver on the hand and a free target object.
#include "engine/core/log.h"
#include "engine/ik/chain_solver.h"
#include "engine/ik/ik_system.h"
#include "tests/support/engine_test_context.h"

namespace engine::test {

class IkTestRig {
 public:
  EngineTestContext ctx;
  IkSystem& ik = ctx.Rt().AddSystem<IkSystem>();

  struct Arm {
    GameObject* shoulder = nullptr;
    GameObject* elbow = nullptr;
    GameObject* hand = nullptr;
    GameObject* target = nullptr;
    ChainSolver* solver = nullptr;
  };

  Arm MakeArm(float upper = 1.0f, float lower = 1.0f, Transform* parent = nullptr) {
    Arm a;
    a.shoulder = &ctx.Spawn("Shoulder", parent);
    a.elbow = &ctx.Spawn("Elbow", &a.shoulder->GetTransform());
    a.elbow->GetTransform().SetLocalPosition({upper, 0, 0});
    a.hand = &ctx.Spawn("Hand", &a.elbow->GetTransform());
    a.hand->GetTransform().SetLocalPosition({lower, 0, 0});
    a.target = &ctx.Spawn("Target");
    a.target->GetTransform().SetPosition(a.hand->GetTransform().Position());
    a.solver = a.hand->AddComponent<ChainSolver>();
    a.solver->target = &a.target->GetTransform();
    return a;
  }
};

}  // namespace engine::test
