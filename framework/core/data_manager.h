#pragma once
// The framework's loader of content: text tables packaged with the game ("Data/<name>"), and
// text, images and videos fetched from the web and cached as files, plus the small helpers their
// users need. Loads are timed sequences that poll their request once a frame, so the game never
// blocks on the network; they retry until they succeed, pausing 1 s doubling to 60 s between
// attempts and waiting for the internet to be reachable before each. Results arrive in shared
// result objects that the caller and the sequence both hold, so neither can outlive the other's data.
// All operations are class-level; the sequences started by the Load* calls run on the instance.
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
class VideoPlayer;
}  // namespace engine

namespace framework {

/// Text of a web or cached load. `text` grows as the load delivers; `arrived` tells that it is
/// complete (an empty reply arrives as empty text).
struct WebText {
  std::string text;
  bool arrived = false;
};

/// A picture of a web or cached load; `texture` is set once it has loaded.
struct WebImage {
  engine::TexturePtr texture;
  bool loaded = false;
};

/// A video of a web or cached load; `ready` once the local file is the player's source.
struct WebVideo {
  std::filesystem::path file;
  bool ready = false;
};

/// Called with the text of a successful load.
using ParseFunction = std::function<void(std::string_view text)>;
using FinishLoadEvent = std::function<void()>;

class DataManager final : public engine::Component {
 public:
  static constexpr std::string_view EnglishNamesMakeFileName = "english_names_make";
  static constexpr std::string_view EnglishNamesGeneratedFileName = "english_names_generated";
  /// Attempts of LoadWebTextAndParseRoutine before it gives up.
  static constexpr int kParseAttempts = 11;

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

  /// Class-wide state as before the first manager (run-end reset).
  static void ResetStatics();

  void Awake() override;
};

}  // namespace framework
