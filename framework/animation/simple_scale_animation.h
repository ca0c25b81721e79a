#pragma once
// Grows or shrinks its object by a scale offset, along an optional easing curve; a reversed run
// retraces the forward run's shape backwards.
#include <memory>

#include "engine/ui/animation_curve.h"
#include "framework/animation/simple_animation.h"

namespace framework {

class SimpleScaleAnimation final : public SimpleAnimation {
 public:
  // [scene data]
  /// True: a forward run ends at InitScale (starting at InitScale - DeltaScale); false: it starts there.
  bool ScaleToInitScale = false;
  engine::Vector3 DeltaScale;  ///< scale change; default (0, 0, 0)
  /// Elapsed fraction to scale fraction; none or no keys: linear.
  std::shared_ptr<const engine::AnimationCurve> AnimCurve;

 protected:
  engine::Sequence AnimateRoutine(bool reverse, std::function<void()> endAction) override;
};

}  // namespace framework
