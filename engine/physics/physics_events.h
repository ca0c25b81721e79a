#pragma once
// What a step reports after it ran: contact phases per body pair, broken joints, debug lines.
#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/physics/physics_types.h"

namespace engine {

enum class ContactPhase : uint8_t { Enter, Stay, Exit };

/// One pair in one phase; `a` has the lower slot index. Point, normal and relative velocity are
/// zero for triggers and exits.
struct ContactEvent {
  ContactPhase phase = ContactPhase::Enter;
  /// true when either side is a trigger
  bool trigger = false;
  BodyId a{};
  BodyId b{};
  /// world units, deepest contact point on b
  Vector3 point{};
  /// unit, on b pointing towards a
  Vector3 normal{};
  /// units/s, velocity of a minus velocity of b at the contact as the step began
  Vector3 relativeVelocity{};
  /// the bodies' user data, kept so an Exit still names a side that is already destroyed
  uint64_t userDataA = 0;
  uint64_t userDataB = 0;
};

struct JointBreakEvent {
  JointId joint{};
  BodyId body{};
  BodyId connectedBody{};
  /// newtons, the force that broke it
  float force = 0.0f;
};

struct RaycastHit {
  BodyId body{};
  /// world units
  Vector3 point{};
  /// unit surface normal at the point
  Vector3 normal{};
  /// world units from the origin along the direction
  float distance = 0.0f;
  uint64_t userData = 0;
};

struct DebugLine {
  Vector3 from{};
  Vector3 to{};
  Color color{};
};

}  // namespace engine
