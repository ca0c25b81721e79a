#include "engine/platform/device_profile.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <cstdint>

#include "engine/platform/files.h"

namespace engine {
namespace {

using Json = nlohmann::json;

struct Field {
  std::string_view name;
  std::string_view expected;
};

/// Reads one profile; the first problem found wins and names its dotted field path.
class ProfileReader {
 public:
  explicit ProfileReader(std::string_view source) : source_(source) {}

  bool Failed() const { return !error_.empty(); }
  std::string TakeError() { return std::move(error_); }

  void Fail(std::string_view path, std::string_view what) {
    if (error_.empty()) error_ = fmt::format("{}: field '{}': {}", source_, path, what);
  }

  /// Complains about any key of `object` outside `known` (a typo must not pass silently).
  void CheckKeys(const Json& object, std::string_view prefix, std::initializer_list<std::string_view> known) {
    for (auto it = object.begin(); it != object.end(); ++it) {
      bool found = false;
      for (std::string_view k : known) found = found || k == it.key();
      if (!found) Fail(fmt::format("{}{}", prefix, it.key()), "unknown field");
    }
  }

  template <typename T, typename Check>
  void Read(const Json& object, std::string_view key, std::string_view path, std::optional<T>& out,
            std::string_view expected, Check&& valid) {
    auto it = object.find(key);
    if (it == object.end()) return;
    T value{};
    if (!Convert(*it, value) || !valid(value)) {
      Fail(path, fmt::format("expected {}, got {}", expected, it->dump()));
      return;
    }
    out = std::move(value);
  }

 private:
  static bool Convert(const Json& j, int& out) {
    if (!j.is_number_integer()) return false;
    const auto v = j.get<long long>();
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
  }
  static bool Convert(const Json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
  }
  static bool Convert(const Json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
  }
  static bool Convert(const Json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
  }
  static bool Convert(const Json& j, std::vector<std::string>& out) {
    if (!j.is_array()) return false;
    for (const Json& e : j) {
      if (!e.is_string()) return false;
      out.push_back(e.get<std::string>());
    }
    return true;
  }
  static bool Convert(const Json& j, Reachability& out) {
    if (!j.is_string()) return false;
    auto v = ParseReachability(j.get<std::string>());
    if (v) out = *v;
    return v.has_value();
  }
  static bool Convert(const Json& j, ScreenOrientation& out) {
    if (!j.is_string()) return false;
    auto v = ParseScreenOrientation(j.get<std::string>());
    if (v) out = *v;
    return v.has_value();
  }

  std::string_view source_;
  std::string error_;
};

bool IsRegionCode(const std::string& s) {
  return s.size() == 2 && s[0] >= 'A' && s[0] <= 'Z' && s[1] >= 'A' && s[1] <= 'Z';
}
bool IsLanguageCode(const std::string& s) {
  return s.size() == 2 && s[0] >= 'a' && s[0] <= 'z' && s[1] >= 'a' && s[1] <= 'z';
}

constexpr auto kAny = [](const auto&) { return true; };
constexpr auto kPositive = [](const auto& v) { return v > 0; };
constexpr auto kNonEmpty = [](const std::string& v) { return !v.empty(); };

}  // namespace

std::optional<Reachability> ParseReachability(std::string_view text) {
  if (text == "none") return Reachability::NotReachable;
  if (text == "carrier") return Reachability::ViaCarrier;
  if (text == "local") return Reachability::ViaLocalNetwork;
  return std::nullopt;
}

std::string_view ReachabilityName(Reachability value) {
  switch (value) {
    case Reachability::NotReachable: return "none";
    case Reachability::ViaCarrier: return "carrier";
    case Reachability::ViaLocalNetwork: return "local";
  }
  return "none";
}

std::optional<ScreenOrientation> ParseScreenOrientation(std::string_view text) {
  if (text == "portrait") return ScreenOrientation::Portrait;
  if (text == "portraitUpsideDown") return ScreenOrientation::PortraitUpsideDown;
  if (text == "landscapeLeft") return ScreenOrientation::LandscapeLeft;
  if (text == "landscapeRight") return ScreenOrientation::LandscapeRight;
  return std::nullopt;
}

std::string_view ScreenOrientationName(ScreenOrientation value) {
  switch (value) {
    case ScreenOrientation::Portrait: return "portrait";
    case ScreenOrientation::PortraitUpsideDown: return "portraitUpsideDown";
    case ScreenOrientation::LandscapeLeft: return "landscapeLeft";
    case ScreenOrientation::LandscapeRight: return "landscapeRight";
  }
  return "portrait";
}

DeviceProfileResult ParseDeviceProfile(std::string_view json, std::string_view sourceName) {
  DeviceProfileResult result;
  Json root = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) {
    // Parse again with exceptions only to learn where the syntax broke; they stay inside this call.
    std::string where = "not valid JSON";
    try {
      const Json again = Json::parse(json);
      where = fmt::format("not valid JSON ({} values)", again.size());
    } catch (const Json::parse_error& e) {
      where = fmt::format("not valid JSON at byte {}", e.byte);
    }
    result.error = fmt::format("{}: {}", sourceName, where);
    return result;
  }
  if (!root.is_object()) {
    result.error = fmt::format("{}: expected a JSON object at the top", sourceName);
    return result;
  }
  ProfileReader r(sourceName);
  DeviceProfile& p = result.profile;
  r.CheckKeys(root, "", {"model", "os", "apiLevel", "screen", "locale", "packageName", "installedPackages",
                         "network", "wifiEnabled"});
  r.Read(root, "model", "model", p.model, "a non-empty string", kNonEmpty);
  r.Read(root, "os", "os", p.operatingSystem, "a non-empty string", kNonEmpty);
  r.Read(root, "apiLevel", "apiLevel", p.apiLevel, "a positive integer", kPositive);
  r.Read(root, "packageName", "packageName", p.packageName, "a non-empty string", kNonEmpty);
  r.Read(root, "installedPackages", "installedPackages", p.installedPackages, "an array of strings", kAny);
  r.Read(root, "network", "network", p.network, "\"none\", \"carrier\" or \"local\"", kAny);
  r.Read(root, "wifiEnabled", "wifiEnabled", p.wifiEnabled, "true or false", kAny);
  if (auto screen = root.find("screen"); screen != root.end()) {
    if (!screen->is_object()) {
      r.Fail("screen", "expected an object with width, height, dpi, orientation");
    } else {
      r.CheckKeys(*screen, "screen.", {"width", "height", "dpi", "orientation"});
      r.Read(*screen, "width", "screen.width", p.screenWidth, "a positive integer (pixels)", kPositive);
      r.Read(*screen, "height", "screen.height", p.screenHeight, "a positive integer (pixels)", kPositive);
      r.Read(*screen, "dpi", "screen.dpi", p.dpi, "a positive number", kPositive);
      r.Read(*screen, "orientation", "screen.orientation", p.orientation,
             "\"portrait\", \"portraitUpsideDown\", \"landscapeLeft\" or \"landscapeRight\"", kAny);
    }
  }
  if (auto locale = root.find("locale"); locale != root.end()) {
    if (!locale->is_object()) {
      r.Fail("locale", "expected an object with country and language");
    } else {
      r.CheckKeys(*locale, "locale.", {"country", "language"});
      r.Read(*locale, "country", "locale.country", p.country, "a two-letter upper-case region code", IsRegionCode);
      r.Read(*locale, "language", "locale.language", p.language, "a two-letter lower-case language code",
             IsLanguageCode);
    }
  }
  if (r.Failed()) result = DeviceProfileResult{{}, r.TakeError()};
  return result;
}

DeviceProfileResult LoadDeviceProfile(const std::filesystem::path& path) {
  FileResult<std::string> text = Files::ReadText(path);
  if (!text.Ok()) return {{}, text.message};
  return ParseDeviceProfile(text.value, path.string());
}

}  // namespace engine
