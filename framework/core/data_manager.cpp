#include "framework/core/data_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/files.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_player.h"
#include "engine/web/web_client.h"
#include "framework/core/device_manager.h"
#include "framework/core/run_services.h"
#include "framework/core/single_instance.h"

namespace framework {

namespace {

struct DataState {
  engine::Ref<DataManager> instance;
  std::vector<std::string> namesMake;
  std::vector<std::string> namesGenerated;
};

DataState& DataStatics() {
  static DataState state;
  return state;
}

// Seconds a player gets to open a cached video before the load goes on without knowing.
constexpr float kVideoCheckSeconds = 10.0f;

// One GET, polled once a frame by the sequence that holds it; the request is released when the
// holder is done with it or is stopped.
class PendingFetch {
 public:
  explicit PendingFetch(const std::string& url) {
    engine::WebClient* web = RunServices::Web();
    if (!web) return;
    const DataManager* manager = DataManager::Instance();
    id_ = web->Send({.url = url, .timeoutSeconds = manager ? manager->requestTimeoutSeconds : 30.0});
  }
  ~PendingFetch() {
    engine::WebClient* web = RunServices::Web();
    if (web && !id_.IsNull()) web->Release(id_);
  }
  PendingFetch(const PendingFetch&) = delete;
  PendingFetch& operator=(const PendingFetch&) = delete;

  bool Done() const {
    engine::WebClient* web = RunServices::Web();
    return !web || id_.IsNull() || web->IsDone(id_);
  }
  bool Ok() const {
    engine::WebClient* web = RunServices::Web();
    return web && !id_.IsNull() && web->State(id_) == engine::WebRequestState::Done;
  }
  std::string Error() const {
    engine::WebClient* web = RunServices::Web();
    if (!web || id_.IsNull()) return "no web client";
    return std::string(web->Error(id_));
  }
  std::span<const std::uint8_t> Body() const {
    engine::WebClient* web = RunServices::Web();
    return web && !id_.IsNull() ? web->Bytes(id_) : std::span<const std::uint8_t>{};
  }

 private:
  engine::WebRequestId id_;
};

// The sequences below run on the instance; each step that needs another one waits for it there.
engine::SequenceHandle StartOnInstance(engine::Sequence sequence, std::string_view call) {
  DataManager* instance = DataManager::Instance();
  if (!instance) {
    engine::Log::Warn("DataManager::{}: no data manager in the scene; nothing is loaded", call);
    return {};
  }
  return instance->StartSequence(std::move(sequence));
}

std::string_view AsText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Whether the internet can be reached, for one load's wait: the first "no" says what waits.
class InternetWait {
 public:
  explicit InternetWait(const std::string& url) : url_(url) {}
  bool Reachable() {
    if (DeviceManager::InternetEnabled()) return true;
    if (!said_) engine::Log::Info("{}: waiting for the internet", url_);
    said_ = true;
    return false;
  }

 private:
  const std::string& url_;
  bool said_ = false;
};

void LogFailure(std::string_view what, const std::string& url, int failures, std::string_view error) {
  if (!LogThisFailure(failures)) return;
  engine::Log::Warn("{} {}: attempt {} failed: {}{}", what, url, failures, error.empty() ? "unusable reply" : error,
                    failures >= 3 ? " (retrying; further failures are logged less often)" : "");
}

// Cache files live in the temporary cache folder only, whatever a downloaded name says.
bool MayCacheAt(const std::filesystem::path& localPath) {
  engine::PlatformServices* platform = RunServices::Platform();
  if (platform && IsInsideFolder(localPath, platform->application.TemporaryCacheFolder())) return true;
  engine::Log::Warn("DataManager: not caching at '{}': outside the cache folder", localPath.string());
  return false;
}

void WriteCache(const std::filesystem::path& localPath, std::string_view text) {
  if (!MayCacheAt(localPath)) return;
  DataManager::FindAndCreateFolder(localPath);
  const engine::FileStatus written = engine::Files::WriteText(localPath, text);
  if (!written.Ok()) engine::Log::Warn("DataManager: cache not written: {}", written.message);
}

void WriteCache(const std::filesystem::path& localPath, std::span<const std::uint8_t> bytes) {
  WriteCache(localPath, AsText(bytes));
}

// A cache file that is missing, unreadable or empty counts as missing.
std::optional<std::vector<std::uint8_t>> ReadCache(const std::filesystem::path& localPath) {
  if (!engine::Files::FileExists(localPath)) return std::nullopt;
  engine::FileResult<std::vector<std::uint8_t>> read = engine::Files::ReadBytes(localPath);
  if (!read.Ok() || read.value.empty()) return std::nullopt;
  return std::move(read.value);
}

}  // namespace

DataManager* DataManager::Instance() { return LiveInstance(DataStatics().instance); }
std::vector<std::string>& DataManager::EnglishNamesMake() { return DataStatics().namesMake; }
std::vector<std::string>& DataManager::EnglishNamesGenerated() { return DataStatics().namesGenerated; }
void DataManager::ResetStatics() { DataStatics() = {}; }

void DataManager::Awake() { ClaimInstance(DataStatics().instance, *this); }

std::string DataManager::GetStringFromLocalText(std::string_view fileName) {
  engine::PlatformServices* platform = RunServices::Platform();
  if (!platform) {
    engine::Log::Error("{} : 파일 없음.", fileName);
    return {};
  }
  const engine::TextResource resource = platform->assets.LoadText("Data/" + std::string(fileName));
  if (resource.status != engine::TextResourceStatus::Ok) {
    engine::Log::Error("{} : 파일 없음.", fileName);
    return {};
  }
  if (resource.text.empty()) {
    engine::Log::Error("{} : 내용 없음.", fileName);
    return {};
  }
  return resource.text;
}

std::string DataManager::GetFileNameFromUrl(std::string_view url) {
  const size_t slash = url.rfind('/');
  return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

void DataManager::FindAndCreateFolder(const std::filesystem::path& localPath) {
  const std::filesystem::path folder = localPath.parent_path();
  if (folder.empty() || engine::Files::FolderExists(folder)) return;
  const engine::FileStatus made = engine::Files::CreateFolders(folder);
  if (!made.Ok()) engine::Log::Warn("DataManager: {}", made.message);
}

std::optional<engine::DateTime> DataManager::GetDateTime(std::string_view text) {
  // A two-digit year names the closest such year: "31" is 2031 once the clock reads 2029.
  return ReadVersionDate(text, RunServices::LocalNow().year);
}

bool DataManager::CheckPngFile(std::span<const std::uint8_t> data) {
  if (HasImageSignature(data)) return true;
  engine::Log::Info("Texture cannot be loaded");
  return false;
}

// [text]

std::shared_ptr<WebText> DataManager::LoadCachedWebText(const std::filesystem::path& localPath, std::string webUrl) {
  auto buffer = std::make_shared<WebText>();
  if (!StartOnInstance(LoadCachedWebTextRoutine(buffer, localPath, std::move(webUrl)), "LoadCachedWebText"))
    buffer->arrived = true;
  return buffer;
}

engine::Sequence DataManager::LoadCachedWebTextRoutine(std::shared_ptr<WebText> buffer, std::filesystem::path localPath,
                                                       std::string webUrl) {
  buffer->text.clear();
  buffer->arrived = false;
  if (std::optional<std::vector<std::uint8_t>> cached = ReadCache(localPath)) {
    buffer->text.assign(AsText(*cached));
    buffer->arrived = true;
    co_return;
  }
  if (!StartOnInstance(LoadWebTextRoutine(buffer, webUrl), "LoadCachedWebTextRoutine")) {
    buffer->arrived = true;
    co_return;
  }
  while (!buffer->arrived) co_await engine::NextFrame{};
  // An empty reply is delivered but not cached: the next load asks the web again.
  if (!buffer->text.empty()) WriteCache(localPath, buffer->text);
}

engine::Sequence DataManager::LoadWebTextRoutine(std::shared_ptr<WebText> buffer, std::string webUrl) {
  RetryBackoff backoff;
  for (int failures = 0;;) {
    for (InternetWait internet(webUrl); !internet.Reachable();) co_await engine::WaitRealSeconds{1.0f};
    const PendingFetch fetch(webUrl);
    while (!fetch.Done()) co_await engine::NextFrame{};
    if (fetch.Ok()) {
      buffer->text.append(AsText(fetch.Body()));
      buffer->arrived = true;
      co_return;
    }
    LogFailure("web text", webUrl, ++failures, fetch.Error());
    co_await engine::WaitSeconds{backoff.Next()};
  }
}

engine::Sequence DataManager::LoadWebTextAndParseRoutine(std::string webUrl, ParseFunction parseFunction) {
  for (InternetWait internet(webUrl); !internet.Reachable();) co_await engine::WaitRealSeconds{1.0f};
  for (int failures = 0; failures < kParseAttempts;) {
    const PendingFetch fetch(webUrl);
    while (!fetch.Done()) co_await engine::NextFrame{};
    if (fetch.Ok()) {
      if (parseFunction) parseFunction(AsText(fetch.Body()));
      co_return;
    }
    ++failures;
    engine::Log::Warn("web text {}: attempt {} of {} failed: {}", webUrl, failures, kParseAttempts, fetch.Error());
    // Without a web client every attempt fails at once; a frame apart they still cannot spin.
    co_await engine::NextFrame{};
  }
}

// [images]

std::shared_ptr<WebImage> DataManager::LoadCachedWebImage(const std::filesystem::path& localPath, std::string webUrl,
                                                          engine::RawImage* rawImage, FinishLoadEvent finishLoadEvent) {
  auto result = std::make_shared<WebImage>();
  StartOnInstance(LoadCachedWebImageRoutine(result, localPath, std::move(webUrl), rawImage, std::move(finishLoadEvent)),
                  "LoadCachedWebImage");
  return result;
}

engine::Sequence DataManager::LoadCachedWebImageRoutine(std::shared_ptr<WebImage> result, std::filesystem::path localPath,
                                                        std::string webUrl, engine::Ref<engine::RawImage> rawImage,
                                                        FinishLoadEvent finishLoadEvent) {
  if (std::optional<std::vector<std::uint8_t>> cached = ReadCache(localPath); cached && CheckPngFile(*cached))
    result->texture = engine::Texture::Decode(*cached, localPath.string()).texture;
  if (result->texture) engine::Log::Info("web image {}: from the cache file {}", webUrl, localPath.string());
  RetryBackoff backoff;
  for (int failures = 0; !result->texture;) {
    for (InternetWait internet(webUrl); !internet.Reachable();) co_await engine::WaitRealSeconds{1.0f};
    const PendingFetch fetch(webUrl);
    while (!fetch.Done()) co_await engine::NextFrame{};
    std::string error = fetch.Error();
    // Only bytes that decode are cached: a damaged file would be shown as nothing on every launch.
    if (fetch.Ok() && CheckPngFile(fetch.Body())) {
      const std::vector<std::uint8_t> bytes(fetch.Body().begin(), fetch.Body().end());
      engine::TextureResult decoded = engine::Texture::Decode(bytes, webUrl);
      if (decoded.texture) {
        WriteCache(localPath, bytes);
        engine::Log::Info("web image {}: fetched and cached", webUrl);
        result->texture = std::move(decoded.texture);
        break;
      }
      error = decoded.error;
    }
    LogFailure("web image", webUrl, ++failures, error);
    co_await engine::WaitSeconds{backoff.Next()};
  }
  result->loaded = true;
  if (engine::RawImage* image = rawImage.Get()) image->SetTexture(result->texture);
  if (finishLoadEvent) finishLoadEvent();
}

// [videos]

std::shared_ptr<WebVideo> DataManager::LoadCachedWebVideo(const std::filesystem::path& localPath, std::string webUrl,
                                                          engine::VideoPlayer* video, FinishLoadEvent finishLoadEvent) {
  auto result = std::make_shared<WebVideo>();
  StartOnInstance(LoadCachedWebVideoRoutine(result, localPath, std::move(webUrl), video, std::move(finishLoadEvent)),
                  "LoadCachedWebVideo");
  return result;
}

engine::Sequence DataManager::LoadCachedWebVideoRoutine(std::shared_ptr<WebVideo> result, std::filesystem::path localPath,
                                                        std::string webUrl, engine::Ref<engine::VideoPlayer> video,
                                                        FinishLoadEvent finishLoadEvent) {
  RetryBackoff backoff;
  int failures = 0;
  for (;;) {
    std::optional<std::vector<std::uint8_t>> cached = ReadCache(localPath);
    if (!cached || !HasVideoSignature(*cached)) {
      for (InternetWait internet(webUrl); !internet.Reachable();) co_await engine::WaitRealSeconds{1.0f};
      const PendingFetch fetch(webUrl);
      while (!fetch.Done()) co_await engine::NextFrame{};
      // An error page or an empty body is no video: never cached, asked for again later.
      if (!fetch.Ok() || !HasVideoSignature(fetch.Body())) {
        LogFailure("web video", webUrl, ++failures, fetch.Ok() ? "not a video file" : fetch.Error());
        co_await engine::WaitSeconds{backoff.Next()};
        continue;
      }
      // A video that may not be cached cannot be played either: the player reads files only.
      if (!MayCacheAt(localPath)) co_return;
      WriteCache(localPath, fetch.Body());
    }
    engine::VideoPlayer* player = video.Get();
    if (!player) break;
    player->SetUrl(localPath.string());
    player->Prepare();
    // A file the player cannot open is deleted, so it is fetched again rather than failing forever.
    const double deadline = engine::Time::UnscaledTime() + kVideoCheckSeconds;
    while (video.Get() && video->Playback().State() == engine::VideoState::Preparing &&
           engine::Time::UnscaledTime() < deadline)
      co_await engine::NextFrame{};
    if (!video.Get() || video->Playback().State() != engine::VideoState::Failed) break;
    engine::Log::Warn("DataManager: cached video '{}' cannot be played ({}); fetching it again", localPath.string(),
                      video->Playback().Error());
    std::error_code ignored;
    std::filesystem::remove(localPath, ignored);
    LogFailure("web video", webUrl, ++failures, "unplayable file");
    co_await engine::WaitSeconds{backoff.Next()};
  }
  result->file = localPath;
  result->ready = true;
  if (finishLoadEvent) finishLoadEvent();
}

}  // namespace framework
