#pragma once
// Turns its object to the main camera's orientation after every frame's updates (it faces the
// way the camera faces, not towards the camera). Scene data names it "_Billboard".
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/run_static.h"

namespace game {

class Billboard final : public engine::Component {
 public:
  /// Its own transform, taken when created.
  engine::Ref<engine::Transform> cachedTransform;
  /// The main camera's transform, shared by all billboards; the last one to start sets it.
  static inline engine::RunStatic<engine::Ref<engine::Transform>> cameraTransform;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
};

}  // namespace game
