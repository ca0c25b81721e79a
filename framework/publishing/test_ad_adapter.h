#pragma once
// An ad adapter of our own, for the desktop and for tests: it fulfils the adapter contract
// without any ad network. Its settings say whether each kind of ad is loaded, when a shown ad
// closes by itself (after some frames, or never) and whether a rewarded ad earns its reward.
// A shown ad is a plain full-screen placeholder that says it is a test ad and which kind of ad it
// would have asked for (its child "Personalised" or "NotPersonalised" shows, as the player's
// consent allows), with a close button.
// The back key takes the placeholder away as a phone's system back would take an ad's screen,
// without the ad reporting its close when it is set never to close.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "framework/publishing/ad_manager.h"

namespace engine {
class Button;
}

namespace framework {

class TestAdAdapter final : public AdManager {
 public:
  /// Frames a shown ad stays before it closes by itself; kNeverClose: it never reports a close.
  static constexpr int kNeverClose = -1;

  /// Scene data: an interstitial can be shown; default true.
  bool interstitialLoaded = true;
  /// Scene data: a rewarded ad can be shown; default true.
  bool rewardedLoaded = true;
  /// Scene data: a banner is ready; default true.
  bool bannerLoaded = true;
  /// Scene data: frames until a shown ad closes by itself, or kNeverClose; default 90 (1.5 s).
  int closeAfterFrames = 90;
  /// Scene data: a rewarded ad that closes has earned its reward; default true.
  bool rewardEarned = true;
  /// Scene data: the full-screen placeholder; it must hold one button (close); default none
  /// (nothing is drawn, the flow runs the same).
  engine::Ref<engine::Template> placeholder;

  /// The back key went down: takes a shown placeholder away and returns true (the key is used
  /// up), false when no ad is shown.
  static bool TakeBackKey();
  /// Whether a placeholder is on the screen (also after a close that was never reported).
  static bool Showing();
  /// The kind of ad the adapter would ask its network for now.
  bool AsksForPersonalisedAds() const { return personalised_; }
  /// The shown placeholder's close button; none without one.
  static engine::Button* CloseButton();

  void Update() override;
  void OnDestroy() override;

 protected:
  bool IsInterstitialAdLoaded() override { return interstitialLoaded; }
  void ShowInterstitialAd() override { Show(Kind::Interstitial); }
  bool IsRewardedAdLoaded() override { return rewardedLoaded; }
  void ShowRewardedAd() override { Show(Kind::Rewarded); }
  bool IsBannerAdLoaded() override { return bannerLoaded; }
  void ShowBannerAdDetail() override;
  void HideBannerAdDetail() override;
  void SetPersonalisedAds(bool allowed) override;

 private:
  enum class Kind { None, Interstitial, Rewarded };
  void Show(Kind kind);
  /// The ad ends: flags as the contract says (reward before close), placeholder gone.
  void Close();
  void RemovePlaceholder();
  /// The placeholder's label of the kind asked for.
  void ShowKind();

  Kind shown_ = Kind::None;
  int shownFrames_ = 0;
  bool bannerVisible_ = false;
  bool personalised_ = false;
  engine::Ref<engine::GameObject> screen_;
};

}  // namespace framework
