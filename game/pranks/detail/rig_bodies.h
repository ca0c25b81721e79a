#pragma once
// Internal to game/pranks (and its tests): rigs whose bones carry rigid bodies stand still as
// kinematic bodies until a prank lets physics take them.
namespace engine {
class Transform;
}

namespace game::detail {

/// Every Rigidbody on `root` and below it, active or not, becomes dynamic and every Joint there
/// is enabled (joints wait disabled in the data); returns how many bodies were freed.
int FreeBodies(engine::Transform& root);

}  // namespace game::detail
