/*
 * Pairs an origin with a direction that the two-argument constructor normalises, so GetPoint's
 * distance is a true length along it.
 */
#pragma once
#include "engine/math/vector3.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction{0.0f, 0.0f, 1.0f};  ///< unit length

  constexpr Ray() = default;
  // A d of length 1e-5 or less becomes zero, and GetPoint then returns origin.
  Ray(Vector3 o, Vector3 d) : origin(o), direction(d.Normalized()) {}
  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
