/*
 * Runs the opacity between two ends as a series of legs. One timer measures the current leg; when
 * it passes `animTime`, the ends trade places and the next leg begins, unless enough arrivals have
 * been counted.
 */
#include "framework/animation/ui_fade_animation.h"

#include <algorithm>
#include <utility>

#include "engine/ui/canvas_group.h"
#include "framework/animation/detail/opacity_group.h"

namespace framework {

void UIFadeAnimation::Awake() { canvasGroup = detail::TakeOpacityGroup(*this, "UIFadeAnimation"); }

engine::Sequence UIFadeAnimation::AnimateRoutine(bool reverse, bool fromCurState, std::function<void()> endAction) {
  if (!canvasGroup) co_return;
  float start = startFromTransparent ? 0.0f : fadeOutValue;
  float end = startFromTransparent ? fadeOutValue : 0.0f;
  if (reverse) std::swap(start, end);
  canvasGroup->SetAlpha(fromCurState ? std::max(canvasGroup->Alpha(), 0.0f) : start);
  if (delayTime != 0.0f) co_await Delay();

  // A pass of no length would divide by zero and flicker between the ends: show the end instead.
  if (!(animTime > 0.0f)) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(end);
    if (endAction) endAction();
    co_return;
  }
  float from = start, to = end, t = 0.0f;
  int count = 0;
  for (;;) {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) co_return;
    // The timer may overshoot `animTime`, so the fraction is capped at 1 and the exact end is
    // shown before the leg is closed.
    group->SetAlpha(from + (to - from) * std::min(t / animTime, 1.0f));
    if (t > animTime) {
      // Arrivals at `end` count, the way back does not: with `repeatNum` 2 the fade runs to the
      // end, back, and to the end again, then finishes.
      if (repeatNum != 0 && to == end && ++count >= repeatNum) {
        if (endAction) endAction();
        co_return;
      }
      // The overshoot carries over so that legs do not drift: with `animTime` 0.5, a timer at 0.52
      // restarts from 0.02.
      t -= animTime;
      from = from == start ? end : start;
      to = to == start ? end : start;
    }
    co_await engine::NextFrame{};
    t += engine::Time::DeltaTime();
  }
}

}  // namespace framework
