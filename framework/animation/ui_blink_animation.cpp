/*
 * Sets a first opacity, waits out the optional delay, then flips the opacity after each interval
 * until the sequence is stopped or the group disappears.
 */
#include "framework/animation/ui_blink_animation.h"

#include <algorithm>

#include "engine/ui/canvas_group.h"
#include "framework/animation/detail/opacity_group.h"

namespace framework {

void UIBlinkAnimation::Awake() { canvasGroup = detail::TakeOpacityGroup(*this, "UIBlinkAnimation"); }

engine::Sequence UIBlinkAnimation::AnimateRoutine(bool, bool fromCurState, std::function<void()>) {
  engine::CanvasGroup* group = canvasGroup.Get();
  if (!group) co_return;
  group->SetAlpha(fromCurState ? std::max(group->Alpha(), 0.0f) : (startFromTransparent ? 0.0f : 1.0f));
  if (delayTime != 0.0f) co_await Delay();
  for (;;) {
    co_await AnimationDelay{intervalTime, useRealTime};
    // Looked up again after every wait: the group may have been removed meanwhile.
    group = canvasGroup.Get();
    if (!group) co_return;
    // The test is for exactly 0, so a blink begun from a partial opacity such as 0.4 goes to 0
    // first and alternates 1, 0, 1 from there.
    group->SetAlpha(group->Alpha() == 0.0f ? 1.0f : 0.0f);
  }
}

}  // namespace framework
