#pragma once
// Internal to engine/ui (and its tests): the depth-first walk of a canvas that gives draw order,
// the opacity groups in effect and the layout groups to run.
#include <vector>

namespace engine {
class Canvas;
class Graphic;
class GridLayoutGroup;
}  // namespace engine

namespace engine::detail {

struct CanvasItem {
  Graphic* graphic = nullptr;
  float alpha = 1.0f;           ///< product of the opacity groups above
  bool blocksRaycasts = true;
};

/// Active objects under the canvas in hierarchy order; enabled graphics only.
void WalkCanvas(const Canvas& canvas, std::vector<CanvasItem>& items, std::vector<GridLayoutGroup*>* grids);

}  // namespace engine::detail
