#pragma once
// The small rules behind the data manager's loads and helpers, apart from any request or file,
// so each can be tried with any input: signatures of cacheable downloads, the retry back-off and
// its log rate, where a cache file may be written, the version date of a table, colour value
// changes and enumeration lookup by name.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/math/color.h"
#include "engine/platform/date_time.h"

namespace framework {

/// PNG (the 8-byte signature) or any JPEG (FF D8 FF, every layout: JFIF, Exif, raw); the decoder
/// has the last word.
bool HasImageSignature(std::span<const std::uint8_t> data);
/// A container a video player reads: MP4/MOV ("ftyp" at byte 4), WebM/Matroska (1A 45 DF A3),
/// Ogg ("OggS"), AVI ("RIFF" .... "AVI "). An error page or an empty body is none of these.
bool HasVideoSignature(std::span<const std::uint8_t> data);

/// Pause before the next attempt of a load that never gives up: 1 s after the first failure,
/// doubling up to 60 s, so a dead server is not hammered and a live one is soon asked again.
class RetryBackoff {
 public:
  static constexpr float kFirstSeconds = 1.0f;
  static constexpr float kMaxSeconds = 60.0f;

  /// The pause after one more failure.
  float Next() {
    const float pause = next_;
    next_ = std::min(next_ * 2.0f, kMaxSeconds);
    return pause;
  }

 private:
  float next_ = kFirstSeconds;
};

/// Whether the n-th failure of one load (from 1) is logged: the first three, then the 4th, 8th,
/// 16th..., so a load that retries all day writes a few dozen lines, not thousands.
bool LogThisFailure(int failureNumber);

/// Whether `path` names a file inside `folder` (lexically: no "..", not the folder itself), so a
/// name that came from the web cannot place a cache file anywhere else.
bool IsInsideFolder(const std::filesystem::path& path, const std::filesystem::path& folder);

/// The version date at the start of a table: the first cell of the first row, "yy.MM.dd" when it
/// has three dot-separated parts, else "yy.MM.dd.HH", its two-digit year read within the hundred
/// years around `currentYear`. None for any other cell: no date.
std::optional<engine::DateTime> ReadVersionDate(std::string_view table, int currentYear);

/// The colour with its HSV value scaled by `factor` (hue and saturation kept); alpha becomes 1.
engine::Color ScaleColorValue(engine::Color color, float factor);

/// Names of an enumeration's values for lookups by name: specialise with
///   template <> struct EnumNames<SoundType> {
///     static constexpr std::array values{std::pair{SoundType::TickTock, std::string_view("TickTock")}, ...};
///   };
template <typename T>
struct EnumNames;

/// The value of T whose name equals `value`, ignoring case and surrounding white space; of several
/// the lowest, and the lowest value of T when none matches.
template <typename T>
T EnumFromString(std::string_view value) {
  static_assert(std::is_enum_v<T>, "T must be an enumerated type");
  auto lower = [](std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
  };
  const size_t first = value.find_first_not_of(" \t\r\n\f\v");
  const size_t last = value.find_last_not_of(" \t\r\n\f\v");
  const std::string wanted = first == std::string_view::npos ? std::string() : lower(value.substr(first, last - first + 1));
  auto values = EnumNames<T>::values;
  std::sort(values.begin(), values.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [v, name] : values)
    if (lower(name) == wanted) return v;
  return values.front().first;
}

}  // namespace framework
