#pragma once
// The game's host for the framework's panels (the settings panel), above the game screens and
// below the common dialogs. It gives the game's back action to the game manager: the topmost
// open panel closes first; on the bare game the exit dialog opens, and a second back closes it.
// Every button of the scene clicks through the sound manager.
#include "framework/ui/base_ui.h"

namespace game {

class PopupUI final : public framework::BaseUI {
 public:
  /// The game's answer to the back key when no common dialog takes it.
  void OnBack();
  void OpenSettings();

  void Awake() override;
  void Start() override;
};

}  // namespace game
