#pragma once
// Creation settings of a joint between two bodies (or one body and the world).
#include <cstdint>
#include <limits>

#include "engine/math/vector3.h"
#include "engine/physics/physics_types.h"

namespace engine {

enum class JointType : uint8_t { Hinge, Character, Fixed };

struct JointDef {
  /// default Hinge
  JointType type = JointType::Hinge;
  /// the body that owns the joint; required
  BodyId body{};
  /// default null: the joint holds `body` to a fixed point in the world
  BodyId connectedBody{};
  /// world units, in `body`'s pose frame, default zero; the connected side is placed where this
  /// point is at creation
  Vector3 anchor{};
  /// Hinge: rotation axis; Character: twist axis; in `body`'s pose frame, default +X
  Vector3 axis{1.0f, 0.0f, 0.0f};
  /// Character: swing axis (made perpendicular to `axis`), default +Y
  Vector3 swingAxis{0.0f, 1.0f, 0.0f};
  /// Hinge: whether the angle is limited, default false
  bool useLimits = false;
  /// Hinge: degrees, default 0
  float minAngle = 0.0f;
  /// Hinge: degrees, default 0
  float maxAngle = 0.0f;
  /// Character: degrees, default -20
  float lowTwistLimit = -20.0f;
  /// Character: degrees, default 70
  float highTwistLimit = 70.0f;
  /// Character: swing about swingAxis, degrees, default 40
  float swing1Limit = 40.0f;
  /// Character: swing about axis x swingAxis, degrees, default 40
  float swing2Limit = 40.0f;
  /// newtons; the joint breaks when its constraint force passes this, default never
  float breakForce = std::numeric_limits<float>::infinity();
  /// whether the two joined bodies still collide with each other, default false
  bool enableCollision = false;
};

}  // namespace engine
