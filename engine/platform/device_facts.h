#pragma once
// What the game may ask about the device, resolved once at start: a fact stated by a chosen
// device profile wins, then what this machine really has, then the default phone profile.
#include <string>
#include <vector>

#include "engine/platform/device_profile.h"

namespace engine {

struct DeviceFacts {
  int screenWidth = 1080;   ///< pixels
  int screenHeight = 1920;  ///< pixels
  float dpi = 420.0f;       ///< dots per inch; 0 when unknown
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  std::string model;
  std::string operatingSystem;
  int apiLevel = 0;        ///< 0 when the device is no Android device
  std::string country;     ///< two-letter region code; empty when the locale has no region
  std::string language;    ///< two-letter language code
  std::string packageName;
  std::vector<std::string> installedPackages;
  /// Stated network state; none: ask the machine's interfaces.
  std::optional<Reachability> network;
  bool wifiEnabled = true;
};

/// The facts this machine can tell: model, operating system text, locale; the rest stays unset.
DeviceProfile MachineDeviceFacts();

/// Merges, field by field: `chosen` (a `--device-profile`, may be null), then `machine`, then
/// `defaults` (the shipped default profile), then the built-in values above.
DeviceFacts ResolveDeviceFacts(const DeviceProfile* chosen, const DeviceProfile& machine,
                               const DeviceProfile& defaults);

/// "en_US.UTF-8" -> {"en", "US"}; "C" and "POSIX" -> empty strings.
void ParseLocaleName(std::string_view locale, std::string& language, std::string& country);

}  // namespace engine
