/*
 * Flattens a rig into a list of bones and copies placements between two such lists by index. The
 * pairing is purely positional: a bone that is inactive in one rig alone shifts every later entry
 * of its list.
 */
#include "game/pranks/detail/bone_list.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game::detail {

namespace {
// A parent goes in before its children. World copies depend on that, since moving a parent
// afterwards would carry its already placed children along.
void Walk(engine::Transform& t, std::vector<engine::Transform*>& out) {
  if (!t.Owner().ActiveSelf()) return;
  out.push_back(&t);
  for (engine::Transform* child : t.Children()) Walk(*child, out);
}
}  // namespace

void ActiveBones(engine::Transform& root, std::vector<engine::Transform*>& out) {
  out.clear();
  // Walk tests each object's own flag only, so the state of the root's ancestors is checked here,
  // once.
  if (root.Owner().ActiveInHierarchy()) Walk(root, out);
}

size_t CopyPose(const std::vector<engine::Transform*>& from, const std::vector<engine::Transform*>& to, size_t count,
                PoseSpace space) {
  const size_t n = std::min({count, from.size(), to.size()});
  for (size_t i = 0; i < n; ++i) {
    if (space == PoseSpace::Local) {
      to[i]->SetLocalPosition(from[i]->LocalPosition());
      to[i]->SetLocalRotation(from[i]->LocalRotation());
    } else {
      to[i]->SetPosition(from[i]->Position());
      to[i]->SetRotation(from[i]->Rotation());
    }
  }
  return n;
}

}  // namespace game::detail
