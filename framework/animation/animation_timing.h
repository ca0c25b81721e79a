#pragma once
// The clock and easing rules every framework animation shares: one flag picks real time (runs on
// while the game is paused) or game time (stands still at time scale 0) for both the delay and
// the per-frame step, and a curve without keys means linear.
#include <coroutine>
#include <memory>

#include "engine/core/sequence.h"
#include "engine/core/time.h"
#include "engine/ui/animation_curve.h"

namespace framework {

/// This frame's step in seconds: unscaled with `realTime`, else scaled by the time scale.
inline float AnimationStep(bool realTime) {
  return realTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
}

/// `co_await AnimationDelay{seconds, realTime}`: waits that long on the chosen clock.
struct AnimationDelay {
  float seconds = 0.0f;
  bool realTime = false;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<engine::Sequence::promise_type> h) const noexcept {
    h.promise().wait = {realTime ? engine::WaitKind::RealSeconds : engine::WaitKind::Seconds, seconds, nullptr};
  }
  void await_resume() const noexcept {}
};

/// The curve at `fraction`; the fraction itself for a missing curve or one without keys.
inline float EaseFraction(const std::shared_ptr<const engine::AnimationCurve>& curve, float fraction) {
  return curve && !curve->Empty() ? curve->Evaluate(fraction) : fraction;
}

}  // namespace framework
