#pragma once
// Internal to game/pranks (and its tests): the arithmetic of the limb push and the limb swing.
#include "engine/math/vector3.h"

namespace game::detail {

/// World units a pushed limb target moves away from its push origin.
constexpr float kPushDistance = 5.0f;
/// A swing ends once its angle is within this fraction of one step's turn of the wanted angle.
constexpr float kSwingWindow = 0.6f;

/// `target` moved kPushDistance further along the line from `origin` through it (unchanged
/// when the two coincide, as there is no direction to push along).
engine::Vector3 PushedAway(engine::Vector3 target, engine::Vector3 origin);
/// Degrees, -180 ... 180: the direction from `target` to `reference` in the XY plane.
float SwingAngle(engine::Vector3 reference, engine::Vector3 target);
/// Whether a swing of `stepDegrees` per physics step has reached `targetAngle`.
bool SwingReached(float angle, float targetAngle, float stepDegrees);
/// Whether one step that took the angle from `before` to `after` went across `targetAngle`
/// (a step larger than the window may jump over it). A jump across the -180/180 seam of the
/// opposite direction is no crossing.
bool SwingPassed(float before, float after, float targetAngle);
/// Steps after which a swing of `stepDegrees` per step stops whatever its angle: one full turn
/// and one step more, by which a target that can be reached has been reached or passed.
int SwingStepLimit(float stepDegrees);

}  // namespace game::detail
