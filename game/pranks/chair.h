#pragma once
// The chair prop of the chair prank: its own rigid body and mesh collider, taken when it starts.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class MeshCollider;
class Rigidbody;
}  // namespace engine

namespace game {

class Chair final : public engine::Component {
 public:
  /// Explosion strength and radius (world units) of the blast.
  static constexpr float kExplosionForce = 10000.0f;
  static constexpr float kExplosionRadius = 50.0f;

  /// The chair's own Rigidbody and MeshCollider, taken in Start.
  engine::Ref<engine::Rigidbody> body;
  engine::Ref<engine::MeshCollider> meshCollider;

  /// Gravity off, then an explosion half a unit below and behind the chair: it flies off for good.
  void AddForce();
  /// The chair's collider stops blocking other bodies.
  void SetColliderToTrigger();

  void Start() override;

 private:
  void TakeParts();
};

}  // namespace game
