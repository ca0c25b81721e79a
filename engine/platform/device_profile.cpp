/*
 * Turns JSON text into a DeviceProfile and maps the two enums to and from their names.
 * LoadDeviceProfile reads a file and passes its text to ParseDeviceProfile, which requires an
 * object at the top and sends the fields through one ProfileReader. The reader carries on after a
 * problem but keeps only the first message, and this is checked once at the end. The caller
 * therefore gets either the profile or an empty one with an error.
 */
#include "engine/platform/device_profile.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/data_document.h"
#include "engine/core/data_reader.h"
#include "engine/core/files.h"
#include "engine/core/quoted.h"
#include "engine/core/screen.h"

namespace engine {
namespace {

/// Reads one profile; the first problem found wins and names its dotted field path.
class ProfileReader {
 public:
  explicit ProfileReader(std::string_view source) : source_(source) {}

  bool Failed() const { return !error_.empty(); }
  // Moves the message out, so Failed() has to be asked before this call, not after it.
  std::string TakeError() { return std::move(error_); }

  // Because later messages are dropped, the order of the checks in ParseDeviceProfile decides
  // which problem is reported. The path can contain a key copied from the input, hence the
  // escaping; `what` goes in as given.
  void Fail(std::string_view path, std::string_view what) {
    if (error_.empty()) error_ = fmt::format("{}: field '{}': {}", Escaped(source_), Escaped(path), what);
  }

  /// Complains about any key of `object` outside `known` (a typo must not pass silently).
  void CheckKeys(const DataValue& object, std::string_view prefix, std::initializer_list<std::string_view> known) {
    object.ForEachMember([&](std::string_view key, DataValue) {
      bool found = false;
      for (std::string_view k : known) found = found || k == key;
      // The prefix brings its own dot: "screen." and "widht" are reported as "screen.widht".
      if (!found) Fail(fmt::format("{}{}", prefix, key), "unknown field");
    });
  }

  // A missing key is no error and leaves `out` unset, so another source can supply the fact. `key`
  // is looked up in `object`, while `path` serves only the message. `valid` runs after a
  // successful conversion, so it can rely on the type.
  template <typename T, typename Check>
  void Read(const DataValue& object, std::string_view key, std::string_view path, std::optional<T>& out,
            std::string_view expected, Check&& valid) {
    const DataValue v = object.Find(key);
    if (v.IsMissing()) return;
    // Converted apart from `out`, since an array can fail halfway, with its first strings already
    // added.
    T value{};
    if (!Convert(v, value) || !valid(value)) {
      Fail(path, fmt::format("expected {}, got {}", expected, DescribeValue(v)));
      return;
    }
    out = std::move(value);
  }

 private:
  // The type inside the optional passed to Read picks the overload. Each returns false on a wrong
  // kind of value and leaves the message to Read.
  static bool Convert(const DataValue& v, int& out) {
    // The range is tested before the cast because narrowing would wrap: 4294967297 would turn into
    // 1 and pass as a positive number.
    if (!v.IsInteger() || v.AsInteger() < INT32_MIN || v.AsInteger() > INT32_MAX) return false;
    out = static_cast<int>(v.AsInteger());
    return true;
  }
  static bool Convert(const DataValue& v, float& out) {
    // The comparison is negated so that NaN, which compares false with everything, is refused too.
    // A number such as 1e39 lies past the float range, where the cast would be undefined.
    if (!v.IsNumber() || !(std::fabs(v.AsNumber()) <= std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(v.AsNumber());
    return true;
  }
  static bool Convert(const DataValue& v, bool& out) {
    if (!v.IsBool()) return false;
    out = v.AsBool();
    return true;
  }
  static bool Convert(const DataValue& v, std::string& out) {
    if (!v.IsString()) return false;
    out = v.AsString();
    return true;
  }
  // One entry that is not a string refuses the whole array. An empty array is accepted and counts
  // as set, so in ResolveDeviceFacts it replaces the lists of the later sources instead of falling
  // through to them.
  static bool Convert(const DataValue& v, std::vector<std::string>& out) {
    if (!v.IsArray()) return false;
    for (size_t i = 0; i < v.Size(); ++i) {
      if (!v.At(i).IsString()) return false;
      out.push_back(v.At(i).AsString());
    }
    return true;
  }
  static bool Convert(const DataValue& v, Reachability& out) {
    // A value of another kind and an unknown name both end as nullopt, so Read reports them alike.
    auto parsed = v.IsString() ? ParseReachability(v.AsString()) : std::nullopt;
    if (parsed) out = *parsed;
    return parsed.has_value();
  }
  static bool Convert(const DataValue& v, ScreenOrientation& out) {
    auto parsed = v.IsString() ? ParseScreenOrientation(v.AsString()) : std::nullopt;
    if (parsed) out = *parsed;
    return parsed.has_value();
  }

  // Not owned: the text must outlive the reader, because Fail reads it when a problem turns up.
  std::string_view source_;
  std::string error_;
};

/// Empty is a locale without a region, as the device facts define it.
bool IsRegionCode(const std::string& s) {
  return s.empty() || (s.size() == 2 && s[0] >= 'A' && s[0] <= 'Z' && s[1] >= 'A' && s[1] <= 'Z');
}
// Unlike the region, the language may not be empty: "en" passes, while "", "EN" and "eng" do not.
bool IsLanguageCode(const std::string& s) {
  return s.size() == 2 && s[0] >= 'a' && s[0] <= 'z' && s[1] >= 'a' && s[1] <= 'z';
}

// For fields where a successful Convert already settles that the value is valid.
constexpr auto kAny = [](const auto&) { return true; };
constexpr auto kPositive = [](const auto& v) { return v > 0; };
// 0 is the density a display that reports none has.
constexpr auto kNotNegative = [](const auto& v) { return v >= 0; };
// The same bounds as --screen: a side past them cannot be rendered (or allocated).
constexpr auto kScreenSide = [](int v) { return v >= Screen::kMinSide && v <= Screen::kMaxSide; };
constexpr auto kNonEmpty = [](const std::string& v) { return !v.empty(); };

}  // namespace

// Matching is exact, so "None" is refused. A new state needs its name here, in ReachabilityName
// and in the expected text that ParseDeviceProfile gives for "network".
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
  // Reached only by a value outside the enumerators. With no default case above, compilers can
  // warn when a new enumerator is not handled.
  return "none";
}

// These names also appear in the error text for "screen.orientation"; keep both in step with
// ScreenOrientationName, so that a printed name can be parsed again.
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
  DataDocument doc;
  if (const Result<void> parsed = doc.Parse(json); parsed.HasError()) {
    result.error = fmt::format("{}: {}", Escaped(sourceName), parsed.GetError());
    return result;
  }
  const DataValue root = doc.Root();
  if (!root.IsObject()) {
    result.error = fmt::format("{}: expected a JSON object at the top", Escaped(sourceName));
    return result;
  }
  ProfileReader r(sourceName);
  DeviceProfile& p = result.profile;
  // This list and the reads below must agree: a key that is read but not listed is refused as
  // unknown, and one that is listed but not read is ignored without a word.
  r.CheckKeys(root, "", {"model", "os", "apiLevel", "screen", "locale", "packageName", "installedPackages",
                         "network", "wifiEnabled"});
  r.Read(root, "model", "model", p.model, "a non-empty string", kNonEmpty);
  r.Read(root, "os", "os", p.operatingSystem, "a non-empty string", kNonEmpty);
  r.Read(root, "apiLevel", "apiLevel", p.apiLevel, "a positive integer", kPositive);
  r.Read(root, "packageName", "packageName", p.packageName, "a non-empty string", kNonEmpty);
  r.Read(root, "installedPackages", "installedPackages", p.installedPackages, "an array of strings", kAny);
  r.Read(root, "network", "network", p.network, "\"none\", \"carrier\" or \"local\"", kAny);
  r.Read(root, "wifiEnabled", "wifiEnabled", p.wifiEnabled, "true or false", kAny);
  // Without this section its four fields stay unset. When it is present, each key in it is still
  // optional, so a profile can state the dpi alone.
  if (const DataValue screen = root.Find("screen"); !screen.IsMissing()) {
    if (!screen.IsObject()) {
      r.Fail("screen", "expected an object with width, height, dpi, orientation");
    } else {
      r.CheckKeys(screen, "screen.", {"width", "height", "dpi", "orientation"});
      // Built from the same constants that kScreenSide tests, so the message follows the limits
      // when they change.
      const std::string side =
          fmt::format("a whole number of pixels {}..{}", Screen::kMinSide, Screen::kMaxSide);
      r.Read(screen, "width", "screen.width", p.screenWidth, side, kScreenSide);
      r.Read(screen, "height", "screen.height", p.screenHeight, side, kScreenSide);
      r.Read(screen, "dpi", "screen.dpi", p.dpi, "a number 0 or more (0: the display reports none)", kNotNegative);
      r.Read(screen, "orientation", "screen.orientation", p.orientation,
             "\"portrait\", \"portraitUpsideDown\", \"landscapeLeft\" or \"landscapeRight\"", kAny);
    }
  }
  if (const DataValue locale = root.Find("locale"); !locale.IsMissing()) {
    if (!locale.IsObject()) {
      r.Fail("locale", "expected an object with country and language");
    } else {
      r.CheckKeys(locale, "locale.", {"country", "language"});
      r.Read(locale, "country", "locale.country", p.country,
             "a two-letter upper-case region code, or \"\" for a locale without one", IsRegionCode);
      r.Read(locale, "language", "locale.language", p.language, "a two-letter lower-case language code",
             IsLanguageCode);
    }
  }
  // Replaces the whole result, so fields read before the problem do not reach the caller: a good
  // model next to a negative dpi still gives an empty profile.
  if (r.Failed()) result = DeviceProfileResult{{}, r.TakeError()};
  return result;
}

DeviceProfileResult LoadDeviceProfile(const std::filesystem::path& path) {
  FileResult<std::string> text = Files::ReadText(path);
  // DeviceProfileResult::Ok() looks only at the error text, so it is this message that marks the
  // failed read.
  if (!text.Ok()) return {{}, text.message};
  return ParseDeviceProfile(text.value, path.string());
}

}  // namespace engine
