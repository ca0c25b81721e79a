#include "framework/animation/ui_rotate_animation.h"

#include <cmath>

namespace framework {

void UIRotateAnimation::Awake() { initAngleZ = GetTransform().LocalEulerAngles().z; }

bool UIRotateAnimation::CheckInitState() const { return GetTransform().LocalEulerAngles().z == initAngleZ; }

engine::Sequence UIRotateAnimation::AnimateRoutine(bool, bool fromCurState, std::function<void()> endAction) {
  engine::Transform& rect = GetTransform();
  if (delayTime != 0.0f) {
    const engine::Vector3 scale = rect.LocalScale();
    if (hideUntilDelay) rect.SetLocalScale({0.0f, 0.0f, 0.0f});
    co_await Delay();
    rect.SetLocalScale(scale);
  }
  const float startAngle = fromCurState ? rect.LocalEulerAngles().z : initAngleZ;
  float angle = startAngle;
  for (float t = 0.0f; animTime == 0.0f || t < animTime; t += FrameStep()) {
    // Kept within one turn, so an endless spin never loses float precision.
    angle = std::fmod(angle + engine::Time::UnscaledDeltaTime() * rotateSpeed, 360.0f);
    rect.SetLocalEulerAngles({0.0f, 0.0f, angle});
    co_await engine::NextFrame{};
  }
  // From where it started, not from 0: a pass begun at 30 degrees ends 30 degrees further on.
  rect.SetLocalEulerAngles({0.0f, 0.0f, startAngle + rotateSpeed * animTime});
  animating = false;
  if (endAction) endAction();
}

}  // namespace framework
