#pragma once
// The framework's loader of content: text tables packaged with the game ("Data/<name>"), and
// text, images and videos fetched from the web and cached as files, plus the small helpers their
// users need. Loads are timed sequences that poll their request once a frame, so the game never
// blocks on the network; they retry until they succeed, pausing 1 s doubling to 60 s between
// attempts and waiting for the internet to be reachable before each. They give up only where
// asking again cannot help: a reply larger than a request may take, a picture over the budget a
// phone can afford (kWebPictureMaxPixels), a video whose files will not play three times in a
// row. Pictures are decoded off the frame loop. Results arrive in shared result objects that the
// caller and the sequence both hold, so neither can outlive the other's data. All operations are
// class-level; the sequences started by the Load* calls run on the instance, which removes, when it
// is made, the temporary files that a run killed mid-write left in the cache folder.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/platform/date_time.h"
#include "engine/ui/texture.h"
#include "framework/core/content_rules.h"

namespace engine {
class RawImage;
class TextureDecoder;
class VideoPlayer;
}  // namespace engine

namespace framework {

/// Text of a web or cached load. `text` grows as the load delivers; `arrived` tells that it is
/// complete (an empty reply arrives as empty text).
struct WebText {
  std::string text;
  bool arrived = false;
  /// The load gave up (a reply larger than a request may take): nothing more will arrive.
  bool gaveUp = false;
};

/// A picture of a web or cached load; `texture` is set once it has loaded.
struct WebImage {
  engine::TexturePtr texture;
  bool loaded = false;
  /// Why the load gave up (a picture over the budget, a reply too large): nothing will load.
  std::string error;
};

/// A video of a web or cached load; `ready` once the local file is the player's source.
struct WebVideo {
  std::filesystem::path file;
  bool ready = false;
  /// The load gave up: files that would not play, one after another, or a reply too large.
  bool failed = false;
};

/// What a downloaded file is: each kind has its own folder in the cache, apart from the
/// framework's own files there (the house-ad data file, analytics.jsonl), whatever it is named.
enum class DownloadKind { Video, Picture };

/// Called with the text of a successful load.
using ParseFunction = std::function<void(std::string_view text)>;
using FinishLoadEvent = std::function<void()>;

class DataManager final : public engine::Component {
 public:
  static constexpr std::string_view EnglishNamesMakeFileName = "english_names_make";
  static constexpr std::string_view EnglishNamesGeneratedFileName = "english_names_generated";
  /// Attempts of LoadWebTextAndParseRoutine before it gives up.
  static constexpr int kParseAttempts = 11;
  /// The most pixels a picture from the web may have (2048 x 2048, 16 MB as a texture); one with
  /// more, or wider or taller than kWebPictureMaxSide, is refused from its header, never cached.
  static constexpr std::int64_t kWebPictureMaxPixels = std::int64_t{2048} * 2048;
  static constexpr int kWebPictureMaxSide = 4096;

  /// Scene data: seconds one web request may take, connection to last byte, before it fails
  /// (and is retried); default 30.
  float requestTimeoutSeconds = 30.0f;

  static DataManager* Instance();
  /// The player-name lists that the preferences count; the data manager never fills them.
  static std::vector<std::string>& EnglishNamesMake();
  static std::vector<std::string>& EnglishNamesGenerated();

  /// The packaged text table "Data/<fileName>"; "" with an error line when it is missing, not
  /// text or empty.
  static std::string GetStringFromLocalText(std::string_view fileName);
  /// The part after the last "/", or the whole address without one.
  static std::string GetFileNameFromUrl(std::string_view url);
  /// Creates the folder that holds the file `localPath` (and its parents) when missing.
  static void FindAndCreateFolder(const std::filesystem::path& localPath);
  /// Where a download named `name` (one plain file name) is cached: "videos/" or "pictures/" in
  /// the temporary cache folder. A file of that kind left under the bare name by an older build is
  /// moved there; any other file of that name (the framework's own) is left alone. Empty without
  /// platform services.
  static std::filesystem::path DownloadCacheFile(DownloadKind kind, std::string_view name);
  /// The version date in the first cell of a table, its two-digit year read within the hundred
  /// years around the local clock's; none ("no date") when it is not one.
  static std::optional<engine::DateTime> GetDateTime(std::string_view text);

  /// Text from the cache file `localPath`, else from `webUrl` (then cached); on the instance.
  static std::shared_ptr<WebText> LoadCachedWebText(const std::filesystem::path& localPath, std::string webUrl);
  static engine::Sequence LoadCachedWebTextRoutine(std::shared_ptr<WebText> buffer, std::filesystem::path localPath,
                                                   std::string webUrl);
  /// Appends the text of `webUrl` to `buffer`; never gives up.
  static engine::Sequence LoadWebTextRoutine(std::shared_ptr<WebText> buffer, std::string webUrl);
  /// Hands the text of `webUrl` to `parseFunction`; gives up silently after kParseAttempts failures.
  static engine::Sequence LoadWebTextAndParseRoutine(std::string webUrl, ParseFunction parseFunction);

  /// A picture from the cache file, else from the web (cached once it decodes); shown on
  /// `rawImage` when given, then `finishLoadEvent` runs.
  static std::shared_ptr<WebImage> LoadCachedWebImage(const std::filesystem::path& localPath, std::string webUrl,
                                                      engine::RawImage* rawImage, FinishLoadEvent finishLoadEvent);
  static engine::Sequence LoadCachedWebImageRoutine(std::shared_ptr<WebImage> result, std::filesystem::path localPath,
                                                    std::string webUrl, engine::Ref<engine::RawImage> rawImage,
                                                    FinishLoadEvent finishLoadEvent);
  /// True for PNG or JPEG bytes; otherwise logs "Texture cannot be loaded".
  static bool CheckPngFile(std::span<const std::uint8_t> data);

  /// A video from the cache file, else from the web (cached when it is a video container); the
  /// player's source is set to the file, then `finishLoadEvent` runs.
  static std::shared_ptr<WebVideo> LoadCachedWebVideo(const std::filesystem::path& localPath, std::string webUrl,
                                                      engine::VideoPlayer* video, FinishLoadEvent finishLoadEvent);
  static engine::Sequence LoadCachedWebVideoRoutine(std::shared_ptr<WebVideo> result, std::filesystem::path localPath,
                                                    std::string webUrl, engine::Ref<engine::VideoPlayer> video,
                                                    FinishLoadEvent finishLoadEvent);

  /// The colour with its brightness halved; alpha 1.
  static engine::Color ConvertColorValueInHalf(engine::Color color) { return ScaleColorValue(color, 0.5f); }
  /// The colour with its brightness scaled by 1 - ratio; alpha 1.
  static engine::Color ReduceColorValueByRatio(engine::Color color, float ratio) {
    return ScaleColorValue(color, 1.0f - ratio);
  }
  /// Case-insensitive lookup of a value of T by name (T has EnumNames); the lowest value when none.
  template <typename T>
  static T GetEnumFromString(std::string_view value) {
    return EnumFromString<T>(value);
  }

  /// The decoder the picture loads share, made with the first.
  std::shared_ptr<engine::TextureDecoder> PictureDecoder();

  void Awake() override;

 private:
  std::shared_ptr<engine::TextureDecoder> pictureDecoder_;
};

}  // namespace framework
