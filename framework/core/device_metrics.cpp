/*
 * Pure functions that sort screen ratios into shapes, convert lengths through a guarded scale or
 * density, and read the API level from an OS text.
 */
#include "framework/core/device_metrics.h"

#include <charconv>

namespace framework {

// The negated test sends NaN to None as well. The limits rise, so each test relies on the ones
// before it: 1920 / 1080 is 1.78, past 1.7 and below 1.9, hence Standard.
ScreenShape ClassifyScreenRatio(float ratio) {
  if (!(ratio > 0.0f)) return ScreenShape::None;
  if (ratio < 1.45f) return ScreenShape::Ipad;
  if (ratio < 1.7f) return ScreenShape::GalaxyTab;
  if (ratio < 1.9f) return ScreenShape::Standard;
  return ScreenShape::Galaxy;
}

float ScreenRatioOf(float width, float height, bool landscape) {
  const float along = landscape ? width : height;
  const float across = landscape ? height : width;
  return across > 0.0f ? along / across : 0.0f;
}

namespace {
float UsableDpi(float dpi) { return dpi > 0.0f ? dpi : kBaselineDpi; }
float Scale(float to, float from) { return to > 0.0f && from > 0.0f ? to / from : 1.0f; }
}  // namespace

// At 320 dpi, 48 dp becomes 96 px, and PxToDp turns it back into 48.
float DpToPx(float dp, float dpi) { return UsableDpi(dpi) * dp / kBaselineDpi; }
float PxToDp(float px, float dpi) { return px * kBaselineDpi / UsableDpi(dpi); }

float CanvasToScreen(float canvasLength, float screenSize, float canvasSize) {
  return Scale(screenSize, canvasSize) * canvasLength;
}
float ScreenToCanvas(float screenLength, float screenSize, float canvasSize) {
  return screenLength / Scale(screenSize, canvasSize);
}
float ReferenceToDevice(float referenceLength, float canvasHeight, float referenceHeight) {
  return Scale(canvasHeight, referenceHeight) * referenceLength;
}

std::optional<int> ParseApiLevel(std::string_view operatingSystem) {
  constexpr std::string_view kMarker = "API-";
  const size_t at = operatingSystem.find(kMarker);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view rest = operatingSystem.substr(at + kMarker.size());
  size_t digits = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  // Four or more digits are refused, not cut short; the limit also means the parse below cannot
  // overflow an int.
  if (digits == 0 || digits > 3) return std::nullopt;
  int level = 0;
  std::from_chars(rest.data(), rest.data() + digits, level);
  // Rejects texts such as "API-0" or "API-000".
  if (level < 1) return std::nullopt;
  return level;
}

}  // namespace framework
