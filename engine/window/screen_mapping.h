#pragma once
// The logical screen (the --screen size the game sees) shown letterboxed in a window of another
// size; maps window coordinates (points, origin upper-left) to screen pixels (origin lower-left).
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine {

struct ScreenMapping {
  int screenWidth = 1080;  ///< logical pixels
  int screenHeight = 1920;
  int windowWidth = 1080;  ///< window points
  int windowHeight = 1920;

  /// Where the screen sits inside the window, in window points measured from the lower-left.
  Rect Viewport() const;
  Vector2 WindowToScreen(Vector2 windowPoint) const;
};

}  // namespace engine
