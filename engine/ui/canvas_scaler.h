#pragma once
#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
/// How a screen-size canvas fits its reference layout to a screen of another shape.
enum class ScreenMatchMode {
  MatchWidthOrHeight,  ///< scale with the width, the height or a log blend of both (matchWidthOrHeight)
  Expand,              ///< the larger canvas that holds the whole reference layout: nothing is off-screen
  Shrink,              ///< the smaller canvas that the reference layout covers: nothing is left over
};

/// Sets how many screen pixels one canvas unit takes on the screen-space canvas of its object.
class CanvasScaler : public Component {
 public:
  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;  ///< default constant pixel size
  float scaleFactor = 1.0f;                              ///< constant mode: pixels per canvas unit, default 1
  Vector2 referenceResolution{800.0f, 600.0f};           ///< screen-size mode: the layout's design size, pixels
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;  ///< screen-size mode; default match
  float matchWidthOrHeight = 0.0f;  ///< screen-size mode, matching: 0 width .. 1 height, default 0
  float referencePixelsPerUnit = 100.0f;                 ///< sprite pixels per canvas unit at scale 1, default 100

  /// Pixels per canvas unit for a screen of this size.
  float ComputeScale(Vector2 screenSize) const;
};

}  // namespace engine
