#pragma once
// Internal to game/pranks (and its tests): bone lists of a rig and copies of placements between
// two of them, matched entry by entry.
#include <cstddef>
#include <vector>

namespace engine {
class Transform;
}

namespace game::detail {

/// `root` and every active transform below it, depth first in hierarchy order. An inactive
/// transform and everything below it are left out; an inactive `root` gives an empty list.
void ActiveBones(engine::Transform& root, std::vector<engine::Transform*>& out);

enum class PoseSpace { Local, World };

/// Entry i of `to` takes the position, then the rotation, of entry i of `from`, for i below
/// `count`, in the given space. Stops early where either list ends; returns how many were copied.
size_t CopyPose(const std::vector<engine::Transform*>& from, const std::vector<engine::Transform*>& to, size_t count,
                PoseSpace space);

}  // namespace game::detail
