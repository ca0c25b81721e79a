/*
 * Derives a grid from the rect, the settings and the number of active children, then writes each
 * child's rect to match its cell. ApplyIfChanged compares a snapshot of those inputs with the last
 * one and calls SetLayout only on a difference. Counts serves both the layout and the count
 * queries, so they agree.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

void GridLayoutGroup::ActiveChildren(std::vector<Transform*>& out) const {
  out.clear();
  // SetLayout dereferences RectData without a check, so it relies on the HasRect test here.
  for (Transform* c : GetTransform().Children())
    if (c->HasRect() && c->Owner().ActiveSelf() && !c->Owner().IsDestroyed()) out.push_back(c);
}

void GridLayoutGroup::Counts(int n, int& columns, int& rows) const {
  const Rect r = GetTransform().ComputedRect();
  const int fixed = std::max(1, constraintCount);
  auto fit = [](float space, float cell, float gap) {
    // A row of n cells has n - 1 gaps, so one gap is added to the space first: 320 wide with cells
    // of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a cell
    // that fits exactly.
    return cell + gap > 0 ? std::max(1, static_cast<int>(std::floor((space + gap + 1e-3f) / (cell + gap)))) : 1;
  };
  if (constraint == GridConstraint::FixedColumnCount) {
    columns = fixed;
    rows = std::max(1, (n + columns - 1) / columns);
  } else if (constraint == GridConstraint::FixedRowCount) {
    rows = fixed;
    columns = std::max(1, (n + rows - 1) / rows);
  } else if (startAxis == GridAxis::Horizontal) {
    columns = fit(r.width - padding.left - padding.right, cellSize.x, spacing.x);
    rows = std::max(1, (n + columns - 1) / columns);
  } else {
    rows = fit(r.height - padding.top - padding.bottom, cellSize.y, spacing.y);
    columns = std::max(1, (n + rows - 1) / rows);
  }
  if (n > 0) {
    // Capped so that alignment sees a block no wider than the children need: 2 children under 5
    // fixed columns make 2 columns.
    columns = std::min(columns, std::max(1, n));
    rows = std::min(rows, std::max(1, n));
  }
}

int GridLayoutGroup::ColumnCount() const {
  std::vector<Transform*> children;
  ActiveChildren(children);
  int c, r;
  Counts(static_cast<int>(children.size()), c, r);
  return c;
}

int GridLayoutGroup::RowCount() const {
  std::vector<Transform*> children;
  ActiveChildren(children);
  int c, r;
  Counts(static_cast<int>(children.size()), c, r);
  return r;
}

GridLayoutGroup::Snapshot GridLayoutGroup::Take() const {
  // The order must match Snapshot's fields: cellSize, spacing and rectSize share a type, so a swap
  // would still compile.
  Snapshot s{padding, cellSize, spacing, GetTransform().ComputedRect().Size(), startCorner, startAxis,
             childAlignment, constraint, constraintCount, {}};
  std::vector<Transform*> children;
  ActiveChildren(children);
  for (Transform* c : children) s.children.push_back(c->Id());
  return s;
}

void GridLayoutGroup::ApplyIfChanged() {
  Snapshot now = Take();
  if (laidOut_ && now == last_) return;
  SetLayout();
  last_ = std::move(now);
  laidOut_ = true;
}

void GridLayoutGroup::SetLayout() {
  std::vector<Transform*> children;
  ActiveChildren(children);
  const int n = static_cast<int>(children.size());
  int columns, rows;
  Counts(n, columns, rows);
  const Rect r = GetTransform().ComputedRect();
  const Vector2 block{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
  const float freeX = r.width - padding.left - padding.right - block.x;
  const float freeY = r.height - padding.top - padding.bottom - block.y;
  // Splits the anchor's value into a horizontal and a vertical step: 4 gives 1 and 1, which puts
  // half the free space before the block on both axes.
  const int hAlign = static_cast<int>(childAlignment) % 3, vAlign = static_cast<int>(childAlignment) / 3;
  // Offsets from the rect's upper-left corner, y measured downwards.
  const float startX = padding.left + freeX * (hAlign * 0.5f);
  const float startY = padding.top + freeY * (vAlign * 0.5f);
  const bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
  const bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
  for (int i = 0; i < n; ++i) {
    int col, row;
    if (startAxis == GridAxis::Horizontal) {
      col = i % columns;
      row = i / columns;
    } else {
      row = i % rows;
      col = i / rows;
    }
    if (fromRight) col = columns - 1 - col;
    if (fromBottom) row = rows - 1 - row;
    Transform& child = *children[i];
    RectTransformData d = *child.RectData();
    d.anchorMin = d.anchorMax = {0.0f, 1.0f};
    d.sizeDelta = cellSize;
    const float x = startX + col * (cellSize.x + spacing.x);
    const float y = startY + row * (cellSize.y + spacing.y);
    // The anchor is the upper-left corner and y points up, hence the minus. A 100x100 cell at x =
    // 100, y = 0 with a centred pivot goes to (150, -50).
    d.anchoredPosition = {x + cellSize.x * d.pivot.x, -y - cellSize.y * (1.0f - d.pivot.y)};
    const RectTransformData& have = *child.RectData();
    if (have.anchorMin != d.anchorMin || have.anchorMax != d.anchorMax || have.sizeDelta != d.sizeDelta ||
        have.anchoredPosition != d.anchoredPosition)
      child.SetRectData(d);
  }
}

}  // namespace engine
