/*
 * Turns world points and UI rects into screen pixels, and places a marker over a world point.
 * ScreenPointOf chooses the route by the kind of transform and its canvas. It and
 * PlaceOverWorldPoint share ProjectToScreen, whose errors the first passes on and the second
 * answers with a zero position.
 */
#include "game/stage/detail/screen_position.h"

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_utility.h"

namespace game::detail {

engine::Result<engine::Vector2> ProjectToScreen(engine::Vector3 world) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return engine::Fail("no main camera (an enabled camera tagged \"MainCamera\") to project through");
  engine::Vector3 p = camera->WorldToScreenPoint(world);
  if (p.z <= 0.0f) return engine::Fail("the point is behind the main camera");
  return engine::Vector2{p.x, p.y};
}

engine::Result<engine::Vector2> ScreenPointOf(const engine::Transform& transform) {
  if (!transform.HasRect()) return ProjectToScreen(transform.Position());
  const engine::Rect r = transform.ComputedRect();
  // The centre is worked out in local space, so an off-centre pivot does not shift it: x = -20 and
  // width 100 give local x = 30.
  const engine::Vector3 centre = transform.TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f});
  const engine::Canvas* canvas = transform.Owner().GetComponentInParent<engine::Canvas>();
  // The root canvas decides, so a nested canvas counts like the one it sits in; without a canvas
  // the centre is projected.
  if (canvas && canvas->RootCanvas().renderMode == engine::RenderMode::ScreenSpaceOverlay)
    return engine::Vector2{centre.x, centre.y};
  return ProjectToScreen(centre);
}

void PlaceOverWorldPoint(engine::Transform& marker, engine::Vector3 world) {
  const engine::Result<engine::Vector2> screen = ProjectToScreen(world);
  if (screen.HasError()) {
    marker.SetAnchoredPosition({0.0f, 0.0f});
    return;
  }
  engine::RectUtility::SetWorldPosition(marker, {screen.Get().x, screen.Get().y, 0.0f});
}

}  // namespace game::detail
