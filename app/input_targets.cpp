/*
 * Turns a target's name into a screen point: a resolver may claim the name, otherwise the current
 * runtime looks up an object and its position is converted. Failures detected here put a reason in
 * `whyNot` and leave `screen` untouched.
 */
#include "app/input_targets.h"

#include "engine/core/camera.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"

namespace app {

bool ScreenPositionOf(const engine::GameObject& object, engine::Vector2& screen, std::string& whyNot) {
  if (!object.ActiveInHierarchy()) {
    whyNot = "'" + object.Name() + "' is not shown";
    return false;
  }
  const engine::Transform& t = object.GetTransform();
  engine::Vector3 world = t.Position();
  if (t.HasRect()) {
    engine::Rect r = t.ComputedRect();
    world = t.TransformPoint({r.Center().x, r.Center().y, 0.0f});
    const auto* canvas = object.GetComponentInParent<engine::Canvas>();
    // A rect on any other canvas, or on none, keeps its centre as `world` and goes through the
    // camera below.
    if (canvas && canvas->RootCanvas().renderMode == engine::RenderMode::ScreenSpaceOverlay) {
      screen = {world.x, world.y};  // on an overlay canvas world positions are screen pixels
      return true;
    }
  }
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) {
    whyNot = "no main camera to place '" + object.Name() + "' on the screen";
    return false;
  }
  engine::Vector3 s = cam->WorldToScreenPoint(world);
  // Depth exactly 0 is rejected too.
  if (s.z <= 0.0f) {
    whyNot = "'" + object.Name() + "' is behind the camera";
    return false;
  }
  screen = {s.x, s.y};
  return true;
}

bool InputTargets::Resolve(const std::string& name, engine::Vector2& screen, std::string& whyNot) const {
  for (const TargetResolver& r : resolvers_) {
    bool found = false;
    // The first resolver to claim a name ends the search, even with `found` false, so order of
    // adding matters and an object path of that name is not tried.
    if (r(name, screen, found, whyNot)) return found;
  }
  engine::Runtime* rt = engine::Runtime::Current();
  engine::GameObject* object = rt ? rt->Find(name) : nullptr;
  if (!object) {
    whyNot = "no object at path '" + name + "'";
    return false;
  }
  return ScreenPositionOf(*object, screen, whyNot);
}

}  // namespace app
