#include "framework/publishing/house_ad_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/files.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_player.h"
#include "framework/core/component_extensions.h"
#include "framework/core/data_manager.h"
#include "framework/core/device_manager.h"
#include "framework/core/preferences_manager.h"
#include "framework/core/run_services.h"
#include "framework/core/single_instance.h"
#include "framework/publishing/publish_manager.h"

namespace framework {
namespace {

std::string ServerAddress(std::string_view file) {
  // "--server http://host:port/" comes with a slash of its own.
  std::string domain = PublishManager::Domain();
  while (!domain.empty() && domain.back() == '/') domain.pop_back();
  return fmt::format("{}/{}/{}", domain, PublishManager::ControllerFolder(), file);
}

std::filesystem::path CacheFolder() {
  const engine::PlatformServices* platform = RunServices::Platform();
  return platform ? platform->application.TemporaryCacheFolder() : std::filesystem::path{};
}

// The load retries by itself; an empty reply also arrives, and a reply too large ends it.
engine::WaitUntil Arrived(const std::shared_ptr<WebText>& buffer) {
  return {[buffer] { return buffer->arrived || buffer->gaveUp; }};
}

}  // namespace

HouseAdManager* HouseAdManager::Instance() { return LiveInstance(instance_); }

void HouseAdManager::Awake() {
  if (!ClaimInstance(instance_, *this)) return;
  NativeBoostDatas->clear();
  NativeNormalDatas->clear();
}

void HouseAdManager::Start() {
  if (Instance() != this) return;
  // What is cached shows from the start, whatever comes later: offline, without a server, and
  // while the server's newer data file is still being fetched (however long that takes).
  if (LoadCache()) LoadedNativeData = true;
  // A build without a content server (the desktop default; `--server` sets one) asks nobody.
  if (PublishManager::Domain().empty()) {
    engine::Log::Info("HouseAdManager: no content server is set; house ads come only from the cache");
    return;
  }
  StartSequence(OnlineLoad());
}

std::filesystem::path HouseAdManager::CacheFile() const {
  // The name is scene data, not the server's: still, never let it leave the cache folder.
  const std::filesystem::path name = std::filesystem::path(nativeDataTextFile).filename();
  return CacheFolder() / (name.empty() ? std::filesystem::path("house_ad_data.txt") : name);
}

bool HouseAdManager::LoadNativeDatas(std::string_view text) {
  HouseAdDataFile file = ParseHouseAdDataFile(text, PublishManager::AndroidStorePrefix, [](const std::string& id) {
    return DeviceManager::IsPackageInstalled(id);
  });
  // A file cut short before its first game is as good as none.
  if (file.boost.empty() && file.normal.empty()) return false;
  // Fresh lists each parse: a cache parse followed by the online one must not list games twice.
  NativeVideoFolderUrl = std::move(file.videoFolderUrl);
  NativeBoostDatas = std::move(file.boost);
  NativeNormalDatas = std::move(file.normal);
  HaveToShowNativeBoost = HasGameToShow(NativeBoostDatas);
  HaveToShowNativeNormal = HasGameToShow(NativeNormalDatas);
  return true;
}

bool HouseAdManager::LoadCache() {
  const std::filesystem::path cache = CacheFile();
  if (!engine::Files::FileExists(cache)) return false;
  engine::FileResult<std::string> text = engine::Files::ReadText(cache);
  if (text.Ok() && LoadNativeDatas(text.value)) return true;
  engine::Log::Warn("HouseAdManager: the cached data file {} is unreadable ({}); it is fetched again", cache.string(),
                    text.Ok() ? "no games in it" : text.message);
  std::error_code ignored;
  std::filesystem::remove(cache, ignored);
  return false;
}

engine::Sequence HouseAdManager::OnlineLoad() {
  while (!RunServices::InternetReachable()) co_await engine::WaitRealSeconds{1.0f};

  auto version = std::make_shared<WebText>();
  StartSequence(DataManager::LoadWebTextRoutine(version, ServerAddress(nativeVersionTextFile)));
  co_await Arrived(version);
  const std::optional<engine::DateTime> date = DataManager::GetDateTime(version->text);
  if (!date) {
    // Without a date nothing can say the cache is stale: keep it, and store nothing.
    engine::Log::Warn("HouseAdManager: the version file {} holds no date; the cached data stays in use",
                      nativeVersionTextFile);
    if (LoadCache()) Finish();
    co_return;
  }
  nativeUpdateDate = *date;

  if (PreferencesManager::LastUpdateHouseAdNative() >= nativeUpdateDate && LoadCache()) {
    Finish();
    co_return;
  }

  auto data = std::make_shared<WebText>();
  StartSequence(DataManager::LoadWebTextRoutine(data, ServerAddress(nativeDataTextFile)));
  co_await Arrived(data);
  if (!LoadNativeDatas(data->text)) {
    engine::Log::Warn("HouseAdManager: the data file {} from the server holds no games; the cached data stays in use",
                      nativeDataTextFile);
    if (LoadCache()) Finish();
    co_return;
  }
  // The stored date moves only once the new file is in the cache, so a failed write is fetched again.
  const std::filesystem::path cache = CacheFile();
  DataManager::FindAndCreateFolder(cache);
  const engine::FileStatus written = engine::Files::WriteText(cache, data->text);
  if (written.Ok())
    PreferencesManager::UpdateLastHouseAdNativeDate(nativeUpdateDate);
  else
    engine::Log::Warn("HouseAdManager: cannot cache the data file: {}", written.message);
  Finish();
}

void HouseAdManager::Finish() {
  LoadedNativeData = true;
  LoadNativeDataEndAction->Invoke();
}

int HouseAdManager::LoadNativeData(engine::VideoPlayer* video, engine::RawImage*, std::string& storeLink,
                                   std::string& gameName, std::string& contents, bool& haveToLoad) {
  HouseAdManager* manager = Instance();
  if (!manager) return 0;
  const std::vector<HouseAdNativeData>& list = ListInUse();
  // An empty list shows nothing and leaves the rotation keys as they are.
  if (list.empty()) return 0;
  const HouseAdRotationState stored{PreferencesManager::NativeIndex(), PreferencesManager::NativeShowNum(),
                                    PreferencesManager::NativeClicked()};
  const HouseAdChoice choice = ChooseHouseAd(list, stored, {manager->defaultShowNum, manager->clickedShowNum});
  if (choice.advanced) {
    PreferencesManager::SetNativeShowNum(0);
    PreferencesManager::SetNativeClicked(false);
    PreferencesManager::SetNativeIndex(choice.index);
    haveToLoad = true;
  } else if (!haveToLoad) {
    return choice.index;
  }
  const HouseAdNativeData& game = list[static_cast<size_t>(choice.index)];
  manager->LoadVideo(video, HouseAdVideo(game, *NativeVideoFolderUrl));
  storeLink = game.androidStoreLink;
  gameName = game.gameName;
  contents = game.contents;
  haveToLoad = false;
  return choice.index;
}

void HouseAdManager::LoadVideo(engine::VideoPlayer* video, const HouseAdVideoSource& source) {
  std::erase_if(videoLoads_, [](const VideoLoad& load) { return !load.player.Get(); });
  auto load = std::find_if(videoLoads_.begin(), videoLoads_.end(),
                           [video](const VideoLoad& l) { return l.player.Get() == video; });
  if (load == videoLoads_.end()) load = videoLoads_.insert(videoLoads_.end(), VideoLoad{.player = video});
  // Every rotation step starts a load: the one before it (which may be retrying for ever) goes.
  load->result = std::make_shared<WebVideo>();
  ComponentExtensions::RestartRoutine(
      *this, load->sequence,
      DataManager::LoadCachedWebVideoRoutine(load->result, DataManager::DownloadCacheFile(DownloadKind::Video,
                                                                                          source.cacheName),
                                             source.address, video, nullptr));
}

const WebVideo* HouseAdManager::VideoLoadOf(const engine::VideoPlayer* video) {
  HouseAdManager* manager = Instance();
  if (!manager || !video) return nullptr;
  for (const VideoLoad& load : manager->videoLoads_)
    if (load.player.Get() == video) return load.result.get();
  return nullptr;
}

}  // namespace framework
