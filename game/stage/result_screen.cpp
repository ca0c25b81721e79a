/*
 * Hooks up the next button's click once, in Awake, so a button assigned later is not heard;
 * without a button it warns and carries on.
 */
#include "game/stage/result_screen.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"

namespace game {

void ResultScreen::Awake() {
  engine::Button* button = nextButton.Get();
  if (!button) {
    engine::Log::Warn("result screen on '{}' has no nextButton: the next stage cannot be loaded", Name());
    return;
  }
  button->onClick.AddListener(*this, [this] { OnClickNext(); });
}

void ResultScreen::OnClickNext() {
  if (loadMap.Empty()) return;
  loadMap.Invoke(sceneInit);
}

}  // namespace game
