#pragma once
// The framework's front for advertising. Game code asks for an interstitial, a rewarded or a
// banner ad through class-level operations and passes the actions to run when the ad closes or
// its reward is earned. An ad adapter (a subclass for one ad network) implements the abstract
// operations and reports the outcome of a shown ad by setting the three class-wide flags; the
// waiting sequences here see a flag at the first frame it is set and run the game's actions on
// the main thread. Without an ad manager, or without a loaded ad, a request completes at once as
// "no ad": the close action runs, no reward.
//
// Adapter contract: ShowInterstitialAd() later sets CloseInterstitialAd; ShowRewardedAd() sets
// FinishRewardedAd when the reward is earned and CloseRewardedAd when the ad closes, the reward
// flag no later than the close flag; an ad that fails to display is ended by the close flag
// alone. Nothing else ends a waiting sequence. SetPersonalisedAds(allowed) tells the adapter, when
// it wakes and whenever the player's consent changes, which kind of ad it may ask its network for:
// personalised only while allowed, non-personalised otherwise (also before the player answered).
#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/run_static.h"

namespace framework {

class AdManager : public engine::Component {
 public:
  using AdAction = std::function<void()>;
  /// Real seconds after which a request whose ad never closed is reported, once.
  static constexpr float kLongWaitSeconds = 120.0f;

  /// Scene data: every step of the flow writes a line to the information log; default false.
  bool showFlow = false;

  static AdManager* Instance();

  /// Shows a loaded interstitial; `closeAction` runs once it has closed, or at once without one.
  /// True when an interstitial was shown (so a game that spaces its ads counts only those).
  static bool ShowInterstitialAd(AdAction closeAction);
  /// Shows a loaded rewarded ad; `closeAction` runs once it has closed (or at once without one),
  /// then `finishAction` if the reward was earned. A new request drops a waiting one.
  static void ShowRewardedAd(AdAction finishAction, AdAction closeAction);
  /// Shows the banner as soon as one is loaded (one pending show at a time).
  static void ShowBannerAd();
  /// Hides the banner and stops a pending show.
  static void HideBannerAd();

  /// The single-instance step; an adapter that overrides Awake must call this first.
  void Awake() override;

 protected:
  // The outcome flags, set by the adapter.
  static inline engine::RunStatic<bool> CloseInterstitialAd{false};
  static inline engine::RunStatic<bool> FinishRewardedAd{false};
  static inline engine::RunStatic<bool> CloseRewardedAd{false};

  virtual bool IsInterstitialAdLoaded() = 0;
  virtual void ShowInterstitialAd() = 0;
  virtual bool IsRewardedAdLoaded() = 0;
  virtual void ShowRewardedAd() = 0;
  virtual bool IsBannerAdLoaded() = 0;
  virtual void ShowBannerAdDetail() = 0;
  virtual void HideBannerAdDetail() = 0;
  /// The player's consent (framework::Consent): true allows personalised ads.
  virtual void SetPersonalisedAds(bool allowed) = 0;

 private:
  static void PrintLog(std::string_view message);
  static engine::Sequence CheckInterstitialAdFinishRoutine(AdAction closeAction);
  static engine::Sequence CheckRewardedAdCloseRoutine(AdAction closeAction, AdAction finishAction);
  static engine::Sequence ShowBannerAdRoutine(AdManager& starter);
};

}  // namespace framework
