/*
 * Blasts the chair away with one physics explosion and can turn its collider into a trigger. Both
 * actions take the parts again when the refs are still empty, and log a warning and change nothing
 * when the chair lacks the part.
 */
#include "game/pranks/chair.h"

#include "engine/core/log.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"

namespace game {

void Chair::Start() { TakeParts(); }

void Chair::TakeParts() {
  body = GetComponent<engine::Rigidbody>();
  meshCollider = GetComponent<engine::MeshCollider>();
}

void Chair::AddForce() {
  // Blasted before Start has run (a prank in the chair's first frame): take the body now.
  if (!body) TakeParts();
  engine::Rigidbody* rb = body.Get();
  if (!rb) {
    engine::Log::Warn("Chair on '{}' has no Rigidbody to blast away", Name());
    return;
  }
  rb->SetUseGravity(false);
  // The offset follows the world axes however the chair is turned. The centre lies about 0.71
  // units away (the root of 0.25 + 0.25), so the push goes up and towards +Z.
  rb->AddExplosionForce(kExplosionForce, GetTransform().Position() - engine::Vector3{0.0f, 0.5f, 0.5f},
                        kExplosionRadius);
}

void Chair::SetColliderToTrigger() {
  if (!meshCollider) TakeParts();
  if (engine::MeshCollider* c = meshCollider.Get())
    c->SetTrigger(true);
  else
    engine::Log::Warn("Chair on '{}' has no MeshCollider to make a trigger", Name());
}

}  // namespace game
