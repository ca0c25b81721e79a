#include "game/stage/main_screen.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"

namespace game {

void MainScreen::Awake() {
  engine::Button* button = StartButton.Get();
  if (!button) {
    engine::Log::Warn("MainScreen on '{}' has no StartButton: the game cannot be started", Name());
    return;
  }
  button->onClick.AddListener(*this, [this] { StartGame(); });
}

void MainScreen::StartGame() { startGame.Invoke(); }

}  // namespace game
