/*
 * Measures the distance from the explosion to the body's bounds, scales the force by it and aims
 * the push; nullopt means out of range.
 */
#include "engine/physics/explosion.h"

namespace engine {

std::optional<Vector3> ExplosionPush(const ExplosionDef& explosion, Vector3 bodyCenter,
                                     Vector3 boundsMin, Vector3 boundsMax) {
  const Vector3 nearest = Vector3::Max(boundsMin, Vector3::Min(explosion.center, boundsMax));
  const float distance = Vector3::Distance(nearest, explosion.center);
  float strength = explosion.force;
  if (explosion.radius > 0.0f) {
    if (distance > explosion.radius) return std::nullopt;
    // Force 100, radius 10, distance 4 gives 60; exactly at the radius the push is zero, not
    // nullopt.
    strength *= 1.0f - distance / explosion.radius;
  }
  const Vector3 aimFrom = explosion.center - Vector3::Up() * explosion.upwardsModifier;
  Vector3 direction = (bodyCenter - aimFrom).Normalized();
  if (direction == Vector3::Zero()) direction = Vector3::Up();
  return direction * strength;
}

}  // namespace engine
