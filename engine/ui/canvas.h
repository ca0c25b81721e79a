#pragma once
// The root of a UI tree. A screen-space overlay canvas covers the screen: its rect is the screen
// divided by the scale factor, and a rect's world position there is its screen position in pixels.
// A world-space canvas is placed like any transform and drawn by the main camera.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/ui/ui_draw_list.h"

namespace engine {

class CanvasScaler;
namespace detail {
struct CanvasItem;
}

struct UIRebuildStats {
  int meshesRebuilt = 0;    ///< graphics whose mesh was generated anew
  int canvasesRebuilt = 0;  ///< canvases whose draw list was put together anew
};

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;  ///< default overlay
  int sortingOrder = 0;             ///< overlay canvases draw (and take the pointer) in this order, higher on top
  float dynamicPixelsPerUnit = 1.0f;  ///< world canvases: text raster pixels per canvas unit, default 1

  /// Overlay: pixels per canvas unit from the scaler (1 without one). World: 1.
  float ScaleFactor() const;
  /// Pixels per canvas unit for rasterising text.
  float PixelsPerUnit() const;
  /// No canvas above it; only root canvases draw (nested ones draw with their root).
  bool IsRootCanvas() const;
  /// The canvas at the top of this canvas's chain (itself when root).
  const Canvas& RootCanvas() const;

  /// Places an overlay root over the screen (scale, centre, size); harmless when nothing changed.
  void FitToScreen(Vector2 screenSize);
  /// Rebuilds what changed since the last call; returns whether the draw list changed.
  bool Rebuild(UIRebuildStats& stats);
  const UIDrawList& DrawList() const { return drawList_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UISystem;
  struct Signature {
    ObjectId graphic;
    uint64_t worldVersion = 0;  ///< world canvases: relative to the canvas's own
    Color tint;
    float alpha = 1.0f;
    bool operator==(const Signature&) const = default;
  };
  void Assemble(const std::vector<detail::CanvasItem>& items, UIRebuildStats& stats);

  UIDrawList drawList_;
  std::vector<Signature> built_;
  bool forceRebuild_ = true;
  uint64_t listedIn_ = 0;  ///< serial of the UISystem whose list has this canvas
};

}  // namespace engine
