#pragma once
// A visible part of a character that lives outside its skeleton and takes its bone's placement
// after every frame, like a skinned mesh. Keeping the looks out of the bones lets a character be
// hidden (or another copy of it shown) without changing the bone lists that poses are copied over.
// It is drawn riding on its bone too: where a physics body is drawn between steps, so is its look.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace game {

class BoneLook final : public engine::Component {
 public:
  /// Scene data: the bone this part rides on; default none (the part stays where the data puts it).
  engine::Ref<engine::Transform> bone;
  /// Scene data: the part's position in the bone's space, world units; default zero.
  engine::Vector3 offset;
  /// Scene data: the part's rotation in the bone's space, Euler degrees; default none.
  engine::Quaternion turn;

  /// Puts the part on its bone now (also done after every frame and when it is shown).
  void Follow();

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override { Follow(); }
};

}  // namespace game
