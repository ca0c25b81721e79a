#pragma once
// Time and easing as every UI animation reads them (the animation family's own tests may include it).
#include <coroutine>

#include "engine/core/sequence.h"
#include "engine/core/time.h"
#include "engine/ui/animation_curve.h"

namespace framework::detail {

/// Awaitable: resumes after `seconds` of real time when `realTime`, else of game time (which
/// stands still at time scale 0). Zero or less still yields one frame, so no loop spins.
struct TimedWait {
  float seconds = 0.0f;
  bool realTime = true;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<engine::Sequence::promise_type> h) const noexcept {
    h.promise().wait = {realTime ? engine::WaitKind::RealSeconds : engine::WaitKind::Seconds, seconds, nullptr};
  }
  void await_resume() const noexcept {}
};

/// The last frame's time: unscaled when `realTime`, else scaled by the time scale.
inline float FrameStep(bool realTime) {
  return realTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
}

/// The curve at `fraction`; a missing curve or one without keys is the identity.
inline float Ease(const engine::AnimationCurve* curve, float fraction) {
  return curve && !curve->Empty() ? curve->Evaluate(fraction) : fraction;
}

}  // namespace framework::detail
