#include "game/posing/bone_look.h"

#include "engine/core/transform.h"

namespace game {

void BoneLook::Follow() {
  const engine::Transform* b = bone.Get();
  if (!b) return;
  GetTransform().SetPositionAndRotation(b->TransformPoint(offset), b->Rotation() * turn);
}

}  // namespace game
