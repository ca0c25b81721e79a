#pragma once
// Turns the pointer into UI events: casts it against every raycast target (topmost first), sends
// pointer down to the first handler at or above the hit, pointer up to whatever took the press
// (wherever the pointer is then), a click when the release is over the pressed element, drag
// events past a small threshold, and enter/exit as the pointer moves.
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class UISystem;
struct PointerFrame;

class EventSystem {
 public:
  explicit EventSystem(UISystem& ui) : ui_(ui) {}

  float pixelDragThreshold = 10.0f;  ///< pixels a press must move before it becomes a drag, default 10

  /// One frame of pointer input (the input phase calls this).
  void Process(const PointerFrame& frame);
  /// Every raycast target under the screen point, topmost first: overlay canvases by descending
  /// sorting order, then world canvases nearest first; inside a canvas, later in the hierarchy first.
  void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& out) const;
  void RaycastAll(const PointerEventData& pointer, std::vector<RaycastResult>& out) const {
    RaycastAll(pointer.position, out);
  }
  /// The pointer was over a raycast target when input was last processed.
  bool IsPointerOverGameObject() const { return over_; }
  GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* object) { selected_ = object; }
  const PointerEventData& Pointer() const { return pointer_; }

 private:
  void Press(GameObject* current);
  void Release(GameObject* current, bool hovering);
  void Drag();
  void EnterExit(GameObject* target);

  UISystem& ui_;
  PointerEventData pointer_;
  Ref<GameObject> selected_;
  bool over_ = false;
};

}  // namespace engine
