#pragma once
// Creation settings of a body: where it starts, how it moves, what it is made of.
#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/shape_def.h"

namespace engine {

struct BodyDef {
  /// default Static
  BodyType type = BodyType::Static;
  /// world units, default origin
  Vector3 position{};
  /// default identity
  Quaternion rotation{};
  ShapeDef shape{};
  /// kilograms, used by dynamic bodies, default 1
  float mass = 1.0f;
  /// default true
  bool useGravity = true;
  /// exponential decay rate of linear velocity, 1/s, default 0
  float drag = 0.0f;
  /// exponential decay rate of angular velocity, 1/s, default 0.05
  float angularDrag = 0.05f;
  /// BodyConstraints bits, default none
  uint8_t constraints = kFreezeNone;
  /// world units per second, default zero
  Vector3 velocity{};
  /// degrees per second about each world axis, default zero
  Vector3 angularVelocity{};
  /// 0-31, default 0 ("Default")
  int layer = 0;
  /// default true; a disabled body is out of the world (no contacts, no queries)
  bool enabled = true;
  /// caller's own tag for the body (the components keep their collider there), default 0
  uint64_t userData = 0;
};

}  // namespace engine
