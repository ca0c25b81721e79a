#pragma once
// What a page can tell about the device it runs on (browser build only): the operating system and
// model from the user agent, the locale from the browser's language, the screen's shape and dpi
// from devicePixelRatio. Under node (the unit tests) the operating system comes from node itself.
#include "engine/platform/device_profile.h"

namespace engine {

/// The facts as a device profile; what the browser does not tell stays unset.
DeviceProfile BrowserDeviceFacts();

/// The operating system text of a user agent, e.g. "Android 14", "iOS 17.4", "Windows 10",
/// "macOS 10.15.7", "Linux x86_64"; empty when the agent names none. The model too, where the
/// agent gives one ("Pixel 7"; iPhones and iPads give only "iPhone"/"iPad"); else empty.
struct UserAgentFacts {
  std::string operatingSystem;
  std::string model;
  bool phone = false;  ///< a phone or tablet browser (Android, iPhone, iPad, "Mobile")
};
UserAgentFacts ParseUserAgent(std::string_view userAgent);

}  // namespace engine
