#pragma once
// What a solid contact tells each of the two objects (OnCollisionEnter / Stay / Exit).
#include "engine/math/vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;

struct Collision {
  /// the other object's collider (valid during the callback only)
  Collider* collider = nullptr;
  /// the other object's rigid body, or null for scenery
  Rigidbody* rigidbody = nullptr;
  GameObject* gameObject = nullptr;
  /// world units, deepest contact point; zero in an exit
  Vector3 point{};
  /// unit, from the other object towards this one; zero in an exit
  Vector3 normal{};
  /// units/s, the other's velocity minus this one's at the contact as the step began; zero in an exit
  Vector3 relativeVelocity{};
};

}  // namespace engine
