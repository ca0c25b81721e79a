#pragma once
// The input components read: one primary pointer and the back key, with per-frame edges. Real
// window events and scripted ones arrive through the same Apply, so the two cannot be told apart.
#include <span>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/window/window_event.h"

namespace engine {

class InputState {
 public:
  /// Forgets this frame's edges and events; held state and position carry on.
  void BeginFrame();
  /// Pointer and back-key events change the state; other events are ignored here.
  void Apply(const WindowEvent& event);

  /// Screen pixels, origin lower-left; the last known position.
  Vector2 PointerPosition() const { return position_; }
  bool PointerDownThisFrame() const { return downThisFrame_; }
  bool PointerHeld() const { return held_; }
  bool PointerUpThisFrame() const { return upThisFrame_; }
  bool BackDownThisFrame() const { return backDownThisFrame_; }
  bool BackHeld() const { return backHeld_; }
  /// This frame's pointer events in order (a press and release inside one frame keep their order).
  std::span<const WindowEvent> PointerEvents() const { return events_; }

 private:
  Vector2 position_{};
  bool held_ = false;
  bool downThisFrame_ = false;
  bool upThisFrame_ = false;
  bool backHeld_ = false;
  bool backDownThisFrame_ = false;
  std::vector<WindowEvent> events_;
};

}  // namespace engine
