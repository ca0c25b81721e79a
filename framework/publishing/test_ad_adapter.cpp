/*
 * Plays the part of an ad network: a request becomes a kind of ad in shown_, and its end is
 * reported through the close and reward flags of the base class. An ad ends by the frame count in
 * Update, by its close button or by the back key, and these paths meet in Close unless the ad is
 * set never to report one. The placeholder on screen is optional and separate from that state, so
 * the flow also runs with nothing drawn.
 */
#include "framework/publishing/test_ad_adapter.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/trace.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"

namespace framework {

namespace {
// Null when no ad manager is live, and also when the live one is a different adapter, so the
// static functions do nothing with another adapter in place.
TestAdAdapter* LiveTestAdapter() { return dynamic_cast<TestAdAdapter*>(AdManager::Instance()); }

void TraceScreen(bool shown) { engine::TraceEvent("screen").Str("name", "TestAdScreen").Bool("shown", shown).Emit(); }
}  // namespace

bool TestAdAdapter::Showing() {
  TestAdAdapter* adapter = LiveTestAdapter();
  return adapter && adapter->screen_.Get();
}

engine::Button* TestAdAdapter::CloseButton() {
  TestAdAdapter* adapter = LiveTestAdapter();
  engine::GameObject* screen = adapter ? adapter->screen_.Get() : nullptr;
  return screen ? screen->GetComponentInChildren<engine::Button>() : nullptr;
}

bool TestAdAdapter::TakeBackKey() {
  TestAdAdapter* adapter = LiveTestAdapter();
  if (!adapter || adapter->shown_ == Kind::None) return false;
  if (adapter->closeAfterFrames == kNeverClose) {
    // An ad that never reports its close: its screen goes, its request keeps waiting.
    engine::Log::Info("test ad: back took the ad away; it never reports a close");
    // shown_ goes back to None without a close flag, so a second press of the back key finds no ad
    // and returns false.
    adapter->RemovePlaceholder();
    adapter->shown_ = Kind::None;
  } else {
    adapter->Close();
  }
  return true;
}

// The kind and the frame count are set before the placeholder is looked up. The early returns
// below therefore leave a running ad that Update still closes.
void TestAdAdapter::Show(Kind kind) {
  RemovePlaceholder();
  shown_ = kind;
  shownFrames_ = 0;
  const engine::Template* made = placeholder.Get();
  engine::Runtime* runtime = engine::Runtime::Current();
  if (!made || !runtime) return;
  engine::GameObject* screen = runtime->Instantiate(*made);
  if (!screen) return;
  screen_ = screen;
  ShowKind();
  if (auto* close = screen->GetComponentInChildren<engine::Button>())
    close->onClick.AddListener(*this, [this] {
      if (closeAfterFrames == kNeverClose)
        TakeBackKey();
      else
        Close();
    });
  TraceScreen(true);
}

void TestAdAdapter::Update() {
  if (shown_ == Kind::None || closeAfterFrames == kNeverClose) return;
  // The count is raised before the test, so a setting of 90 closes the ad in the 90th update after
  // it was shown, and 0 closes it in the first.
  if (++shownFrames_ >= closeAfterFrames) Close();
}

void TestAdAdapter::Close() {
  if (shown_ == Kind::Rewarded) {
    // The reward is set no later than the close, as the contract asks.
    if (rewardEarned) FinishRewardedAd = true;
    CloseRewardedAd = true;
  } else if (shown_ == Kind::Interstitial) {
    CloseInterstitialAd = true;
  }
  shown_ = Kind::None;
  RemovePlaceholder();
}

// Can be called with nothing on screen: the hidden event is sent only if a placeholder was there
// to destroy.
void TestAdAdapter::RemovePlaceholder() {
  if (engine::GameObject* screen = screen_.Get()) {
    engine::Destroy(screen);
    TraceScreen(false);
  }
  screen_ = nullptr;
}

void TestAdAdapter::SetPersonalisedAds(bool allowed) {
  personalised_ = allowed;
  ShowKind();
}

// Called for a new placeholder and again when the consent changes, so an ad already on screen
// switches its label too. A label missing from the template is skipped.
void TestAdAdapter::ShowKind() {
  engine::GameObject* screen = screen_.Get();
  if (!screen) return;
  for (const auto& [name, shown] : {std::pair{"Personalised", personalised_}, std::pair{"NotPersonalised", !personalised_}})
    if (engine::Transform* label = screen->GetTransform().Find(name)) label->Owner().SetActive(shown);
}

void TestAdAdapter::ShowBannerAdDetail() { bannerVisible_ = true; }
void TestAdAdapter::HideBannerAdDetail() { bannerVisible_ = false; }

void TestAdAdapter::OnDestroy() { RemovePlaceholder(); }

}  // namespace framework
