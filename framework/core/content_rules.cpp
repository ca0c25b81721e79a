/*
 * Stateless checks and conversions on bytes, failure counts, paths, table text and colours; the
 * only side effect is the warning logged for an unreadable version date.
 */
#include "framework/core/content_rules.h"

#include <cmath>

#include "engine/core/log.h"

namespace framework {

namespace {
// The size test comes first, so short or empty data never matches and is not read past its end:
// "ftyp" at 4 needs 8 bytes.
bool StartsWith(std::span<const std::uint8_t> data, std::initializer_list<std::uint8_t> prefix, size_t at = 0) {
  if (data.size() < at + prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), data.begin() + static_cast<std::ptrdiff_t>(at));
}
}  // namespace

bool HasImageSignature(std::span<const std::uint8_t> data) {
  return StartsWith(data, {137, 80, 78, 71, 13, 10, 26, 10}) || StartsWith(data, {0xFF, 0xD8, 0xFF});
}

bool HasVideoSignature(std::span<const std::uint8_t> data) {
  return StartsWith(data, {'f', 't', 'y', 'p'}, 4) || StartsWith(data, {0x1A, 0x45, 0xDF, 0xA3}) ||
         StartsWith(data, {'O', 'g', 'g', 'S'}) ||
         (StartsWith(data, {'R', 'I', 'F', 'F'}) && StartsWith(data, {'A', 'V', 'I', ' '}, 8));
}

bool LogThisFailure(int failureNumber) {
  // Zero and negatives must stop here, as 0 would pass the test below.
  if (failureNumber <= 3) return failureNumber >= 1;
  // True for powers of two: 8 & 7 is 0, but 6 & 5 is 4.
  return (failureNumber & (failureNumber - 1)) == 0;
}

bool IsInsideFolder(const std::filesystem::path& path, const std::filesystem::path& folder) {
  if (folder.empty() || path.empty()) return false;
  const std::filesystem::path p = path.lexically_normal();
  const std::filesystem::path f = folder.lexically_normal();
  // Normalising first exposes climbs: in folder /c, /c/a/../../x becomes /x, relative "../x", and
  // is refused.
  const std::filesystem::path relative = p.lexically_relative(f);
  if (relative.empty() || relative == ".") return false;
  for (const auto& part : relative)
    if (part == "..") return false;
  // A path ending in a separator has no file name.
  return !p.filename().empty();
}

std::optional<engine::DateTime> ReadVersionDate(std::string_view table, int currentYear) {
  // "\r\n" ends a row as "\n" does; a lone "\r" is part of the cell.
  std::string_view row = table.substr(0, table.find('\n'));
  if (row.ends_with('\r')) row.remove_suffix(1);
  const std::string_view cell = row.substr(0, row.find('\t'));
  const auto dots = std::count(cell.begin(), cell.end(), '.');
  const std::string_view pattern = dots == 2 ? "yy.MM.dd" : "yy.MM.dd.HH";
  engine::DateParseResult parsed = engine::ParseDateTime(cell, pattern, currentYear);
  if (!parsed.value) {
    engine::Log::Warn("version date '{}' is not {}: no date", cell, pattern);
    return std::nullopt;
  }
  return parsed.value;
}

engine::Color ScaleColorValue(engine::Color color, float factor) {
  // HSV value is the largest channel; scaling it with hue and saturation kept scales every channel.
  const float value = std::max({color.r, color.g, color.b});
  // Black has no hue to keep, and the division below would be by zero.
  if (value <= 0.0f) return {0.0f, 0.0f, 0.0f, 1.0f};
  // Clamping the largest channel keeps the ratios: (0.5, 0.25, 0) by 3 gives 1, so k is 2 and the
  // result (1, 0.5, 0).
  const float newValue = std::clamp(value * factor, 0.0f, 1.0f);
  const float k = newValue / value;
  return {color.r * k, color.g * k, color.b * k, 1.0f};
}

}  // namespace framework
