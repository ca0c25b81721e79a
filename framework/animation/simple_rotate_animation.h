#pragma once
// Spins its object at constant angular speeds, or turns it to given Euler angles. Both start from
// initAngles (the local Euler angles when it wakes, or what Init set), never from the current
// angles, and interpolate the three angles apart (no shortest-way wrapping).
#include "framework/animation/simple_animation.h"

namespace framework {

class SimpleRotateAnimation final : public SimpleAnimation {
 public:
  // [scene data]
  engine::Vector3 RotateSpeeds;  ///< degrees per second about x, y and z while spinning; default 0

  // [run-time state]
  engine::Vector3 initAngles;  ///< Euler degrees both routines start from

  void Init(engine::Vector3 startAngles, engine::Vector3 rotateSpeeds);
  /// The spin (the base StartAnimation; reverse is ignored). AnimTime 0 spins until stopped.
  using SimpleAnimation::StartAnimation;
  /// Turns from initAngles to endAngles over AnimTime.
  void StartAnimation(engine::Vector3 endAngles, std::function<void()> endAction = {});

  void Awake() override;

 protected:
  engine::Sequence AnimateRoutine(bool reverse, std::function<void()> endAction) override;

 private:
  /// The spin, or with `turn` the turn to endAngles. The delay hides the object with
  /// HideUntilDelay in either direction and then gives it back the scale it had.
  engine::Sequence Routine(bool turn, engine::Vector3 endAngles, std::function<void()> endAction);
};

}  // namespace framework
