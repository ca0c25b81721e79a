#pragma once
// The start screen: its one button hands the press to whoever filled `startGame`, and breathes
// while the screen shows.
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
  /// Filled by MainScene with its start operation; multicast.
  engine::Action<> startGame;

  /// The same as a click of the start button.
  void StartGame();

  void Awake() override;
  void OnEnable() override;
};

}  // namespace game
