#pragma once
// A phone described as data (`--device-profile`, JSON), so that desktop runs and tests can play
// any device. Every field is optional: what a profile leaves out comes from elsewhere.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };
enum class Reachability { NotReachable, ViaCarrier, ViaLocalNetwork };

/// "none", "carrier", "local".
std::optional<Reachability> ParseReachability(std::string_view text);
std::string_view ReachabilityName(Reachability value);
/// "portrait", "portraitUpsideDown", "landscapeLeft", "landscapeRight".
std::optional<ScreenOrientation> ParseScreenOrientation(std::string_view text);
std::string_view ScreenOrientationName(ScreenOrientation value);

struct DeviceProfile {
  std::optional<int> screenWidth;    ///< pixels
  std::optional<int> screenHeight;   ///< pixels
  std::optional<float> dpi;          ///< dots per inch
  std::optional<ScreenOrientation> orientation;
  std::optional<std::string> model;            ///< "Maker Model"
  std::optional<std::string> operatingSystem;  ///< "Android OS 11 / API-30 (RP1A.200720.012)"
  std::optional<int> apiLevel;
  std::optional<std::string> country;   ///< two-letter region code of the default locale
  std::optional<std::string> language;  ///< two-letter language code
  std::optional<std::string> packageName;  ///< the game's own package id
  std::optional<std::vector<std::string>> installedPackages;
  std::optional<Reachability> network;
  std::optional<bool> wifiEnabled;
};

struct DeviceProfileResult {
  DeviceProfile profile;
  /// "file: field 'screen.dpi': expected a positive number"; empty on success.
  std::string error;

  bool Ok() const { return error.empty(); }
};

/// `sourceName` names the text in errors (the file path).
DeviceProfileResult ParseDeviceProfile(std::string_view json, std::string_view sourceName);
DeviceProfileResult LoadDeviceProfile(const std::filesystem::path& path);

}  // namespace engine
