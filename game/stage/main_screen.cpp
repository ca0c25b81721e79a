/*
 * Connects the two buttons to the screen's public methods in Awake, so a click and a direct call
 * take the same path: StartGame invokes the action others filled, OpenSettings looks for the
 * PopupUI. Each OnEnable schedules the start pulse anew.
 */
#include "game/stage/main_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object_space.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "framework/animation/ui_animation.h"
#include "framework/core/component_extensions.h"
#include "game/stage/popup_ui.h"

namespace game {

void MainScreen::Awake() {
  // Wired before the StartButton check, whose early return would otherwise leave the settings
  // button without a listener.
  if (engine::Button* settings = SettingsButton.Get()) settings->onClick.AddListener(*this, [this] { OpenSettings(); });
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

void MainScreen::OpenSettings() {
  // Looked up at each press, so no reference to the popup has to be kept or set in the scene data.
  if (PopupUI* popup = Owner().Space().Owner()->FindObjectOfType<PopupUI>())
    popup->OpenSettings();
  else
    engine::Log::Warn("no PopupUI in the scene: the settings panel cannot open");
}

}  // namespace game
