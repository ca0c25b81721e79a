#pragma once
// Turns SDL events into ours: mouse and touch become one primary pointer, Escape and AC Back the
// back key, window and app events the lifecycle. Pointers stay in window points (fingers are
// scaled from SDL's 0..1 to the window's size); the Window maps them onto the screen. Internal to
// the SDL window module and its tests.
#include <SDL.h>

#include <optional>

#include "engine/window/window_event.h"

namespace engine::detail {

class SdlEventTranslator {
 public:
  /// The window's size in points, for fingers; a resize event updates it.
  void SetWindowSize(int width, int height) {
    windowWidth_ = width;
    windowHeight_ = height;
  }
  /// Nothing for events that are not ours (or that we ignore: other fingers, key repeats).
  std::optional<WindowEvent> Translate(const SDL_Event& e);

 private:
  int windowWidth_ = 1;
  int windowHeight_ = 1;
  std::optional<SDL_FingerID> primaryFinger_;  ///< the finger that owns the pointer while down
};

}  // namespace engine::detail
