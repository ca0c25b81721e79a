/*
 * Collects what the running machine can tell about itself and merges it with device profiles.
 * MachineDeviceFacts leaves a field unset when it finds nothing, and ResolveDeviceFacts takes, for
 * each field, the first source that holds a value, so an unset optional is what lets the next
 * source through. An Emscripten build asks the browser instead of the system.
 */
#include "engine/platform/device_facts.h"

#if !defined(__EMSCRIPTEN__)
#include <sys/utsname.h>
#endif

#include <cstdlib>
#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/platform/browser/browser_facts.h"

namespace engine {
namespace {

#if !defined(__EMSCRIPTEN__)
// Line ends are stripped only at the back, spaces at both ends. A blank string is emptied by the
// first loop, so the second has nothing to scan.
std::string Trim(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ' || s.back() == '\r')) s.pop_back();
  size_t start = 0;
  while (start < s.size() && s[start] == ' ') ++start;
  return s.substr(start);
}
#endif

// When all three are unset, `out` keeps its value, which is how the initial values in DeviceFacts
// survive. A set value wins even if it is empty, zero or false: a chosen country of "" hides the
// machine's "US".
template <typename T>
void Take(T& out, const std::optional<T>& a, const std::optional<T>& b, const std::optional<T>& c) {
  if (a)
    out = *a;
  else if (b)
    out = *b;
  else if (c)
    out = *c;
}

}  // namespace

// "de_DE.UTF-8@euro" is cut to "de_DE", then split into "de" and "DE". A part of the wrong form is
// dropped without an error: "zh_Hant_TW" gives "zh" and no country, because everything after the
// first separator is taken as the region. The outputs are cleared first, so `locale` must not view
// into either of them.
void ParseLocaleName(std::string_view locale, std::string& language, std::string& country) {
  language.clear();
  country.clear();
  const size_t end = locale.find_first_of(".@");
  locale = locale.substr(0, end);
  if (locale.empty() || locale == "C" || locale == "POSIX") return;
  const size_t sep = locale.find_first_of("_-");
  const std::string_view lang = locale.substr(0, sep);
  if (lang.size() == 2) language = std::string(lang);
  if (sep != std::string_view::npos) {
    const std::string_view region = locale.substr(sep + 1);
    if (region.size() == 2 && region[0] >= 'A' && region[0] <= 'Z' && region[1] >= 'A' && region[1] <= 'Z')
      country = std::string(region);
  }
}

DeviceProfile MachineDeviceFacts() {
#if defined(__EMSCRIPTEN__)
  return BrowserDeviceFacts();
#else
  DeviceProfile p;
  utsname un{};
  if (uname(&un) == 0) p.operatingSystem = fmt::format("{} {} {}", un.sysname, un.release, un.machine);
  for (const char* path : {"/sys/devices/virtual/dmi/id/product_name", "/sys/firmware/devicetree/base/model"}) {
    FileResult<std::string> model = Files::ReadText(path);
    if (!model.Ok()) continue;
    // Device tree strings end in a NUL byte, which Trim keeps, so it is removed separately. A name
    // that ends up empty lets the next path be tried.
    std::string name = Trim(model.value);
    while (!name.empty() && name.back() == '\0') name.pop_back();
    if (!name.empty()) {
      p.model = name;
      break;
    }
  }
  // The locale that the C library would pick: LC_ALL, then LC_MESSAGES, then LANG.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    // An empty variable counts as unset. The first non-empty one decides even if it names no
    // language: LC_ALL=C leaves both fields unset although LANG may say en_US.
    if (!value || !*value) continue;
    std::string language, country;
    ParseLocaleName(value, language, country);
    // Storing an empty string would make the field count as set and keep the default profile's
    // value from being used.
    if (!language.empty()) p.language = language;
    if (!country.empty()) p.country = country;
    break;
  }
  return p;
#endif
}

DeviceFacts ResolveDeviceFacts(const DeviceProfile* chosen, const DeviceProfile& machine,
                               const DeviceProfile& defaults) {
  static const DeviceProfile kNone;
  const DeviceProfile& a = chosen ? *chosen : kNone;
  DeviceFacts f;
  Take(f.screenWidth, a.screenWidth, machine.screenWidth, defaults.screenWidth);
  Take(f.screenHeight, a.screenHeight, machine.screenHeight, defaults.screenHeight);
  Take(f.dpi, a.dpi, machine.dpi, defaults.dpi);
  Take(f.orientation, a.orientation, machine.orientation, defaults.orientation);
  Take(f.model, a.model, machine.model, defaults.model);
  Take(f.operatingSystem, a.operatingSystem, machine.operatingSystem, defaults.operatingSystem);
  Take(f.apiLevel, a.apiLevel, machine.apiLevel, defaults.apiLevel);
  Take(f.country, a.country, machine.country, defaults.country);
  Take(f.language, a.language, machine.language, defaults.language);
  Take(f.packageName, a.packageName, machine.packageName, defaults.packageName);
  Take(f.installedPackages, a.installedPackages, machine.installedPackages, defaults.installedPackages);
  // The resolved network is itself optional, so Take does not fit; it may stay unset after all
  // three sources.
  if (a.network)
    f.network = a.network;
  else if (machine.network)
    f.network = machine.network;
  else
    f.network = defaults.network;
  Take(f.wifiEnabled, a.wifiEnabled, machine.wifiEnabled, defaults.wifiEnabled);
  return f;
}

}  // namespace engine
