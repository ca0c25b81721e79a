#include "game/stage/stage_ads.h"

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/ui/button.h"
#include "framework/publishing/ad_manager.h"
#include "game/stage/fail_screen.h"
#include "game/stage/complete_screen.h"
#include "game/stage/main_scene.h"
#include "game/stage/main_ui.h"

namespace game {

void StageAds::Awake() {
  MainScene* scene = GetComponent<MainScene>();
  if (!scene) {
    engine::Log::Warn("StageAds on '{}' needs a MainScene on the same object: no ads are shown", Name());
    return;
  }
  scene_ = scene;
  scene->stageEnded.Add(*this, [this](bool won) { OnStageEnded(won); });
  if (MainUI* ui = scene->mainUI.Get())
    for (ResultScreen* screen : {static_cast<ResultScreen*>(ui->completeScreen.Get()),
                                 static_cast<ResultScreen*>(ui->failScreen.Get())})
      if (screen) screen->loadMap.Add(*this, [this](const engine::Action<>&) { OnNextStage(); });
  if (engine::Button* skip = skipButton.Get()) {
    skip->Owner().SetActive(false);
    skip->onClick.AddListener(*this, [this] { OnClickSkip(); });
  }
}

void StageAds::OnStageEnded(bool won) {
  ++stagesPlayed_;
  if (won) {
    lossesInRow_ = 0;
    lostStage_ = -1;
  } else {
    lossesInRow_ = MainScene::stageNum == lostStage_ ? lossesInRow_ + 1 : 1;
    lostStage_ = MainScene::stageNum;
  }
  if (engine::Button* skip = skipButton.Get()) skip->Owner().SetActive(!won && lossesInRow_ >= lossesBeforeSkipOffer);
}

void StageAds::OnNextStage() {
  if (engine::Button* skip = skipButton.Get()) skip->Owner().SetActive(false);
  // The player has moved on: a reward that comes now would skip a stage never offered for it.
  pendingSkip_ = 0;
  const bool pastFree = stagesPlayed_ >= freeStagesPerLaunch;
  const bool spaced = lastInterstitialAt_ < 0 || stagesPlayed_ - lastInterstitialAt_ >= stagesPerInterstitial;
  if (!pastFree || !spaced) return;
  // Nothing waits for it: the next stage is already loading underneath. Only a shown ad uses up
  // the slot; without one the next stage asks again.
  if (framework::AdManager::ShowInterstitialAd(nullptr)) lastInterstitialAt_ = stagesPlayed_;
}

void StageAds::OnClickSkip() {
  if (engine::Button* skip = skipButton.Get()) skip->Owner().SetActive(false);
  engine::Ref<StageAds> self(*this);
  const int request = pendingSkip_ = ++skipRequests_;
  // Only a reward the adapter reports skips; a closed ad without one leaves the fail screen as it was.
  framework::AdManager::ShowRewardedAd([self, request] {
    if (StageAds* ads = self.Get(); ads && ads->pendingSkip_ == request) ads->Skip();
  }, nullptr);
}

void StageAds::Skip() {
  pendingSkip_ = 0;
  MainScene* scene = scene_.Get();
  if (!scene) return;
  // A skipped stage is passed as a won one is: the next stage shows the next running number.
  scene->AdvanceStage();
  engine::TraceEvent("stage_skipped").Int("index", MainScene::stageNum).Emit();
  lossesInRow_ = 0;
  lostStage_ = -1;
  // A rewarded ad was just watched: the next interstitial waits its full spacing from here.
  lastInterstitialAt_ = stagesPlayed_;
  MainUI* ui = scene->mainUI.Get();
  if (FailScreen* fail = ui ? ui->failScreen.Get() : nullptr) fail->OnClickNext();
}

}  // namespace game
