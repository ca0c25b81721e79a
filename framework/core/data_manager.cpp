#include "framework/core/data_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/core/time.h"
#include "engine/core/files.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_player.h"
#include "engine/ui/texture_decoder.h"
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
  static engine::RunStatic<DataState> state;
  return *state;
}

// Seconds a player gets to open a cached video before the load goes on without knowing.
constexpr float kVideoCheckSeconds = 10.0f;
// Files in a row that the player cannot open before a video load gives up for this run.
constexpr int kUnplayableVideos = 3;
// The largest picture taken from the web: 4096 a side, which phones' GPUs take, and 2048 x 2048
// pixels, 16 MB as a texture (twice that while it is made), which a low-end phone can spare. A
// header that says more is refused before any pixel memory is taken.
constexpr engine::TextureDecodeDef kWebPictureLimits{.maxSide = DataManager::kWebPictureMaxSide,
                                                     .maxPixels = DataManager::kWebPictureMaxPixels};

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
  bool TooLarge() const {
    engine::WebClient* web = RunServices::Web();
    return web && !id_.IsNull() && web->TooLarge(id_);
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

struct AttemptRules {
  std::string_view what;  ///< "web text", for the log
  int limit = 0;          ///< failed attempts before the load gives up; 0: none
  bool backOff = true;    ///< after a failure pause by RetryBackoff (game time), else one frame
};

// The attempts of one load at one address, which every load shares: wait until the internet is
// reachable (tested once a real second), send, poll; after a failure log it, pause, and try again.
// Polled once a frame by the sequence that holds it. A reply too large to take is never asked for
// again: the same request would only bring it once more.
class Attempts {
 public:
  Attempts(std::string url, AttemptRules rules) : url_(std::move(url)), rules_(rules) {}

  /// One frame's work; true once a reply has come (Body) or the load gave up (GaveUp).
  bool Poll() {
    switch (state_) {
      case State::Pausing:
        if (engine::Time::TimeSinceStart() < resumeAt_) return false;
        state_ = State::Waiting;
        [[fallthrough]];
      case State::Waiting:
        if (engine::Time::UnscaledTime() < nextNetworkTest_) return false;
        if (!DeviceManager::InternetEnabled()) {
          if (!saidWaiting_) engine::Log::Info("{}: waiting for the internet", url_);
          saidWaiting_ = true;
          nextNetworkTest_ = engine::Time::UnscaledTime() + 1.0;
          return false;
        }
        saidWaiting_ = false;
        fetch_.emplace(url_);
        state_ = State::Fetching;
        [[fallthrough]];
      case State::Fetching:
        if (!fetch_->Done()) return false;
        if (fetch_->Ok()) {
          state_ = State::Arrived;
          return true;
        }
        Fail(fetch_->Error(), fetch_->TooLarge());
        return state_ == State::GaveUp;
      case State::Arrived:
      case State::GaveUp:
        return true;
    }
    return true;
  }
  bool GaveUp() const { return state_ == State::GaveUp; }
  /// The reply that came; empty unless it came.
  std::span<const std::uint8_t> Body() const {
    return state_ == State::Arrived ? fetch_->Body() : std::span<const std::uint8_t>{};
  }
  /// What came is no good (no picture, a video that will not play): a failed attempt like any
  /// other. `final`: asking again would bring the same (a picture over the budget): it gives up.
  void Reject(std::string_view why, bool final = false) {
    if (state_ != State::GaveUp) Fail(why, final);
  }

 private:
  enum class State { Waiting, Fetching, Pausing, Arrived, GaveUp };

  void Fail(std::string_view why, bool final) {
    const std::string cause = why.empty() ? std::string("unusable reply") : std::string(why);
    fetch_.reset();
    ++failures_;
    if (final) {
      engine::Log::Warn("{} {}: {}; not asked for again", rules_.what, url_, cause);
      state_ = State::GaveUp;
      return;
    }
    if (rules_.limit > 0) {
      engine::Log::Warn("{} {}: attempt {} of {} failed: {}", rules_.what, url_, failures_, rules_.limit, cause);
      if (failures_ >= rules_.limit) {
        state_ = State::GaveUp;
        return;
      }
    } else if (LogThisFailure(failures_)) {
      engine::Log::Warn("{} {}: attempt {} failed: {}{}", rules_.what, url_, failures_, cause,
                        failures_ >= 3 ? " (retrying; further failures are logged less often)" : "");
    }
    // Without a web client every attempt fails at once; a frame apart they still cannot spin.
    resumeAt_ = engine::Time::TimeSinceStart() + (rules_.backOff ? backoff_.Next() : 0.0f);
    state_ = State::Pausing;
  }

  std::string url_;
  AttemptRules rules_;
  State state_ = State::Waiting;
  std::optional<PendingFetch> fetch_;
  RetryBackoff backoff_;
  int failures_ = 0;
  double resumeAt_ = 0.0;
  double nextNetworkTest_ = -1.0;
  bool saidWaiting_ = false;
};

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

void RemoveFile(const std::filesystem::path& file) {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
}

// The instance's decoder, which every picture load shares; a load without a data manager (a
// sequence started by hand in a scene without one) gets one of its own.
std::shared_ptr<engine::TextureDecoder> DecoderForLoads() {
  if (DataManager* instance = DataManager::Instance()) return instance->PictureDecoder();
  return engine::CreateTextureDecoder();
}

// Whether the video the player was given plays: unplayable once the player failed to open it;
// playable once prepared, or still preparing kVideoCheckSeconds of real time after `since` (the
// decoder runs on the clock, a headless run's frames do not: a slow start is no failure).
enum class VideoVerdict { Pending, Playable, Unplayable };
VideoVerdict JudgeVideo(const engine::VideoPlayer& player, double since) {
  const engine::VideoState state = player.Playback().State();
  if (state == engine::VideoState::Failed) return VideoVerdict::Unplayable;
  if (state != engine::VideoState::Preparing) return VideoVerdict::Playable;
  return engine::Time::UnscaledTime() - since < kVideoCheckSeconds ? VideoVerdict::Pending : VideoVerdict::Playable;
}

}  // namespace

DataManager* DataManager::Instance() { return LiveInstance(DataStatics().instance); }
std::vector<std::string>& DataManager::EnglishNamesMake() { return DataStatics().namesMake; }
std::vector<std::string>& DataManager::EnglishNamesGenerated() { return DataStatics().namesGenerated; }

void DataManager::Awake() {
  if (!ClaimInstance(DataStatics().instance, *this)) return;
  // A run killed while it wrote a cache file left that file's temporary copy behind.
  if (engine::PlatformServices* platform = RunServices::Platform())
    if (const int removed = engine::Files::RemoveStaleTemporaries(platform->application.TemporaryCacheFolder()))
      engine::Log::Info("DataManager: {} unfinished cache file(s) of an earlier run removed", removed);
}

std::shared_ptr<engine::TextureDecoder> DataManager::PictureDecoder() {
  if (!pictureDecoder_) pictureDecoder_ = engine::CreateTextureDecoder();
  return pictureDecoder_;
}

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

std::filesystem::path DataManager::DownloadCacheFile(DownloadKind kind, std::string_view name) {
  engine::PlatformServices* platform = RunServices::Platform();
  if (!platform || name.empty()) return {};
  const std::filesystem::path cache = platform->application.TemporaryCacheFolder();
  const bool video = kind == DownloadKind::Video;
  const std::filesystem::path file = cache / (video ? "videos" : "pictures") / std::string(name);
  // Until downloads had folders of their own they lay beside the framework's files, where a video
  // could overwrite the data file: one of the right kind is adopted, anything else is not touched.
  const std::filesystem::path legacy = cache / std::string(name);
  if (engine::Files::FileExists(file) || !engine::Files::FileExists(legacy)) return file;
  engine::FileResult<std::vector<std::uint8_t>> bytes = engine::Files::ReadBytes(legacy);
  if (!bytes.Ok() || !(video ? HasVideoSignature(bytes.value) : HasImageSignature(bytes.value))) return file;
  FindAndCreateFolder(file);
  std::error_code ec;
  std::filesystem::rename(legacy, file, ec);
  if (ec) engine::Log::Warn("DataManager: the cached {} was not moved: {}", legacy.string(), ec.message());
  return file;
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
  while (!buffer->arrived && !buffer->gaveUp) co_await engine::NextFrame{};
  // An empty reply is delivered but not cached: the next load asks the web again.
  if (buffer->arrived && !buffer->text.empty()) WriteCache(localPath, buffer->text);
}

engine::Sequence DataManager::LoadWebTextRoutine(std::shared_ptr<WebText> buffer, std::string webUrl) {
  Attempts attempts(std::move(webUrl), {.what = "web text"});
  while (!attempts.Poll()) co_await engine::NextFrame{};
  if (attempts.GaveUp()) {
    buffer->gaveUp = true;
    co_return;
  }
  buffer->text.append(AsText(attempts.Body()));
  buffer->arrived = true;
}

engine::Sequence DataManager::LoadWebTextAndParseRoutine(std::string webUrl, ParseFunction parseFunction) {
  Attempts attempts(std::move(webUrl), {.what = "web text", .limit = kParseAttempts, .backOff = false});
  while (!attempts.Poll()) co_await engine::NextFrame{};
  if (!attempts.GaveUp() && parseFunction) parseFunction(AsText(attempts.Body()));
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
  // Decoded off the frame loop: a large picture would otherwise hold up a frame.
  std::shared_ptr<engine::TextureDecoder> decoder = DecoderForLoads();
  auto decode = [&decoder](std::vector<std::uint8_t> bytes, std::string name) {
    return decoder->Submit(std::move(bytes), std::move(name), kWebPictureLimits);
  };
  if (std::optional<std::vector<std::uint8_t>> cached = ReadCache(localPath); cached && CheckPngFile(*cached)) {
    std::shared_ptr<const engine::TextureDecodeJob> job = decode(std::move(*cached), localPath.string());
    while (!job->Done()) {
      decoder->Pump();
      co_await engine::NextFrame{};
    }
    const engine::Result<engine::TexturePtr>& decoded = job->Result();
    if (decoded.HasError() && decoded.GetErrorKind() == engine::FailureKind::TooLarge) {
      // Cached before the budget: gone now, and the same picture is not fetched again this run.
      engine::Log::Warn("web image {}: {}; the cache file is deleted", webUrl, decoded.GetError());
      RemoveFile(localPath);
      result->error = decoded.GetError();
      co_return;
    }
    if (!decoded.HasError()) result->texture = decoded.Get();
    if (result->texture) engine::Log::Info("web image {}: from the cache file {}", webUrl, localPath.string());
  }
  if (!result->texture) {
    Attempts attempts(webUrl, {.what = "web image"});
    for (;;) {
      while (!attempts.Poll()) co_await engine::NextFrame{};
      if (attempts.GaveUp()) {
        result->error = "the picture was not taken";
        co_return;
      }
      if (!CheckPngFile(attempts.Body())) {
        attempts.Reject("not a PNG or JPEG picture");
        continue;
      }
      std::shared_ptr<const engine::TextureDecodeJob> job =
          decode({attempts.Body().begin(), attempts.Body().end()}, localPath.filename().string());
      while (!job->Done()) {
        decoder->Pump();
        co_await engine::NextFrame{};
      }
      // Only bytes that decode are cached: a damaged file would be shown as nothing on every launch.
      const engine::Result<engine::TexturePtr>& decoded = job->Result();
      if (!decoded.HasError()) {
        WriteCache(localPath, attempts.Body());
        engine::Log::Info("web image {}: fetched and cached", webUrl);
        result->texture = decoded.Get();
        break;
      }
      attempts.Reject(decoded.GetError(), decoded.GetErrorKind() == engine::FailureKind::TooLarge);
    }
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
  Attempts attempts(webUrl, {.what = "web video"});
  for (int unplayable = 0;;) {
    std::optional<std::vector<std::uint8_t>> cached = ReadCache(localPath);
    if (!cached || !HasVideoSignature(*cached)) {
      while (!attempts.Poll()) co_await engine::NextFrame{};
      if (attempts.GaveUp()) {
        result->failed = true;
        co_return;
      }
      // An error page or an empty body is no video: never cached, asked for again later.
      if (!HasVideoSignature(attempts.Body())) {
        attempts.Reject("not a video file");
        continue;
      }
      // A video that may not be cached cannot be played either: the player reads files only.
      if (!MayCacheAt(localPath)) {
        result->failed = true;
        co_return;
      }
      WriteCache(localPath, attempts.Body());
    }
    engine::VideoPlayer* player = video.Get();
    if (!player) break;
    player->SetUrl(localPath.string());
    player->Prepare();
    const double since = engine::Time::UnscaledTime();
    VideoVerdict verdict = JudgeVideo(*player, since);
    while (verdict == VideoVerdict::Pending) {
      co_await engine::NextFrame{};
      if (!video.Get()) co_return;
      verdict = JudgeVideo(*video, since);
    }
    if (verdict == VideoVerdict::Playable) break;
    // A file the player cannot open is deleted, so the next try (or launch) fetches it again.
    const std::string why =
        fmt::format("the cached video {} cannot be played ({})", localPath.string(), video->Playback().Error());
    video->SetUrl("");
    RemoveFile(localPath);
    attempts.Reject(why, ++unplayable >= kUnplayableVideos);
    if (attempts.GaveUp()) {
      result->failed = true;
      co_return;
    }
  }
  result->file = localPath;
  result->ready = true;
  if (finishLoadEvent) finishLoadEvent();
}

}  // namespace framework
