/*
 * Places a part from its bone's current position and rotation, and has DisplayPoses follow the
 * same pair from enable until disable.
 */
#include "game/posing/bone_look.h"

#include "engine/core/display_poses.h"
#include "engine/core/transform.h"

namespace game {

void BoneLook::Follow() {
  const engine::Transform* b = bone.Get();
  if (!b) return;
  GetTransform().SetPositionAndRotation(b->TransformPoint(offset), b->Rotation() * turn);
}

void BoneLook::OnEnable() {
  Follow();
  engine::DisplayPoses* display = GetSystem<engine::DisplayPoses>();
  // With no bone set, nothing is registered and the part stays put.
  if (const engine::Transform* b = bone.Get(); b && display) display->Follow(GetTransform(), *b);
}

void BoneLook::OnDisable() {
  if (engine::DisplayPoses* display = GetSystem<engine::DisplayPoses>()) display->Unfollow(GetTransform());
}

}  // namespace game
