/*
 * Walks its list and drives each animation through its public start, or through its element's
 * active state to reset it.
 */
#include "framework/animation/ui_animation_reverser.h"

#include "framework/animation/ui_animation.h"

namespace framework {

void UIAnimationReverser::StartAnimation() {
  for (const engine::Ref<UIAnimation>& entry : animations)
    if (UIAnimation* animation = entry.Get()) animation->StartAnimation(true, false, {});
}

void UIAnimationReverser::StopAnimation() {
  for (const engine::Ref<UIAnimation>& entry : animations) {
    if (UIAnimation* animation = entry.Get()) {
      engine::GameObject& element = animation->Owner();
      // Deactivating drops the sequence; the activation that follows leaves the element active
      // even if it was inactive before.
      element.SetActive(false);
      element.SetActive(true);
    }
  }
}

}  // namespace framework
