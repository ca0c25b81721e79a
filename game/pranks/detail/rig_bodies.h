#pragma once
// Internal to game/pranks (and its tests): rigs whose bones carry rigid bodies stand still as
// kinematic bodies until a prank lets physics take them.
namespace engine {
class Transform;
}

namespace game::detail {

/// Every Rigidbody on `root` and below it, active or not, becomes dynamic at rest and every Joint
/// there is enabled (joints wait disabled in the data); returns how many bodies were freed.
int FreeBodies(engine::Transform& root);
/// The reverse: every Joint there is disabled and every Rigidbody becomes kinematic, so that code
/// can pose the rig bone by bone without the joints fighting it.
void HoldBodies(engine::Transform& root);

}  // namespace game::detail
