#pragma once
// Internal to game/pranks (and its tests): rigs whose bones carry rigid bodies stand still as
// kinematic bodies until a prank lets physics take them; after that a prank moves them only by
// their velocities.
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace game::detail {

/// Every Rigidbody on `root` and below it, active or not, becomes dynamic at rest and every Joint
/// there is enabled (joints wait disabled in the data); returns how many bodies were freed.
int FreeBodies(engine::Transform& root);
/// Whether a dynamic Rigidbody sits on `bone` or below it (active or not): moving the bone would
/// teleport that body.
bool CarriesDynamicBody(const engine::Transform& bone);
/// The angular velocity (degrees per second, world axes) that turns a body from `from` onto `to`
/// the short way round in `seconds`, at most `maxDegreesPerSecond`.
engine::Vector3 TurnRate(engine::Quaternion from, engine::Quaternion to, float seconds, float maxDegreesPerSecond);

}  // namespace game::detail
