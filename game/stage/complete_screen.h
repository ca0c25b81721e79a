#pragma once
// Shown after a win; its next button loads the stage the win advanced to, and the number of the
// stage just cleared counts up as the screen comes in.
#include "game/stage/result_screen.h"

namespace framework {
class UINumberAnimation;
}

namespace game {

class CompleteScreen final : public ResultScreen {
 public:
  /// Scene data: counts from 1 up to the number of the stage just cleared ("STAGE n CLEAR!") each
  /// time the screen shows; default none.
  engine::Ref<framework::UINumberAnimation> stageCounter;

  void OnEnable() override;
};

}  // namespace game
