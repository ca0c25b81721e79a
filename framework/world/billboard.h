#pragma once
// Keeps its object parallel to the main camera's view plane and upright to it (a sprite, a name
// tag), turned after every frame's updates.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/run_static.h"

namespace engine {
class Transform;
}

namespace framework {

class Billboard final : public engine::Component {
 public:
  // [run-time state]
  engine::Ref<engine::Transform> trans;
  /// The main camera's transform, shared by every billboard; looked up again once it is gone.
  static inline engine::RunStatic<engine::Ref<engine::Transform>> mainCamera;

  void Awake() override;
  void LateUpdate() override;

 private:
  static engine::Transform* MainCamera();
};

}  // namespace framework
