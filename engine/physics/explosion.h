#pragma once
// The force an explosion gives one body: pure arithmetic, so the fall-off can be checked alone.
#include <optional>

#include "engine/math/vector3.h"

namespace engine {

struct ExplosionDef {
  /// full strength at the centre, in the unit of the force mode used, default 0
  float force = 0.0f;
  /// world units, default origin
  Vector3 center{};
  /// world units; 0 means full strength at any distance, default 0
  float radius = 0.0f;
  /// world units the centre is taken below its place when aiming the push (lifts bodies), default 0
  float upwardsModifier = 0.0f;
};

/// The push on a body whose centre of mass is `bodyCenter` and whose bounds span
/// [boundsMin, boundsMax]: strength falls linearly from the centre to the bounds' nearest point
/// and is none beyond the radius. It aims from the (lowered) centre at the centre of mass, or
/// straight up when the two coincide.
std::optional<Vector3> ExplosionPush(const ExplosionDef& explosion, Vector3 bodyCenter,
                                     Vector3 boundsMin, Vector3 boundsMax);

}  // namespace engine
