#include "framework/publishing/ad_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/run_static.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "framework/core/component_extensions.h"
#include "framework/core/consent.h"
#include "framework/core/single_instance.h"
#include "framework/core/time_extensions.h"

namespace framework {

namespace {

struct AdStatics {
  engine::Ref<AdManager> instance;
  engine::SequenceHandle checkRewardedAdCloseRoutine;
  engine::SequenceHandle bannerRoutine;
};

AdStatics& Ads() {
  static engine::RunStatic<AdStatics> statics;
  return *statics;
}

// `personalised` is the kind the adapter was told it may ask for.
void TraceAd(std::string_view kind, std::string_view phase) {
  engine::TraceEvent("ad").Str("kind", kind).Str("phase", phase).Bool("personalised", Consent::Granted()).Emit();
}

// Lives in a waiting sequence's frame: when the sequence ends without its close (an abandoned
// request, an ad manager deactivated meanwhile), the log says which of the game's actions will
// never run; a wait far longer than any ad says that the adapter never closed.
class PendingRequest {
 public:
  PendingRequest(std::string_view kind, const AdManager::AdAction& close, const AdManager::AdAction* finish)
      : kind_(kind), hasClose_(static_cast<bool>(close)), hasFinish_(finish && *finish),
        since_(engine::Time::RealtimeSinceStartup()) {}
  ~PendingRequest() {
    // A request without actions loses nothing when it is dropped.
    if (done_ || (!hasClose_ && !hasFinish_)) return;
    std::string lost = hasClose_ ? "its close action" : "";
    if (hasFinish_) lost += lost.empty() ? "its finish action" : " and finish action";
    engine::Log::Warn("ad request ({}) dropped before its ad closed: {} will not run", kind_, lost);
  }
  PendingRequest(const PendingRequest&) = delete;
  PendingRequest& operator=(const PendingRequest&) = delete;

  void CheckLongWait() {
    if (warned_ || engine::Time::RealtimeSinceStartup() - since_ < AdManager::kLongWaitSeconds) return;
    warned_ = true;
    engine::Log::Warn("the ad adapter has not closed the {} ad after {} s: the game's actions for it are still waiting",
                      kind_, AdManager::kLongWaitSeconds);
  }
  void Done() { done_ = true; }

 private:
  std::string kind_;
  bool hasClose_;
  bool hasFinish_;
  double since_;
  bool warned_ = false;
  bool done_ = false;
};

}  // namespace

AdManager* AdManager::Instance() { return LiveInstance(Ads().instance); }

void AdManager::Awake() {
  if (!ClaimInstance(Ads().instance, *this)) return;
  SetPersonalisedAds(Consent::Granted());
  Consent::Changed().Add(*this, [this](bool granted) { SetPersonalisedAds(granted); });
}

void AdManager::PrintLog(std::string_view message) {
  AdManager* instance = Instance();
  if (instance && instance->showFlow) engine::Log::Info("{}", message);
}

bool AdManager::ShowInterstitialAd(AdAction closeAction) {
  PrintLog("ShowInterstitialAd A");
  TraceAd("interstitial", "request");
  AdManager* instance = Instance();
  if (instance && instance->IsInterstitialAdLoaded()) {
    PrintLog("ShowInterstitialAd B");
    CloseInterstitialAd = false;
    TraceAd("interstitial", "show");
    instance->ShowInterstitialAd();
    instance->StartSequence(CheckInterstitialAdFinishRoutine(std::move(closeAction)));
    return true;
  }
  TraceAd("interstitial", "fail");
  if (closeAction) closeAction();
  return false;
}

engine::Sequence AdManager::CheckInterstitialAdFinishRoutine(AdAction closeAction) {
  PendingRequest pending("interstitial", closeAction, nullptr);
  while (!CloseInterstitialAd) {
    pending.CheckLongWait();
    co_await engine::NextFrame{};
  }
  pending.Done();
  PrintLog("CheckInterstitialAdFinishRoutine");
  TraceAd("interstitial", "close");
  if (closeAction) closeAction();
}

void AdManager::ShowRewardedAd(AdAction finishAction, AdAction closeAction) {
  PrintLog("ShowRewardedAd A");
  TraceAd("rewarded", "request");
  AdManager* instance = Instance();
  if (instance && instance->IsRewardedAdLoaded()) {
    PrintLog("ShowRewardedAd B");
    CloseRewardedAd = false;
    FinishRewardedAd = false;
    TraceAd("rewarded", "show");
    instance->ShowRewardedAd();
    ComponentExtensions::RestartRoutine(*instance, Ads().checkRewardedAdCloseRoutine,
                                        CheckRewardedAdCloseRoutine(std::move(closeAction), std::move(finishAction)));
    return;
  }
  TraceAd("rewarded", "fail");
  if (closeAction) closeAction();
}

engine::Sequence AdManager::CheckRewardedAdCloseRoutine(AdAction closeAction, AdAction finishAction) {
  PendingRequest pending("rewarded", closeAction, &finishAction);
  while (!CloseRewardedAd) {
    pending.CheckLongWait();
    co_await engine::NextFrame{};
  }
  pending.Done();
  PrintLog("CheckRewardedAdCloseRoutine A");
  TraceAd("rewarded", "close");
  if (closeAction) closeAction();
  if (FinishRewardedAd) {
    PrintLog("CheckRewardedAdCloseRoutine B");
    TraceAd("rewarded", "finish");
    if (finishAction) finishAction();
  }
}

void AdManager::ShowBannerAd() {
  AdManager* instance = Instance();
  if (!instance) return;
  PrintLog("ShowBannerAd");
  TraceAd("banner", "request");
  // One handle: asking twice polls once, and a hide stops a show still waiting for its banner.
  ComponentExtensions::RestartRoutine(*instance, Ads().bannerRoutine, ShowBannerAdRoutine(*instance));
}

engine::Sequence AdManager::ShowBannerAdRoutine(AdManager& starter) {
  // The sequence runs on `starter` and stops with its object, so the reference cannot outlive it.
  while (!starter.IsBannerAdLoaded()) co_await TimeExtensions::WaitForSeconds(1.0f);
  PrintLog("ShowBannerAdRoutine");
  TraceAd("banner", "show");
  if (AdManager* instance = Instance()) instance->ShowBannerAdDetail();
}

void AdManager::HideBannerAd() {
  AdManager* instance = Instance();
  if (!instance) return;
  ComponentExtensions::SafeStopRoutine(*instance, Ads().bannerRoutine);
  TraceAd("banner", "close");
  instance->HideBannerAdDetail();
}

}  // namespace framework
