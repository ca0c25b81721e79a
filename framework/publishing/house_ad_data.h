#pragma once
// The promoted games of the house-ad data file and the rotation that picks the one to show.
// Both are plain functions over values so the manager stays a thin shell over web, cache and store.
//
// The data file is tab-separated text, rows split on line feeds (a carriage return before one is
// dropped): row 0 holds the video folder in column 1, row 1 a heading, then the boost entries up to
// the first row whose column 1 is empty (the normal list's heading), then the normal entries up to
// the next such row or the end.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

/// One promoted game.
struct HouseAdNativeData {
  std::string androidPackageName{};
  std::string androidStoreLink{};  ///< opened on a tap
  std::string iosPackageName{};    ///< kept, not used here
  std::string iosStoreLink{};      ///< kept, not used here
  std::string videoFileName{};     ///< relative to the video folder, or a full web address
  std::string gameName{};
  std::string contents{};
  bool installed = false;  ///< as the device said when the list was parsed
};

struct HouseAdDataFile {
  std::string videoFolderUrl;
  std::vector<HouseAdNativeData> boost;
  std::vector<HouseAdNativeData> normal;
  int skippedRows = 0;  ///< entry rows with fewer than eight columns
};

/// A package column without a dot is a short name of the maker's own games.
inline constexpr std::string_view kShortPackagePrefix = "com.vellmark.";

/// Parses the whole text. Missing cells read as ""; an entry row with fewer than eight columns is
/// skipped with a warning naming `source` and the row. `isInstalled` is asked once per entry with
/// its final package id; a store link without "http" becomes `storePrefix` + package id.
HouseAdDataFile ParseHouseAdDataFile(std::string_view text, std::string_view storePrefix,
                                     const std::function<bool(const std::string&)>& isInstalled,
                                     std::string_view source = "house-ad data");

/// True when some entry is not installed (the list is worth showing).
bool HasGameToShow(const std::vector<HouseAdNativeData>& list);

/// The stored rotation keys ("NativeIndex", "NativeShowNum", "NativeClicked").
struct HouseAdRotationState {
  int index = 0;
  int shown = 0;
  bool clicked = false;
};

struct HouseAdRotationLimits {
  int defaultShowNum = 3;  ///< showings of an untapped game before the rotation moves on
  int clickedShowNum = 6;  ///< the same once the game was tapped
};

struct HouseAdChoice {
  int index = 0;
  bool advanced = false;  ///< the stored state moved to `index` with show count and tap flag cleared
};

/// The game to show from `list` (not empty) given the stored state. The current game stays while it
/// is shown fewer times than its limit and is not installed; otherwise the next game not installed
/// takes its place (all installed: the stored index stays). A stored index beyond the list (it may
/// have become shorter) means "advance".
HouseAdChoice ChooseHouseAd(const std::vector<HouseAdNativeData>& list, const HouseAdRotationState& stored,
                            const HouseAdRotationLimits& limits);

/// Where a promoted game's video comes from and the file name it is cached under.
struct HouseAdVideoSource {
  std::string address;
  std::string cacheName;
};

/// A `videoFileName` holding "http" is the full address and its last part names the cache file;
/// otherwise it lies in `videoFolderUrl` and names the cache file itself. A name that is not a plain
/// file name (letters, digits, '.', '_', '-'; not "." or ".."; at most 128 bytes) is replaced by the
/// hex of a hash of the address: a server's text never becomes a path, nor one too long to write.
HouseAdVideoSource HouseAdVideo(const HouseAdNativeData& game, std::string_view videoFolderUrl);

}  // namespace framework
