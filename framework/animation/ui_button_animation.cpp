/*
 * Two sequences write the same local scale: a short ramp begun by a touch, and an open-ended hold
 * begun by StayClicked. Both work from the resting scale and shadow offsets that Awake records,
 * and both are undone by writing resting values back at once, not by playing in reverse. Awake
 * must therefore run while the button is in its resting look.
 */
#include "framework/animation/ui_button_animation.h"

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/shadow.h"
#include "framework/core/component_extensions.h"
#include "framework/core/device_manager.h"

namespace framework {

namespace {
// Null when the button or its graphic is missing. A non-null result also proves that `button` is
// set, which the callers rely on when they read its colours.
engine::Graphic* TargetGraphic(const engine::Ref<engine::Button>& button) {
  engine::Button* b = button.Get();
  return b ? b->targetGraphic.Get() : nullptr;
}
}  // namespace

void UIButtonAnimation::Awake() {
  button = GetComponent<engine::Button>();
  initScale = GetTransform().LocalScale();
  // A fixed amount, not a proportion: with 0.05, a scale of 1 becomes 0.95 and a scale of 2
  // becomes 1.95.
  clickedScale = initScale - engine::Vector3{decreaseScale, decreaseScale, decreaseScale};
  std::vector<engine::Shadow*> found;
  Owner().GetComponentsInChildren(found, true);
  shadows.assign(found.begin(), found.end());
  // Rebuilt together with `shadows`, because the two lists are read with one index.
  initShadowDistances.clear();
  for (engine::Shadow* shadow : found) initShadowDistances.push_back(shadow->EffectDistance());
}

void UIButtonAnimation::OnPointerDown(engine::PointerEventData&) {
  if (playButtonSound) DeviceManager::Vibrate(kVibrationMs);
  ComponentExtensions::RestartRoutine(*this, scaleRoutine, PressRoutine());
}

void UIButtonAnimation::OnPointerUp(engine::PointerEventData&) {
  // Stopped before the look is restored; a ramp still running would shrink the button again on its
  // next frame.
  ComponentExtensions::SafeStopRoutine(*this, scaleRoutine);
  RestoreRestingLook();
}

void UIButtonAnimation::OnDisable() {
  // The release of a press goes nowhere once the button is hidden: without this it would come
  // back shrunk. A hold keeps its look until ReleaseClicked.
  if (!held_) RestoreRestingLook();
}

void UIButtonAnimation::RestoreRestingLook() {
  GetTransform().SetLocalScale(initScale);
  for (size_t i = 0; i < shadows.size(); ++i)
    if (engine::Shadow* shadow = shadows[i].Get()) shadow->SetEffectDistance(initShadowDistances[i]);
}

engine::Sequence UIButtonAnimation::PressRoutine() {
  for (float t = 0.0f; t < kPressTime; t += engine::Time::UnscaledDeltaTime()) {
    // At 0.05 s f is 0.5, so a button going from 1 to 0.95 stands at 0.975. The last step's look
    // stays until the release.
    const float f = t / kPressTime;
    GetTransform().SetLocalScale(initScale + (clickedScale - initScale) * f);
    if (decreaseShadow)
      for (size_t i = 0; i < shadows.size(); ++i)
        if (engine::Shadow* shadow = shadows[i].Get())
          shadow->SetEffectDistance(initShadowDistances[i] + (clickedShadowDist - initShadowDistances[i]) * f);
    co_await engine::NextFrame{};
  }
}

void UIButtonAnimation::StayClicked() {
  held_ = true;
  ComponentExtensions::RestartRoutine(*this, stayClickedRoutine, HoldRoutine());
}

engine::Sequence UIButtonAnimation::HoldRoutine() {
  for (;;) {
    // Written again every frame, so the hold wins over other writers, such as a pointer release
    // that has just restored the resting scale.
    if (engine::Graphic* graphic = TargetGraphic(button)) graphic->SetTint(button->pressedColor);
    GetTransform().SetLocalScale(clickedScale);
    co_await engine::NextFrame{};
  }
}

void UIButtonAnimation::ReleaseClicked() {
  held_ = false;
  if (engine::Graphic* graphic = TargetGraphic(button)) graphic->SetTint(button->normalColor);
  GetTransform().SetLocalScale(initScale);
  ComponentExtensions::SafeStopRoutine(*this, stayClickedRoutine);
}

}  // namespace framework
