#pragma once
// Turns SDL events into ours: mouse and touch become one primary pointer, Escape and AC Back the
// back key, window and app events the lifecycle. Internal to engine/window and its tests.
#include <SDL.h>

#include <optional>

#include "engine/window/screen_mapping.h"
#include "engine/window/window_event.h"

namespace engine::detail {

class SdlEventTranslator {
 public:
  void SetMapping(const ScreenMapping& mapping) { mapping_ = mapping; }
  /// Nothing for events that are not ours (or that we ignore: other fingers, key repeats).
  std::optional<WindowEvent> Translate(const SDL_Event& e);

 private:
  WindowEvent Pointer(WindowEventType type, float windowX, float windowY) const;

  ScreenMapping mapping_;
  std::optional<SDL_FingerID> primaryFinger_;  ///< the finger that owns the pointer while down
};

}  // namespace engine::detail
