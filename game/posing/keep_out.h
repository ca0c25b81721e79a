#pragma once
// A part of another person that a posed limb keeps out of, seen in the picture's plane: a circle
// of `radius` round its object in XY, at any depth. The limbs and the people stand apart in
// depth, so nothing in the physics stops a hand there, but a hand drawn over someone's head reads
// as a hand going into it. The drag step moves its target out of every keep-out it would enter.
#include <limits>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace engine {
class Runtime;
}

namespace game {

/// How far a limb reaches in XY: a handle beyond `length` of `from` leaves the limb short of it.
struct LimbReach {
  engine::Vector3 from;
  float length = std::numeric_limits<float>::infinity();
};

class KeepOut final : public engine::Component {
 public:
  /// Scene data: world units round the object, in the picture's plane; default 0.2.
  float radius = 0.2f;

  /// `point` moved, in XY and keeping its depth, out of every active keep-out of `runtime` until
  /// it is at least `clearance` beyond each one's circle: straight out from the circle's middle,
  /// or, where that is beyond `reach`, to the nearer place where the reach meets the circle (so
  /// the limb, which can only come that far, stays out too). A point at a circle's very middle goes
  /// straight up out of it.
  static engine::Vector3 PushOut(const engine::Runtime& runtime, engine::Vector3 point, float clearance,
                                 const LimbReach& reach = {});
};

}  // namespace game
