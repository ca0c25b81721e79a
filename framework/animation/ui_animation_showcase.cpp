/*
 * On start, sets the looping entries going and runs one count, then leaves the animations to
 * themselves apart from the pause button.
 */
#include "framework/animation/ui_animation_showcase.h"

#include "framework/core/game_manager.h"
#include "framework/animation/ui_animation.h"
#include "framework/animation/ui_number_animation.h"

namespace framework {

void UIAnimationShowcase::Start() {
  for (const engine::Ref<UIAnimation>& entry : loops)
    if (UIAnimation* animation = entry.Get()) PlayBackAndForth(*animation);
  if (UINumberAnimation* count = counter.Get()) {
    // A count begins at the number stored, so it is set to 0 first; passing the two texts back in
    // keeps the scene's values.
    count->Init(0, count->prefix, count->postfix);
    count->StartAnimation(countTo);
  }
}

void UIAnimationShowcase::TogglePause() { GameManager::SetPause(!GameManager::Pause()); }

}  // namespace framework
