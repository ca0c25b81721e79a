/*
 * Connects the back action and the button click sound to the scene, once each at startup.
 */
#include "game/stage/popup_ui.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object_space.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "framework/core/game_manager.h"
#include "framework/core/sound_manager.h"
#include "framework/ui/common_ui.h"
#include "framework/ui/logo_screen.h"
#include "framework/ui/settings_screen.h"

namespace game {

void PopupUI::Awake() {
  BaseUI::Awake();
  // An assignment, so it replaces whatever action was set before, and a later one would replace
  // this.
  framework::GameManager::BackButtonAction = [this] { OnBack(); };
}

// The buttons are gathered once, after Init; one created later gets no click sound from here.
void PopupUI::Start() {
  Init();
  std::vector<engine::Button*> buttons;
  Owner().Space().Owner()->FindObjectsOfType(buttons, true);
  for (engine::Button* button : buttons)
    button->onClick.AddListener(*this, [] { framework::SoundManager::PlayOneShot(framework::SoundType::Button); });
}

void PopupUI::OnBack() {
  // Nothing of the game is on screen yet: a back press during the logo asks nothing.
  if (framework::LogoScreen::Active()) return;
  // Order matters: an open panel takes the press before the exit dialog is looked at, so one press
  // closes one thing.
  if (AnyScreenShown())
    OnClickBackButton();
  else if (framework::CommonUI::ExitScreenShown())
    framework::CommonUI::CloseExitScreen();
  else
    framework::CommonUI::ShowExitScreen();
}

void PopupUI::OpenSettings() { ShowScreen<framework::SettingsScreen>(); }

}  // namespace game
