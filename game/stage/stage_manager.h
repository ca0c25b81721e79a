#pragma once
// Part of every stage template: registers the stage's knobs in a class-wide list when the stage
// starts, sizes them and hides them until play starts.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/run_static.h"

namespace game {

class StageHandle;

class StageManager final : public engine::Component {
 public:
  /// Scene data: uniform scale given to every knob of the stage; default 1.
  float handleSize = 1.0f;
  /// The knobs of the stage started last, in hierarchy order; replaced by each stage start, never
  /// cleared (knobs of a destroyed stage read as none).
  static inline engine::RunStatic<std::vector<engine::Ref<StageHandle>>> handelsUI;

  void Start() override;
};

}  // namespace game
