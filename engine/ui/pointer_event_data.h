#pragma once
// What a pointer handler learns about the press, the drag and the element under the pointer.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Graphic;

/// One hit of the pointer cast; the list from EventSystem::RaycastAll is topmost first.
struct RaycastResult {
  Ref<GameObject> gameObject;  ///< the object of the hit graphic
  Ref<Graphic> graphic;
  int sortingOrder = 0;        ///< of the hit's canvas
  int depth = 0;               ///< draw position inside the canvas: higher is drawn later (on top)
  float distance = 0.0f;       ///< world units along the camera ray (0 on overlay canvases)
  Vector2 screenPosition;      ///< pixels, origin lower-left
  Vector3 worldPosition;       ///< where the pointer meets the graphic (screen pixels on overlays)
  bool IsValid() const { return static_cast<bool>(gameObject); }
};

class PointerEventData {
 public:
  Vector2 position;             ///< pixels, origin lower-left
  Vector2 delta;                ///< pixels moved since the last frame
  Vector2 pressPosition;        ///< where the current press began
  Ref<GameObject> pointerEnter;     ///< the object the pointer is over (nearest enter handler)
  Ref<GameObject> pointerPress;     ///< the object that took the press
  Ref<GameObject> rawPointerPress;  ///< the object hit at the press, handler or not
  Ref<GameObject> pointerDrag;      ///< the object that takes drag events
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  bool eligibleForClick = false;
  bool dragging = false;
  bool pressed = false;         ///< the primary button is held
};

}  // namespace engine
