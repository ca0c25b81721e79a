#include "engine/ui/detail/canvas_walk.h"

#include <cstdint>
#include <unordered_map>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"

namespace engine::detail {

namespace {

enum Kind : uint8_t { kGroup = 1, kGraphic = 2, kGrid = 4 };

/// What the walk does with a component, worked out once per component class (its ComponentType,
/// one per class for the whole process): the casts it saves were most of a walk's cost, three a
/// component every walk, each comparing type names along the class's bases.
uint8_t KindOf(const Component& c) {
  static std::unordered_map<const ComponentType*, uint8_t> kinds;  // process-wide: per class, which never changes
  auto [at, fresh] = kinds.try_emplace(&c.Type(), uint8_t{0});
  if (fresh)
    at->second = static_cast<uint8_t>((dynamic_cast<const CanvasGroup*>(&c) ? kGroup : 0) |
                                      (dynamic_cast<const Graphic*>(&c) ? kGraphic : 0) |
                                      (dynamic_cast<const GridLayoutGroup*>(&c) ? kGrid : 0));
  return at->second;
}

void Visit(const GameObject& object, float alpha, bool blocks, std::vector<CanvasItem>& items,
           std::vector<GridLayoutGroup*>* grids) {
  if (object.IsDestroyed() || !object.ActiveSelf()) return;
  for (const auto& c : object.Components()) {
    if (c->IsDestroyed() || !c->Enabled() || !(KindOf(*c) & kGroup)) continue;
    const auto* g = static_cast<const CanvasGroup*>(c.get());
    alpha = g->ignoreParentGroups ? g->Alpha() : alpha * g->Alpha();
    blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
  }
  for (const auto& c : object.Components()) {
    if (c->IsDestroyed() || !c->Enabled()) continue;
    const uint8_t kind = KindOf(*c);
    if (kind & kGraphic) items.push_back({static_cast<Graphic*>(c.get()), alpha, blocks});
    if (grids && (kind & kGrid)) grids->push_back(static_cast<GridLayoutGroup*>(c.get()));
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
