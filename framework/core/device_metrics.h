#pragma once
// The arithmetic behind the device manager's answers, apart from any device, so each rule can be
// tried with any screen: shape categories, unit conversions and the API level in an OS text.
#include <optional>
#include <string_view>

#include "engine/math/vector2.h"

namespace framework {

/// Coarse screen shapes by the long side over the short side; for a ratio of 1 or more exactly
/// one holds.
enum class ScreenShape {
  None,       ///< ratio 0 or below (no screen)
  Ipad,       ///< 0 < ratio < 1.45
  GalaxyTab,  ///< 1.45 <= ratio < 1.7
  Standard,   ///< 1.7 <= ratio < 1.9
  Galaxy,     ///< 1.9 <= ratio (tall phones)
};
ScreenShape ClassifyScreenRatio(float ratio);

/// Long side over short side: width / height in landscape, height / width otherwise; 0 when the
/// divisor is 0 (no screen yet).
float ScreenRatioOf(float width, float height, bool landscape);

/// Density of the baseline screen, where one density-independent point is one pixel.
inline constexpr float kBaselineDpi = 160.0f;

/// A density of 0 or below (a display that reports none) converts at the baseline density, so a
/// length stays finite and unchanged instead of becoming 0 or infinite.
float DpToPx(float dp, float dpi);
float PxToDp(float px, float dpi);

/// The common canvas: its rectangle's size in canvas units and its scaler's reference resolution.
struct CanvasMetrics {
  engine::Vector2 rectSize{};             ///< canvas units; zero until a common canvas exists
  engine::Vector2 referenceResolution{};  ///< pixels; zero when there is no scaler
};

/// Each conversion is a scale between two sizes; where a size is 0 (no canvas, no screen) the
/// scale is 1, so lengths pass through unchanged rather than becoming infinite or 0.
float CanvasToScreen(float canvasLength, float screenSize, float canvasSize);
float ScreenToCanvas(float screenLength, float screenSize, float canvasSize);
float ReferenceToDevice(float referenceLength, float canvasHeight, float referenceHeight);

/// The API level in an operating-system text such as "Android OS 10 / API-29 (QP1A)": the
/// decimal digits right after the first "API-", 1 to 999. None for any other text (a desktop
/// system's "Linux 6.1.0 x86_64", a "-" elsewhere, missing or too many digits).
std::optional<int> ParseApiLevel(std::string_view operatingSystem);

}  // namespace framework
