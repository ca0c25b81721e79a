/*
 * Turns screen points into points on a rect's plane, and world points into anchored positions. The
 * contains test calls the local conversion, which calls the world one, so a failure there comes
 * back as false with the output left unwritten.
 */
#include "engine/ui/rect_utility.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace engine::RectUtility {

void SetWorldPosition(Transform& rect, Vector3 world) {
  const Vector3 want = rect.Parent() ? rect.Parent()->InverseTransformPoint(world) : world;
  const RectTransformData* data = rect.RectData();
  if (!data) {
    rect.SetLocalPosition(want);
    return;
  }
  // Local x,y = anchor reference point + anchored position, so the difference carries over as is.
  const Vector3 have = rect.LocalPosition();
  // With the rect at local x 10, a wanted x of 30 and an anchored x of 5, the new anchored x is 5
  // + (30 - 10) = 25.
  rect.SetAnchoredPosition(data->anchoredPosition + Vector2(want.x - have.x, want.y - have.y));
  // Anchoring covers x and y only, so z is set apart, with x and y read again to keep the move
  // just made.
  rect.SetLocalPosition({rect.LocalPosition().x, rect.LocalPosition().y, want.z});
}

bool ScreenPointToWorldPointInRectangle(const Transform& rect, Vector2 screen, Vector3& world) {
  const Canvas* canvas = rect.Owner().GetComponentInParent<Canvas>();
  if (!canvas) return false;
  if (canvas->RootCanvas().renderMode == RenderMode::ScreenSpaceOverlay) {
    world = {screen.x, screen.y, rect.Position().z};
    return true;
  }
  Vector3 origin, direction;
  if (!UISystem::CameraRay(screen, origin, direction)) return false;
  const Vector3 normal = rect.TransformDirection(Vector3::Forward());
  const float denom = Vector3::Dot(direction, normal);
  // A ray almost parallel to the plane would divide by nearly zero.
  if (std::fabs(denom) < 1e-6f) return false;
  const float t = Vector3::Dot(rect.Position() - origin, normal) / denom;
  // A negative t puts the plane behind the ray's origin.
  if (t < 0.0f) return false;
  world = origin + direction * t;
  return true;
}

bool ScreenPointToLocalPointInRectangle(const Transform& rect, Vector2 screen, Vector2& local) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screen, world)) return false;
  const Vector3 p = rect.InverseTransformPoint(world);
  local = {p.x, p.y};
  return true;
}

bool RectangleContainsScreenPoint(const Transform& rect, Vector2 screen) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, screen, local) && rect.ComputedRect().Contains(local);
}

}  // namespace engine::RectUtility
