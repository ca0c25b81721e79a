#include "engine/window/input_state.h"

namespace engine {

void InputState::BeginFrame() {
  downThisFrame_ = upThisFrame_ = backDownThisFrame_ = false;
  events_.clear();
}

void InputState::Apply(const WindowEvent& e) {
  switch (e.type) {
    case WindowEventType::PointerDown:
      // A second press while held (a second finger, a replayed duplicate) is not a new press.
      if (held_) return;
      held_ = downThisFrame_ = true;
      break;
    case WindowEventType::PointerMove:
      break;
    case WindowEventType::PointerUp:
      if (!held_) return;
      held_ = false;
      upThisFrame_ = true;
      break;
    case WindowEventType::BackDown:
      if (!backHeld_) backHeld_ = backDownThisFrame_ = true;
      return;
    case WindowEventType::BackUp:
      backHeld_ = false;
      return;
    default:
      return;
  }
  position_ = e.position;
  events_.push_back(e);
}

}  // namespace engine
