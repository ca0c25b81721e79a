#pragma once
// Conversions between screen pixels and layout rects, for overlay and world-space canvases.
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Transform;

namespace RectUtility {

/// Moves a layout rect so that its pivot lands on `world` (screen pixels on an overlay canvas),
/// keeping its anchors: the anchored position takes the change, as reading it back expects.
void SetWorldPosition(Transform& rect, Vector3 world);
/// The point of the rect's plane under the screen point, in the rect's own space; false when the
/// rect has no canvas or (on a world canvas) the camera ray misses its plane.
bool ScreenPointToLocalPointInRectangle(const Transform& rect, Vector2 screen, Vector2& local);
/// The screen point over the rect's plane; false as above.
bool ScreenPointToWorldPointInRectangle(const Transform& rect, Vector2 screen, Vector3& world);
bool RectangleContainsScreenPoint(const Transform& rect, Vector2 screen);

}  // namespace RectUtility
}  // namespace engine
