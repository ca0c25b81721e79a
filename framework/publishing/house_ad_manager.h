#pragma once
// House ads: the maker's other games, promoted inside this one. The manager fetches a version file
// and a tab-separated data file from the content server, keeps the data file in the temporary
// cache folder, parses it into a boost list (shown first while it holds a game not installed) and
// a normal list, and picks the game a view shows through a rotation kept in the preferences. The
// cached file is parsed when the manager starts, online or not, so cached games show until (and
// unless) a newer file arrives.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/run_static.h"
#include "engine/core/sequence.h"
#include "engine/platform/date_time.h"
#include "framework/publishing/house_ad_data.h"

namespace engine {
class RawImage;
class VideoPlayer;
}  // namespace engine

namespace framework {

struct WebVideo;

class HouseAdManager final : public engine::Component {
 public:
  // [scene data]
  std::string nativeVersionTextFile;  ///< the version file's name on the server; default ""
  std::string nativeDataTextFile;     ///< the data file's name on the server and in the cache; default ""
  int defaultShowNum = 3;             ///< showings of a game before the rotation moves on; default 3
  int clickedShowNum = 6;             ///< the same once the game was tapped; default 6

  // [class-wide state]
  static inline engine::RunStatic<std::string> NativeVideoFolderUrl;
  static inline engine::RunStatic<bool> HaveToShowNativeBoost{false};
  static inline engine::RunStatic<bool> HaveToShowNativeNormal{false};
  static inline engine::RunStatic<std::vector<HouseAdNativeData>> NativeBoostDatas;
  static inline engine::RunStatic<std::vector<HouseAdNativeData>> NativeNormalDatas;
  /// A data file has been parsed; stays true.
  static inline engine::RunStatic<bool> LoadedNativeData{false};
  /// The version date the server gave last.
  static inline engine::RunStatic<engine::DateTime> nativeUpdateDate;
  /// Runs when the online load has finished; views subscribe.
  static inline engine::RunStatic<engine::Action<>> LoadNativeDataEndAction;

  static HouseAdManager* Instance();
  /// The boost list while it holds a game not installed, else the normal list.
  static const std::vector<HouseAdNativeData>& ListInUse() {
    return HaveToShowNativeBoost ? NativeBoostDatas : NativeNormalDatas;
  }

  /// Picks the game to show, starts loading its video into `video` when `haveToLoad` (in place of a
  /// load that player still had: one at a time), hands out its store link, name and contents and
  /// returns its index. With nothing to show it returns 0 and hands out nothing. `image` is not used.
  static int LoadNativeData(engine::VideoPlayer* video, engine::RawImage* image, std::string& storeLink,
                            std::string& gameName, std::string& contents, bool& haveToLoad);
  /// The last video load started for `video`, or none.
  static const WebVideo* VideoLoadOf(const engine::VideoPlayer* video);

  /// The cache file of the data file.
  std::filesystem::path CacheFile() const;

  void Awake() override;
  void Start() override;

 private:
  struct VideoLoad {
    engine::Ref<engine::VideoPlayer> player{};
    engine::SequenceHandle sequence{};
    std::shared_ptr<WebVideo> result{};
  };
  /// Starts loading `source` into `video`, stopping the load that player had.
  void LoadVideo(engine::VideoPlayer* video, const HouseAdVideoSource& source);

  static inline engine::RunStatic<engine::Ref<HouseAdManager>> instance_;
  std::vector<VideoLoad> videoLoads_;
  engine::Sequence OnlineLoad();
  /// Parses `text` into fresh lists; false (lists untouched) when it holds no game.
  static bool LoadNativeDatas(std::string_view text);
  /// Parses the cache file; an unreadable or empty one is deleted so it is fetched again.
  bool LoadCache();
  void Finish();
};

}  // namespace framework
