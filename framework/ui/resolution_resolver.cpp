#include "framework/ui/resolution_resolver.h"

#include "engine/core/transform.h"

namespace framework {

void ResolutionResolver::Init() {
  if (initialized_) return;
  initialized_ = true;
  current_ = detail::PickForScreen(standard, galaxy, galaxyTab, ipad);
  if (!current_) return;
  engine::Transform& t = GetTransform();
  if (t.HasRect()) {
    detail::ApplyToRect(t, *current_);
    return;
  }
  // Outside a layout only position and scale mean something; a 0 keeps the current coordinate.
  const ResolutionInfo& info = *current_;
  if (info.Pos.x != 0.0f || info.Pos.y != 0.0f) {
    const engine::Vector3 p = t.LocalPosition();
    const engine::Vector2 merged = detail::Merge(info.Pos, {p.x, p.y});
    t.SetLocalPosition({merged.x, merged.y, 0.0f});
  }
  if (info.Scale != 0.0f) t.SetLocalScale({info.Scale, info.Scale, info.Scale});
}

}  // namespace framework
