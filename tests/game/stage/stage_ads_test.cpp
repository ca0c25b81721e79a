// The game's ads over the stage loop, with an adapter the test drives: when interstitials are
// asked for, that only a shown one uses up its slot, and that a rewarded skip counts only while
// its fail screen is up.
#include "game/stage/stage_ads.h"

#include <gtest/gtest.h>

#include "framework/publishing/ad_manager.h"
#include "stage_fixture.h"

namespace game::test {
namespace {

/// Ads that are shown at once and close only when the test says so.
class ScriptedAds final : public framework::AdManager {
 public:
  bool interstitialLoaded = true;
  int interstitials = 0;
  int rewarded = 0;
  bool personalised = false;

  void CloseInterstitial() { CloseInterstitialAd = true; }
  void CloseRewarded(bool earned) {
    if (earned) FinishRewardedAd = true;
    CloseRewardedAd = true;
  }

 protected:
  bool IsInterstitialAdLoaded() override { return interstitialLoaded; }
  void ShowInterstitialAd() override { ++interstitials; }
  bool IsRewardedAdLoaded() override { return true; }
  void ShowRewardedAd() override { ++rewarded; }
  bool IsBannerAdLoaded() override { return false; }
  void ShowBannerAdDetail() override {}
  void HideBannerAdDetail() override {}
  void SetPersonalisedAds(bool allowed) override { personalised = allowed; }
};

class StageAdsTest : public StageTest {
 protected:
  StageAdsTest() {
    for (int i = 0; i < 3; ++i) AddStage({.name = "Stage" + std::to_string(i)});
    engine::GameObject& adsObject = ctx.Spawn("Ads");
    ads = adsObject.AddComponent<ScriptedAds>();
    BuildAndLoad([this] {
      stageAds = scene->Owner().AddComponent<StageAds>();
      stageAds->skipButton = MakeButton("SkipButton", failScreen->Owner().GetTransform(), {540, 600});
    });
  }

  /// Plays the current stage to its result screen and presses next; the next stage is loaded.
  void PlayStage(bool win) {
    StartPlay();
    win ? scene->WinGame() : scene->LoseGame();
    ctx.Step();
    Click((win ? static_cast<ResultScreen*>(completeScreen) : static_cast<ResultScreen*>(failScreen))->nextButton.Get());
    ctx.Step(2);
  }
  /// Interstitials shown so far, after each of `stages` stages played.
  std::vector<int> InterstitialsAfterEachStage(int stages) {
    std::vector<int> shown;
    for (int i = 0; i < stages; ++i) {
      PlayStage(true);
      shown.push_back(ads->interstitials);
      ads->CloseInterstitial();
      ctx.Step();
    }
    return shown;
  }
  engine::Button* Skip() const { return stageAds->skipButton.Get(); }

  ScriptedAds* ads = nullptr;
  StageAds* stageAds = nullptr;
};

TEST_F(StageAdsTest, TheFirstInterstitialFollowsTheFreeStagesThenOneEveryThreeStages) {
  // Two free stages: the first ad comes as the player moves on from the second.
  EXPECT_EQ(InterstitialsAfterEachStage(9), (std::vector<int>{0, 1, 1, 1, 2, 2, 2, 3, 3}));
}

TEST_F(StageAdsTest, AnInterstitialThatCouldNotBeHadUsesUpNoSlot) {
  ads->interstitialLoaded = false;
  EXPECT_EQ(InterstitialsAfterEachStage(2), (std::vector<int>{0, 0}));
  ads->interstitialLoaded = true;
  EXPECT_EQ(InterstitialsAfterEachStage(4), (std::vector<int>{1, 1, 1, 2})) << "asked again at the next stage";
}

TEST_F(StageAdsTest, TheRewardSkipsOnlyWhileItsFailScreenIsUp) {
  PlayStage(false);
  StartPlay();
  scene->LoseGame();
  ctx.Step();
  ASSERT_TRUE(Skip()->Owner().ActiveInHierarchy()) << "two losses of one stage offer the skip";
  Click(Skip());
  ASSERT_EQ(ads->rewarded, 1);
  // The player leaves the fail screen while the ad still runs; its reward comes afterwards.
  Click(failScreen->nextButton.Get());
  ctx.Step(2);
  ads->CloseRewarded(true);
  ctx.Step(3);
  EXPECT_EQ(MainScene::stageNum, 0);
  EXPECT_TRUE(Events("stage_skipped").empty());
  EXPECT_TRUE(Screens()[0]) << "the start screen of the stage the player chose";

  // Offered again and watched to its end while the fail screen is up: the stage is skipped.
  StartPlay();
  scene->LoseGame();
  ctx.Step();
  StartPlay();
  scene->LoseGame();
  ctx.Step();
  ASSERT_TRUE(Skip()->Owner().ActiveInHierarchy());
  Click(Skip());
  ads->CloseRewarded(true);
  ctx.Step(3);
  EXPECT_EQ(MainScene::stageNum, 1);
  EXPECT_EQ(Events("stage_skipped").size(), 1u);
}

}  // namespace
}  // namespace game::test
