#include "game/stage/detail/screen_position.h"

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_utility.h"

namespace game::detail {

bool ProjectToScreen(engine::Vector3 world, engine::Vector2& screen, std::string& error) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) {
    error = "no main camera (an enabled camera tagged \"MainCamera\") to project through";
    return false;
  }
  engine::Vector3 p = camera->WorldToScreenPoint(world);
  if (p.z <= 0.0f) {
    error = "the point is behind the main camera";
    return false;
  }
  screen = {p.x, p.y};
  return true;
}

bool ScreenPointOf(const engine::Transform& transform, engine::Vector2& screen, std::string& error) {
  if (!transform.HasRect()) return ProjectToScreen(transform.Position(), screen, error);
  const engine::Rect r = transform.ComputedRect();
  const engine::Vector3 centre = transform.TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f});
  const engine::Canvas* canvas = transform.Owner().GetComponentInParent<engine::Canvas>();
  if (canvas && canvas->RootCanvas().renderMode == engine::RenderMode::ScreenSpaceOverlay) {
    screen = {centre.x, centre.y};
    return true;
  }
  return ProjectToScreen(centre, screen, error);
}

void PlaceOverWorldPoint(engine::Transform& marker, engine::Vector3 world) {
  engine::Vector2 screen;
  std::string error;
  if (!ProjectToScreen(world, screen, error)) {
    marker.SetAnchoredPosition({0.0f, 0.0f});
    return;
  }
  engine::RectUtility::SetWorldPosition(marker, {screen.x, screen.y, 0.0f});
}

}  // namespace game::detail
