/*
 * Hands a waiting rig to physics, tells whether a bone carries a moving body, and computes the
 * spin that turns a body to a wanted rotation. FreeBodies changes what CarriesDynamicBody reports:
 * the bones of a freed rig that carry bodies then answer true.
 */
#include "game/pranks/detail/rig_bodies.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"

namespace game::detail {

int FreeBodies(engine::Transform& root) {
  std::vector<engine::Rigidbody*> bodies;
  root.Owner().GetComponentsInChildren(bodies, true);
  // All bodies become dynamic before the first joint is enabled, so this loop must stay ahead of
  // the joint loop.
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

bool CarriesDynamicBody(const engine::Transform& bone) {
  std::vector<engine::Rigidbody*> bodies;
  bone.Owner().GetComponentsInChildren(bodies, true);
  return std::any_of(bodies.begin(), bodies.end(), [](const engine::Rigidbody* b) { return !b->IsKinematic(); });
}

// The rotation from start to goal is spread over the time given: 90 degrees in 0.5 seconds is 180
// per second, cut to 100 if that is the limit. No time left means no spin, which also avoids
// dividing by zero.
engine::Vector3 TurnRate(engine::Quaternion from, engine::Quaternion to, float seconds, float maxDegreesPerSecond) {
  if (seconds <= 0.0f) return {};
  float degrees = 0.0f;
  engine::Vector3 axis;
  (to * engine::Quaternion::Inverse(from)).ToAngleAxis(degrees, axis);
  return axis * std::min(degrees / seconds, maxDegreesPerSecond);
}

}  // namespace game::detail
