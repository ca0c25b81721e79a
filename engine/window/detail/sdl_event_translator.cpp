/*
 * Turns each SDL event into at most one WindowEvent, or nothing when the game has no use for it.
 * Mouse and touch share one pointer, so the code filters out SDL's synthesised copies and follows
 * a single finger at a time. Two things carry over between calls: the window size that scales
 * fingers, and the finger that owns the pointer.
 */
#include "engine/window/detail/sdl_event_translator.h"

namespace engine::detail {

std::optional<WindowEvent> SdlEventTranslator::Translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      return WindowEvent{WindowEventType::Quit};
    case SDL_APP_WILLENTERBACKGROUND:
      return WindowEvent{WindowEventType::Paused};
    case SDL_APP_DIDENTERFOREGROUND:
      return WindowEvent{WindowEventType::Resumed};
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          return WindowEvent{WindowEventType::FocusGained};
        case SDL_WINDOWEVENT_FOCUS_LOST:
          return WindowEvent{WindowEventType::FocusLost};
        // Minimised, or taken off the screen altogether (unmapped): the game is in the background.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          return WindowEvent{WindowEventType::Paused};
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          return WindowEvent{WindowEventType::Resumed};
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // Stored before returning, so that later finger events scale to the new size.
          SetWindowSize(e.window.data1, e.window.data2);
          return WindowEvent{WindowEventType::Resized, {float(e.window.data1), float(e.window.data2)}};
        default:
          return std::nullopt;
      }
    // Touch screens also send synthesised mouse events; the finger events are the real ones.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return WindowEvent{e.type == SDL_MOUSEBUTTONDOWN ? WindowEventType::PointerDown : WindowEventType::PointerUp,
                         {float(e.button.x), float(e.button.y)}};
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return WindowEvent{WindowEventType::PointerMove, {float(e.motion.x), float(e.motion.y)}};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // This id marks touches SDL made from the mouse; the mouse cases already report those.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
      // A finger at x 0.5 in a window 800 points wide lands at 400.
      const Vector2 at{e.tfinger.x * float(windowWidth_), e.tfinger.y * float(windowHeight_)};
      if (e.type == SDL_FINGERDOWN) {
        // A second finger is ignored while the first is down.
        if (primaryFinger_) return std::nullopt;
        primaryFinger_ = e.tfinger.fingerId;
        return WindowEvent{WindowEventType::PointerDown, at};
      }
      // An empty primaryFinger_ is unequal to any id, so moves and lifts without an accepted press
      // are dropped too.
      if (primaryFinger_ != e.tfinger.fingerId) return std::nullopt;
      if (e.type == SDL_FINGERUP) {
        // A finger still resting on the screen does not inherit the pointer; the next press claims
        // it.
        primaryFinger_.reset();
        return WindowEvent{WindowEventType::PointerUp, at};
      }
      return WindowEvent{WindowEventType::PointerMove, at};
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Holding the key gives one BackDown, not a stream of them.
      if (e.key.repeat) return std::nullopt;
      if (e.key.keysym.sym != SDLK_ESCAPE && e.key.keysym.sym != SDLK_AC_BACK) return std::nullopt;
      return WindowEvent{e.type == SDL_KEYDOWN ? WindowEventType::BackDown : WindowEventType::BackUp};
    default:
      return std::nullopt;
  }
}

}  // namespace engine::detail
