#pragma once
// The start screen: its one button hands the press to whoever filled `startGame`.
#include "engine/core/action.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
}

namespace game {

class MainScreen final : public engine::Component {
 public:
  /// Scene data: the start button; default none.
  engine::Ref<engine::Button> StartButton;
  /// Filled by MainScene with its start operation; multicast.
  engine::Action<> startGame;

  /// The same as a click of the start button.
  void StartGame();

  void Awake() override;
};

}  // namespace game
