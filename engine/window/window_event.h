#pragma once
// What the window (or an input script) reports each frame, in the order it happened.
#include "engine/math/vector2.h"

namespace engine {

enum class WindowEventType {
  PointerDown,  ///< primary button or first finger; position in screen pixels, origin lower-left
  PointerMove,
  PointerUp,
  BackDown,  ///< Escape, or the Android back key
  BackUp,
  Quit,         ///< close button or a quit request
  FocusGained,
  FocusLost,
  Paused,   ///< the app went to the background (minimised, hidden)
  Resumed,  ///< and came back (restored, shown)
  Resized,  ///< the drawable changed; size in drawable pixels
};

struct WindowEvent {
  WindowEventType type = WindowEventType::PointerMove;
  /// Pointer events: screen pixels of the logical screen. Resized: the new drawable size.
  Vector2 position{};
};

}  // namespace engine
