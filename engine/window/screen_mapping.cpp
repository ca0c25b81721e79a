/*
 * Fits the logical screen into the window at one uniform scale, and inverts that fit for positions
 * given in window points.
 */
#include "engine/window/screen_mapping.h"

#include <algorithm>

namespace engine {

Rect ScreenMapping::Viewport() const {
  if (screenWidth <= 0 || screenHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return {};
  // The smaller ratio wins: a 1080x1920 screen in a 1000x960 window scales by 0.5 to 540x960,
  // leaving 230 points at either side.
  const float scale = std::min(float(windowWidth) / float(screenWidth), float(windowHeight) / float(screenHeight));
  const float w = float(screenWidth) * scale, h = float(screenHeight) * scale;
  return {(float(windowWidth) - w) * 0.5f, (float(windowHeight) - h) * 0.5f, w, h};
}

Vector2 ScreenMapping::WindowToScreen(Vector2 p) const {
  const Rect v = Viewport();
  if (v.width <= 0 || v.height <= 0) return {};
  const float fromBottom = float(windowHeight) - p.y;
  return {(p.x - v.x) * float(screenWidth) / v.width, (fromBottom - v.y) * float(screenHeight) / v.height};
}

}  // namespace engine
