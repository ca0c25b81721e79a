#pragma once
// A query hit as components see it: the collider found, where, and how far.
#include "engine/math/vector3.h"

namespace engine {

class Collider;
class Rigidbody;

struct PhysicsHit {
  /// valid within the frame of the query
  Collider* collider = nullptr;
  /// the collider's rigid body, or null for scenery
  Rigidbody* rigidbody = nullptr;
  /// world units
  Vector3 point{};
  /// unit surface normal at the point
  Vector3 normal{};
  /// world units from the origin along the direction
  float distance = 0.0f;
};

}  // namespace engine
