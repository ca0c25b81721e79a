#pragma once
// Turns the page's events into ours, as the SDL translator does on the desktop: mouse and touch
// become one primary pointer (the first finger down owns it until it lifts; other fingers are
// ignored, never a jump), Escape and the browser's or phone's back button the back key, the page
// going hidden and visible the app's pause and resume. Positions stay in CSS pixels of the canvas
// (window points); the Window maps them onto the screen. Plain C++, so it is tested everywhere.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/window/window_event.h"

namespace engine::detail {

enum class PageEventKind : int32_t {
  MouseDown = 1,  ///< `id` is the mouse button (0 the main one)
  MouseMove,
  MouseUp,
  TouchStart,  ///< one event per changed finger; `id` is its identifier
  TouchMove,
  TouchEnd,
  TouchCancel,
  KeyDown,  ///< `id` 1 for Escape; key repeats are dropped by the page
  KeyUp,
  BackButton,  ///< the history entry the game keeps was taken (browser or phone back)
  Hidden,
  Visible,
  Blur,
  Focus,
  Resize,  ///< x, y: the canvas's new size in CSS pixels
};

struct PageEvent {
  PageEventKind kind = PageEventKind::MouseMove;
  int32_t id = 0;
  float x = 0.0f;  ///< CSS pixels from the canvas's upper-left corner
  float y = 0.0f;
};

inline constexpr int32_t kPageKeyEscape = 1;

class PageEventTranslator {
 public:
  /// Appends what `e` means to us (nothing for what we ignore, two events for the back button).
  void Translate(const PageEvent& e, std::vector<WindowEvent>& out);

 private:
  std::optional<int32_t> primaryFinger_;  ///< the finger that owns the pointer while down
  Vector2 fingerAt_{};                     ///< where it was last, for a cancelled touch
  bool mouseDown_ = false;
};

}  // namespace engine::detail
