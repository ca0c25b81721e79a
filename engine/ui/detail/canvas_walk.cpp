#include "engine/ui/detail/canvas_walk.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"

namespace engine::detail {

namespace {

void Visit(const GameObject& object, float alpha, bool blocks, std::vector<CanvasItem>& items,
           std::vector<GridLayoutGroup*>* grids) {
  if (object.IsDestroyed() || !object.ActiveSelf()) return;
  for (const auto& c : object.Components()) {
    if (c->IsDestroyed() || !c->Enabled()) continue;
    if (auto* g = dynamic_cast<const CanvasGroup*>(c.get())) {
      alpha = g->ignoreParentGroups ? g->Alpha() : alpha * g->Alpha();
      blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
    }
  }
  for (const auto& c : object.Components()) {
    if (c->IsDestroyed() || !c->Enabled()) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(c.get())) items.push_back({graphic, alpha, blocks});
    if (grids)
      if (auto* grid = dynamic_cast<GridLayoutGroup*>(c.get())) grids->push_back(grid);
  }
  for (const Transform* child : object.GetTransform().Children()) Visit(child->Owner(), alpha, blocks, items, grids);
}

}  // namespace

void WalkCanvas(const Canvas& canvas, std::vector<CanvasItem>& items, std::vector<GridLayoutGroup*>* grids) {
  items.clear();
  if (grids) grids->clear();
  if (!canvas.Owner().ActiveInHierarchy()) return;
  Visit(canvas.Owner(), 1.0f, true, items, grids);
}

}  // namespace engine::detail
