#include "game/pranks/detail/rig_bodies.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"

namespace game::detail {

int FreeBodies(engine::Transform& root) {
  std::vector<engine::Rigidbody*> bodies;
  root.Owner().GetComponentsInChildren(bodies, true);
  for (engine::Rigidbody* body : bodies) {
    body->SetIsKinematic(false);
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
  // Joints wait disabled: a joint between two kinematic bodies cannot be built.
  std::vector<engine::Joint*> joints;
  root.Owner().GetComponentsInChildren(joints, true);
  for (engine::Joint* joint : joints) joint->SetEnabled(true);
  return static_cast<int>(bodies.size());
}

void HoldBodies(engine::Transform& root) {
  std::vector<engine::Joint*> joints;
  root.Owner().GetComponentsInChildren(joints, true);
  for (engine::Joint* joint : joints) joint->SetEnabled(false);
  std::vector<engine::Rigidbody*> bodies;
  root.Owner().GetComponentsInChildren(bodies, true);
  for (engine::Rigidbody* body : bodies) body->SetIsKinematic(true);
}

}  // namespace game::detail
