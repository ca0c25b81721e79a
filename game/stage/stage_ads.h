#pragma once
// The game's ads: an interstitial between stages, capped (none in the first stages of a launch,
// then at most one every few stages), and a rewarded "skip this stage" offer on the fail screen
// once the same stage is lost again and again. The game never waits for an ad: the next stage
// loads and the ad shows over it. Sits beside the MainScene on the controller object.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
}

namespace game {

class MainScene;

class StageAds final : public engine::Component {
 public:
  /// Scene data: stages of each launch played before the first interstitial; default 2.
  int freeStagesPerLaunch = 2;
  /// Scene data: stages played from one interstitial to the next, at least; default 3.
  int stagesPerInterstitial = 3;
  /// Scene data: losses of the same stage in a row before the skip offer shows; default 2.
  int lossesBeforeSkipOffer = 2;
  /// Scene data: the fail screen's "skip this stage" button; hidden until offered; default none.
  engine::Ref<engine::Button> skipButton;

  /// Stages played (won or lost) in this launch.
  int StagesPlayed() const { return stagesPlayed_; }

  /// The skip button's click: a rewarded ad whose reward skips the stage.
  void OnClickSkip();

  void Awake() override;

 private:
  void OnStageEnded(bool won);
  void OnNextStage();
  void Skip();

  engine::Ref<MainScene> scene_;
  int stagesPlayed_ = 0;
  /// StagesPlayed at the last interstitial; none yet: -1.
  int lastInterstitialAt_ = -1;
  int lostStage_ = -1;
  int lossesInRow_ = 0;
};

}  // namespace game
