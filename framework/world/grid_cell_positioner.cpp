#include "framework/world/grid_cell_positioner.h"

#include "engine/core/transform.h"
#include "engine/ui/grid_layout_group.h"

namespace framework {

void GridCellPositioner::LateUpdate() {
  gridLayoutGroup = GetComponent<engine::GridLayoutGroup>();
  if (!gridLayoutGroup) return;
  constraintCount = gridLayoutGroup->constraintCount;
  // The cells the grid lays out: hidden children take no place, so they take no row either.
  cells_.clear();
  for (engine::Transform* c : GetTransform().Children())
    if (c->HasRect() && c->Owner().ActiveSelf() && !c->Owner().IsDestroyed()) cells_.push_back(c);
  childCount = static_cast<int>(cells_.size());
  // One column has nothing to stagger, and fewer than one cannot be divided into rows.
  if (constraintCount < 2 || childCount == 0) return;
  const engine::GridLayoutGroup& grid = *gridLayoutGroup;
  for (int i = 0; i < childCount; ++i) {
    child = cells_[static_cast<size_t>(i)];
    colNum = i % constraintCount;
    rowNum = i / constraintCount;
    baseHeight = grid.padding.top - (grid.cellSize.y * static_cast<float>(rowNum) +
                                     grid.spacing.y * static_cast<float>(rowNum + 1));
    const float extra = colNum < static_cast<int>(additionalHeight.size()) ? additionalHeight[colNum] : 0.0f;
    newPos = {child->RectData()->anchoredPosition.x, baseHeight + extra};
    child->SetAnchoredPosition(newPos);
  }
}

}  // namespace framework
