/*
 * Turns a screen size into pixels per canvas unit, from either a fixed factor or the screen's
 * ratio to a reference layout.
 */
#include "engine/ui/canvas_scaler.h"

#include "engine/ui/canvas_scaler_math.h"

namespace engine {

float CanvasScaler::ComputeScale(Vector2 screenSize) const {
  if (uiScaleMode == ScaleMode::ScaleWithScreenSize) {
    switch (screenMatchMode) {
      case ScreenMatchMode::Expand: return ScreenExpandScaleFactor(screenSize, referenceResolution, false);
      case ScreenMatchMode::Shrink: return ScreenExpandScaleFactor(screenSize, referenceResolution, true);
      case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // For an 800x600 reference on a 1600x600 screen, match 0 gives 2, 1 gives 1 and 0.5 about
    // 1.41.
    return ScreenMatchScaleFactor(screenSize, referenceResolution, matchWidthOrHeight);
  }
  return scaleFactor > 0.0f ? scaleFactor : 1.0f;
}

}  // namespace engine
