/*
 * Starts from code, from enabling and from the back-and-forth loop all pass through StartRoutine,
 * which keeps one sequence per element by restarting a single shared handle.
 */
#include "framework/animation/ui_animation.h"

#include "engine/core/ref.h"
#include "framework/core/component_extensions.h"

namespace framework {

void UIAnimation::StartAnimation(bool reverse, bool fromCurState, std::function<void()> endAction) {
  StartRoutine(AnimateRoutine(reverse, fromCurState, std::move(endAction)));
}

void UIAnimation::StartRoutine(engine::Sequence routine) {
  // Tested before anything changes: a refused start never hands the routine over, so a caller
  // waiting for its end action gets no call.
  if (!Owner().ActiveInHierarchy()) return;
  animating = true;
  ComponentExtensions::RestartRoutine(*this, animateRoutine, std::move(routine));
}

void UIAnimation::StopAnimation() { ComponentExtensions::SafeStopRoutine(*this, animateRoutine); }

void UIAnimation::OnEnable() {
  if (animateWhenEnabled) StartAnimation(false, false, {});
}

namespace {
// The chain holds a Ref because the element may be gone when a leg ends. A subclass that ignores
// its end action, as the blink does, plays one leg and no more.
void PlayLeg(engine::Ref<UIAnimation> animation, bool reverse) {
  UIAnimation* a = animation.Get();
  if (!a) return;
  // Each leg starts the next from its end action, which replaces the finishing sequence.
  a->StartAnimation(reverse, false, [animation, reverse] { PlayLeg(animation, !reverse); });
}
}  // namespace

void PlayBackAndForth(UIAnimation& animation) { PlayLeg(&animation, false); }

}  // namespace framework
