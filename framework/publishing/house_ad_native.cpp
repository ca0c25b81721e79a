/*
 * Shows one promoted game at a time and sends taps to its store page. The manager's load-end
 * action runs Init, which settles on the hidden, loading or ad state; the ad state goes on to
 * ShowAd, where the manager picks a game and hands out its link and name, and then PlayVideo
 * starts. That coroutine polls the player until it is prepared or its load has failed. The
 * rotation's index, showing count and tapped flag live in the preferences.
 */
#include "framework/publishing/house_ad_native.h"

#include <cctype>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/platform/url_opener.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "framework/core/component_extensions.h"
#include "framework/core/data_manager.h"
#include "framework/core/preferences_manager.h"
#include "framework/core/run_services.h"
#include "framework/publishing/house_ad_manager.h"

namespace framework {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// http(s) only: a server's "mailto:" or "file:" link is not a store page.
bool IsWebAddress(std::string_view url) {
  auto startsWith = [&](std::string_view scheme) {
    if (url.size() < scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
  };
  return (startsWith("http://") || startsWith("https://")) && engine::IsOpenableUrl(url);
}

bool ActiveInScene(const engine::Ref<engine::GameObject>& object) {
  const engine::GameObject* o = object.Get();
  return o && o->ActiveInHierarchy();
}

}  // namespace

void HouseAdNative::Awake() {
  // PlayVideo takes the player out of its holder and back, so its placement is recorded before any
  // showing. Only the x scale is kept; it is put back on all three axes.
  if (engine::VideoPlayer* v = video.Get()) {
    const engine::Transform& t = v->GetTransform();
    if (const engine::RectTransformData* rect = t.RectData()) initVideoPos = rect->anchoredPosition;
    initVideoScale = t.LocalScale().x;
  }
  if (engine::Button* b = button.Get()) b->onClick.AddListener(*this, [this] { OnClickButton(); });
  HouseAdManager::LoadNativeDataEndAction->Add(*this, [this] { Init(); });
}

void HouseAdNative::Init() {
  // ShowAd does nothing unless this object is active in the hierarchy, and an earlier run with
  // nothing to promote leaves it off, so it is switched on first.
  Owner().SetActive(true);
  SetActive(ad, false);
  SetActive(noAd, false);
  SetActive(loadingImage, false);
  SetActive(commingSoonText, false);
  if (!HouseAdManager::HaveToShowNativeBoost && !HouseAdManager::HaveToShowNativeNormal) {
    Owner().SetActive(false);  // nothing to promote
    return;
  }
  if (!HouseAdManager::LoadedNativeData) {
    SetActive(loadingImage, true);
    return;
  }
  SetActive(ad, true);
  ShowAd();
}

void HouseAdNative::ShowAd() {
  if (!Owner().ActiveInHierarchy()) return;
  // An empty list in use shows nothing and leaves the rotation's keys alone.
  if (HouseAdManager::ListInUse().empty()) return;
  // When the rotation has moved on, say from the held index 0 to a stored 1, the player's current
  // video belongs to another game, so a load is forced.
  if (contentsIndex != -1 && contentsIndex != PreferencesManager::NativeIndex()) haveToLoad = true;
  std::string name, contents;
  contentsIndex = HouseAdManager::LoadNativeData(video.Get(), image.Get(), storeLink, name, contents, haveToLoad);
  if (!name.empty())
    if (engine::Text* label = gameName.Get()) label->SetText(name);
  if (engine::VideoPlayer* v = video.Get()) v->Owner().SetActive(true);
  ComponentExtensions::RestartRoutine(*this, playVideoRoutine, PlayVideo());
  PreferencesManager::SetNativeShowNum(PreferencesManager::NativeShowNum() + 1);
}

engine::Sequence HouseAdNative::PlayVideo() {
  SetActive(loadingImage, true);
  engine::VideoPlayer* v = video.Get();
  if (!v) co_return;
  // Off the view while it loads, where it keeps its place on the screen.
  v->GetTransform().SetParent(nullptr, true);
  for (;;) {
    // Looked up again on each pass because the player may be destroyed during the wait.
    v = video.Get();
    if (!v) co_return;
    // The source is empty while the download runs (it retries by itself).
    if (!v->Url().empty()) v->Play();
    if (v->IsPrepared()) break;
    // The load judges whether a file plays (and deletes one that does not); it gives up only
    // after several.
    if (const WebVideo* load = HouseAdManager::VideoLoadOf(v); load && load->failed) {
      engine::Log::Warn("HouseAdNative: the promoted game's video will not play; no ad is shown");
      ShowNoAd();
      co_return;
    }
    co_await engine::WaitRealSeconds{0.2f};
  }
  SetActive(loadingImage, false);
  engine::Transform& t = v->GetTransform();
  if (engine::GameObject* holder = ad.Get()) t.SetParent(&holder->GetTransform(), false);
  // Detaching kept the world placement, which can change the local values, so the recorded ones
  // are restored once the holder is the parent again.
  t.SetAnchoredPosition(initVideoPos);
  t.SetLocalScale({initVideoScale, initVideoScale, initVideoScale});
  v->SetPlaybackSpeed(1.0f);
}

void HouseAdNative::ShowNoAd() {
  SetActive(loadingImage, false);
  SetActive(ad, false);
  SetActive(noAd, true);
  // PlayVideo may have left the player detached; back under the inactive holder it is hidden too.
  if (engine::VideoPlayer* v = video.Get()) {
    v->Stop();
    if (engine::GameObject* holder = ad.Get()) v->GetTransform().SetParent(&holder->GetTransform(), false);
  }
}

void HouseAdNative::OnClickButton() {
  if (ActiveInScene(noAd)) return;
  // Set before the link is checked, so a tap counts even when the link cannot be opened.
  PreferencesManager::SetNativeClicked(true);
  if (!IsWebAddress(storeLink)) {
    engine::Log::Warn("HouseAdNative: the store link '{}' is not a web address; not opened", storeLink);
    return;
  }
  RunServices::OpenUrl(storeLink);
}

}  // namespace framework
