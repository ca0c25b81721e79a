#include "game/pranks/detail/limb_motion.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace game::detail {

engine::Vector3 PushedAway(engine::Vector3 target, engine::Vector3 origin) {
  const engine::Vector3 d = target - origin;
  if (d.SqrMagnitude() < 1e-12f) return target;
  return target + d.Normalized() * kPushDistance;
}

float SwingAngle(engine::Vector3 reference, engine::Vector3 target) {
  return std::atan2(reference.y - target.y, reference.x - target.x) * engine::Mathf::Rad2Deg;
}

bool SwingReached(float angle, float targetAngle, float stepDegrees) {
  // The window uses the step's size, so a swing turning either way ends the same.
  return std::fabs(angle - targetAngle) < std::fabs(stepDegrees) * kSwingWindow;
}

}  // namespace game::detail
