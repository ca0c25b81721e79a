/*
 * Chooses one of four layout records by the device's shape class and writes it onto a layout rect,
 * with 0 in the record meaning no change.
 */
#include "framework/ui/resolution_info.h"

#include "engine/core/transform.h"
#include "framework/core/device_manager.h"
#include "framework/ui/layout_rect_extensions.h"

namespace framework::detail {

// Returns the address of one of the arguments, so the result lives only as long as the caller's
// record.
const ResolutionInfo* PickForScreen(const ResolutionInfo& standard, const ResolutionInfo& galaxy,
                                    const ResolutionInfo& galaxyTab, const ResolutionInfo& ipad) {
  switch (DeviceManager::Shape()) {
    case ScreenShape::Standard: return &standard;
    case ScreenShape::Galaxy: return &galaxy;
    case ScreenShape::GalaxyTab: return &galaxyTab;
    case ScreenShape::Ipad: return &ipad;
    case ScreenShape::None: break;
  }
  return nullptr;
}

// Since 0 means keep, wanted (0, 40) over current (12, 7) gives (12, 40).
engine::Vector2 Merge(engine::Vector2 wanted, engine::Vector2 current) {
  return {wanted.x != 0.0f ? wanted.x : current.x, wanted.y != 0.0f ? wanted.y : current.y};
}

void ApplyToRect(engine::Transform& rect, const ResolutionInfo& info) {
  const engine::RectTransformData* data = rect.RectData();
  if (!data) return;
  if (info.Pos.x != 0.0f || info.Pos.y != 0.0f) rect.SetAnchoredPosition(Merge(info.Pos, data->anchoredPosition));
  if (info.Scale != 0.0f) rect.SetLocalScale({info.Scale, info.Scale, info.Scale});
  if (info.Size.x != 0.0f || info.Size.y != 0.0f) rect.SetSizeDelta(Merge(info.Size, data->sizeDelta));
  // The insets come after position and size, so they act on the rect those have already changed.
  if (info.OffsetHorizontal.x != 0.0f) LayoutRectExtensions::Left(rect, info.OffsetHorizontal.x);
  if (info.OffsetHorizontal.y != 0.0f) LayoutRectExtensions::Right(rect, info.OffsetHorizontal.y);
  if (info.OffsetVertical.x != 0.0f) LayoutRectExtensions::Top(rect, info.OffsetVertical.x);
  if (info.OffsetVertical.y != 0.0f) LayoutRectExtensions::Bottom(rect, info.OffsetVertical.y);
}

}  // namespace framework::detail
