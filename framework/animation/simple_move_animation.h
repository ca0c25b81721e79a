#pragma once
// Slides its object by a 2D offset, along an optional easing curve: a UI element's anchored
// position, or a world object's local x and y.
#include <memory>

#include "engine/ui/animation_curve.h"
#include "framework/animation/simple_animation.h"

namespace framework {

class SimpleMoveAnimation final : public SimpleAnimation {
 public:
  // [scene data]
  /// True: a forward run ends at InitPos (starting at InitPos - DeltaPos); false: it starts there.
  bool MoveToInitPos = false;
  engine::Vector2 DeltaPos;  ///< distance moved, canvas or world units; default (0, 0)
  /// Elapsed fraction to motion fraction, used unchanged in both directions; none or no keys: linear.
  std::shared_ptr<const engine::AnimationCurve> AnimCurve;

  /// End position of the running run.
  engine::Vector2 ToPos() const { return toPos_; }
  /// Signed distance of the running run (negated in reverse).
  engine::Vector2 CurDeltaPos() const { return curDeltaPos_; }

  /// InitPos and DeltaPos from the x and y of the two vectors.
  void Init(engine::Vector3 initPos, engine::Vector3 deltaPos);
  /// Puts the object at InitPos.
  void Init();

 protected:
  engine::Sequence AnimateRoutine(bool reverse, std::function<void()> endAction) override;

 private:
  engine::Vector2 toPos_;
  engine::Vector2 curDeltaPos_;
};

}  // namespace framework
