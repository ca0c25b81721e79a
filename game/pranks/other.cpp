/*
 * Swaps the idle figure for its ragdoll and sets that ragdoll moving. ChangeRagDoll copies the
 * pose, switches the two objects and frees the bodies; Topple and AddForce then act on whatever
 * ragDollRoot carries. Topple skips kinematic bodies, so it has an effect only once they are
 * freed.
 */
#include "game/pranks/other.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "game/pranks/detail/bone_list.h"
#include "game/pranks/detail/rig_bodies.h"

namespace game {

void Other::ChangeRagDoll() {
  engine::Transform* idle = root.Get();
  engine::Transform* ragdoll = ragDollRoot.Get();
  if (!idle || !ragdoll) {
    engine::Log::Warn("Other on '{}' needs root and ragDollRoot to swap in the ragdoll", Name());
    return;
  }
  std::vector<engine::Transform*> idleBones, ragdollBones;
  detail::ActiveBones(*idle, idleBones);
  detail::ActiveBones(*ragdoll, ragdollBones);
  // A result below the idle bone count means some bones found no partner; that is only warned
  // about, and the swap goes on.
  if (detail::CopyPose(idleBones, ragdollBones, idleBones.size(), detail::PoseSpace::World) < idleBones.size())
    engine::Log::Warn("Other on '{}': the ragdoll has {} active bones for the idle figure's {}; the rest keep their place",
                      Name(), ragdollBones.size(), idleBones.size());
  if (engine::GameObject* o = Idleman.Get()) o->SetActive(false);
  if (engine::GameObject* o = ragDollMan.Get()) o->SetActive(true);

  // Freed before the push, because a force does not move a kinematic body.
  detail::FreeBodies(*ragdoll);
  if (engine::Rigidbody* body = ragdoll->Owner().GetComponent<engine::Rigidbody>())
    body->AddForce({0.0f, kSwapPush, 0.0f});
  else
    engine::Log::Warn("Other on '{}': ragDollRoot has no Rigidbody to push", Name());
}

void Other::Topple(engine::Vector3 away) {
  engine::Transform* ragdoll = ragDollRoot.Get();
  engine::Rigidbody* torso = ragdoll ? ragdoll->Owner().GetComponent<engine::Rigidbody>() : nullptr;
  away.y = 0.0f;
  // With the height dropped, a straight up or down direction has no length left and gives no axis
  // to turn about.
  if (!torso || away.SqrMagnitude() < 1e-8f) return;
  away = away.Normalized();
  // For away = (1, 0, 0) the axis is (0, 0, -1), and turning about it carries the top towards +X.
  const engine::Vector3 axis = engine::Vector3::Cross(engine::Vector3::Up(), away);
  const engine::Vector3 spin = axis * (kToppleSpin * engine::Mathf::Deg2Rad);
  const engine::Vector3 centre = torso->Position();
  std::vector<engine::Rigidbody*> bodies;
  ragdoll->Owner().GetComponentsInChildren(bodies);
  for (engine::Rigidbody* body : bodies) {
    if (body->IsKinematic()) continue;
    body->SetAngularVelocity(axis * kToppleSpin);
    // Spin is in radians here, as the cross product needs: 150 degrees is about 2.62, so a body
    // one unit above the root gets 2.62 units a second along away, plus the hop of 0.9 up.
    body->SetVelocity(engine::Vector3::Up() * kToppleHop + engine::Vector3::Cross(spin, body->Position() - centre));
  }
}

void Other::AddForce() {
  engine::Transform* ragdoll = ragDollRoot.Get();
  engine::Rigidbody* body = ragdoll ? ragdoll->Owner().GetComponent<engine::Rigidbody>() : nullptr;
  if (!body) {
    engine::Log::Warn("Other on '{}': AddForce needs a Rigidbody on ragDollRoot", Name());
    return;
  }
  // The offset follows the world axes, whatever this object's rotation.
  body->AddExplosionForce(kExplosionForce, GetTransform().Position() - engine::Vector3{0.0f, 0.5f, 0.5f},
                          kExplosionRadius);
}

}  // namespace game
