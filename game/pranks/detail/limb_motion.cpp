/*
 * Does the arithmetic for pushing a limb target away and for deciding when a stepped swing ends.
 * The functions keep no state, so the caller holds the current angle and the step count. Angles
 * are in degrees in the XY plane.
 */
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

namespace {
/// `degrees` folded into -180 ... 180.
float Wrapped(float degrees) { return std::remainder(degrees, 360.0f); }
}  // namespace

// Both angles are taken relative to the target, so a crossing shows as a change of sign. With the
// target at 10, going from 5 to 20 gives -5 and 10, a crossing; going from 180 to 200 gives 170
// and -170, whose sizes add up to 340, so it is none.
bool SwingPassed(float before, float after, float targetAngle) {
  const float from = Wrapped(before - targetAngle);
  const float to = Wrapped(after - targetAngle);
  if (std::signbit(from) == std::signbit(to)) return false;
  return std::fabs(from) + std::fabs(to) < 180.0f;
}

// A step of 7 degrees gives 52 + 1 = 53 steps. A step near zero gets one step, which also avoids
// dividing by zero.
int SwingStepLimit(float stepDegrees) {
  const float step = std::fabs(stepDegrees);
  if (step < 1e-3f) return 1;
  return static_cast<int>(std::ceil(360.0f / step)) + 1;
}

}  // namespace game::detail
