#pragma once
// The start screen: its start button hands the press to whoever filled `startGame` and breathes
// while the screen shows; its settings button opens the settings panel.
#include "engine/core/action.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
}
namespace framework {
class UIAnimation;
}

namespace game {

class MainScreen final : public engine::Component {
 public:
  /// Scene data: the start button; default none.
  engine::Ref<engine::Button> StartButton;
  /// Scene data: played forward and back for as long as the screen shows (the start button
  /// breathing); default none.
  engine::Ref<framework::UIAnimation> startPulse;
  /// Scene data: opens the settings panel; default none.
  engine::Ref<engine::Button> SettingsButton;
  /// Filled by MainScene with its start operation; multicast.
  engine::Action<> startGame;

  /// The same as a click of the start button.
  void StartGame();
  /// The same as a click of the settings button.
  void OpenSettings();

  void Awake() override;
  void OnEnable() override;
};

}  // namespace game
