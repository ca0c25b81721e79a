#include "engine/ui/canvas_scaler.h"

#include "engine/ui/canvas_scaler_math.h"

namespace engine {

float CanvasScaler::ComputeScale(Vector2 screenSize) const {
  if (uiScaleMode == ScaleMode::ScaleWithScreenSize)
    return ScreenMatchScaleFactor(screenSize, referenceResolution, matchWidthOrHeight);
  return scaleFactor > 0.0f ? scaleFactor : 1.0f;
}

}  // namespace engine
