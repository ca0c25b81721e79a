#pragma once
// The game's ads: an interstitial between stages, capped (none in the first stages of a launch,
// then at most one every few stages; a request that found no ad uses up no slot), and a rewarded
// "skip this stage" offer on the fail screen once the same stage is lost again and again; its
// reward skips only while that fail screen is still up. The game never waits for an ad: the next
// stage loads and the ad shows over it. Sits beside the MainScene on the controller object.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
}

namespace game {

class MainScene;

class StageAds final : public engine::Component {
 public:
  /// Scene data: stages of each launch played without an interstitial; the first is asked for as
  /// the player moves on from the last of them. Default 2.
  int freeStagesPerLaunch = 2;
  /// Scene data: stages played from one shown interstitial to the next, at least; default 3.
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
  /// StagesPlayed at the last interstitial shown; none yet: -1.
  int lastInterstitialAt_ = -1;
  /// The skip request whose reward may still skip: 0 once the player has moved on.
  int pendingSkip_ = 0;
  int skipRequests_ = 0;
  int lostStage_ = -1;
  int lossesInRow_ = 0;
};

}  // namespace game
