#pragma once
// The scale a screen-space canvas takes so that its reference layout fits the real screen.
#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace engine {

/// match 0 scales with the width, 1 with the height, between blends in log space (so a screen twice
/// as wide and half as high gives 1 at match 0.5). Non-positive sizes give 1.
inline float ScreenMatchScaleFactor(Vector2 screenSize, Vector2 referenceResolution, float match) {
  if (screenSize.x <= 0 || screenSize.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  const float logW = std::log2(screenSize.x / referenceResolution.x);
  const float logH = std::log2(screenSize.y / referenceResolution.y);
  return std::exp2(Mathf::LerpUnclamped(logW, logH, Mathf::Clamp01(match)));
}

/// The scale at which the reference layout just fits inside the screen (expand: the smaller of the
/// width and height ratios) or just covers it (shrink: the larger). Non-positive sizes give 1.
inline float ScreenExpandScaleFactor(Vector2 screenSize, Vector2 referenceResolution, bool shrink) {
  if (screenSize.x <= 0 || screenSize.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  const float w = screenSize.x / referenceResolution.x, h = screenSize.y / referenceResolution.y;
  return shrink ? std::max(w, h) : std::min(w, h);
}

/// The canvas size in canvas units for a screen at that scale.
inline Vector2 CanvasSizeFor(Vector2 screenSize, float scaleFactor) {
  return scaleFactor > 0 ? screenSize / scaleFactor : screenSize;
}

}  // namespace engine
