#pragma once
// Shown after a loss, with a sad horn; its next button loads the same stage again. While the
// stage's ads offer to skip the stage, the card's panel grows downwards to hold that offer's button, so the offer sits
// on the card and never loose below it.
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "game/stage/result_screen.h"

namespace engine {
class AudioSource;
}

namespace game {

class FailScreen final : public ResultScreen {
 public:
  /// Scene data: the card's panel (a layout rect); default none.
  engine::Ref<engine::Transform> cardPanel;
  /// Scene data: the skip offer's button, which the stage's ads show and hide; default none.
  engine::Ref<engine::GameObject> skipOffer;
  /// Scene data: canvas units the panel grows by, at its bottom edge, while the offer shows;
  /// default 170.
  float skipOfferRoom = 170.0f;
  /// Scene data: played each time the screen shows; default none.
  engine::Ref<engine::AudioSource> loseSound;

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  engine::Vector2 panelSize_{};
  engine::Vector2 panelPosition_{};
  bool grown_ = false;
};

}  // namespace game
