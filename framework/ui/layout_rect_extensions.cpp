/*
 * Writes edge insets through the rect's two corner offsets, each helper changing one coordinate
 * and keeping the other.
 */
#include "framework/ui/layout_rect_extensions.h"

#include "engine/core/transform.h"

namespace framework::LayoutRectExtensions {

engine::Transform& Left(engine::Transform& rt, float x) {
  rt.SetOffsetMin({x, rt.OffsetMin().y});
  return rt;
}

engine::Transform& Right(engine::Transform& rt, float x) {
  // Offsets grow to the right, so an inset of 20 is stored as -20.
  rt.SetOffsetMax({-x, rt.OffsetMax().y});
  return rt;
}

engine::Transform& Top(engine::Transform& rt, float y) {
  rt.SetOffsetMax({rt.OffsetMax().x, -y});
  return rt;
}

engine::Transform& Bottom(engine::Transform& rt, float y) {
  rt.SetOffsetMin({rt.OffsetMin().x, y});
  return rt;
}

void SetFullScreen(engine::Transform& rt) {
  rt.AddRect();
  rt.SetAnchorMin({0.0f, 0.0f});
  rt.SetAnchorMax({1.0f, 1.0f});
  // The insets come after the anchors because offsets are measured from them.
  Bottom(Right(Top(Left(rt, 0.0f), 0.0f), 0.0f), 0.0f);
  rt.SetAnchoredPosition({0.0f, 0.0f});
  rt.SetLocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace framework::LayoutRectExtensions
