#pragma once
// What the complete and fail screens share: one next button that asks the controller to load a
// stage and to run `sceneInit` once it has had a frame.
#include "engine/core/action.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
}

namespace game {

class ResultScreen : public engine::Component {
 public:
  /// Scene data: the next button; default none.
  engine::Ref<engine::Button> nextButton;
  /// Filled by MainScene with its load operation; called with `sceneInit`; multicast.
  engine::Action<const engine::Action<>&> loadMap;
  /// Filled by MainScene with its init operation; multicast.
  engine::Action<> sceneInit;

  /// The next button's click: `loadMap(sceneInit)`; nothing while `loadMap` is empty.
  void OnClickNext();

  void Awake() override;
};

}  // namespace game
