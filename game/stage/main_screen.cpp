#include "game/stage/main_screen.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "framework/animation/ui_animation.h"
#include "framework/core/component_extensions.h"

namespace game {

void MainScreen::Awake() {
  engine::Button* button = StartButton.Get();
  if (!button) {
    engine::Log::Warn("MainScreen on '{}' has no StartButton: the game cannot be started", Name());
    return;
  }
  button->onClick.AddListener(*this, [this] { StartGame(); });
}

void MainScreen::OnEnable() {
  // The children of a screen shown for the first time wake after this call: start them a frame later.
  framework::ComponentExtensions::DelayExecute(*this, 0.0f, [this] {
    if (framework::UIAnimation* pulse = startPulse.Get()) framework::PlayBackAndForth(*pulse);
  }, true);
}

void MainScreen::StartGame() { startGame.Invoke(); }

}  // namespace game
