#pragma once
// Places the active children of its rect in a grid of equal cells.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/ui/text_generator.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

struct GridPadding {
  float left = 0.0f;    ///< canvas units, default 0
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
  bool operator==(const GridPadding&) const = default;
};

class GridLayoutGroup : public Component {
 public:
  GridPadding padding;
  Vector2 cellSize{100.0f, 100.0f};               ///< canvas units, default 100x100
  Vector2 spacing;                                ///< canvas units between cells, default 0
  GridCorner startCorner = GridCorner::UpperLeft; ///< where the first child goes, default upper left
  GridAxis startAxis = GridAxis::Horizontal;      ///< fill rows first (horizontal) or columns first
  TextAnchor childAlignment = TextAnchor::UpperLeft;  ///< where the grid block sits when smaller than the rect
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;                        ///< columns or rows for a fixed constraint, at least 1

  /// Columns (fixed column count), or as many as fit the rect's width.
  int ColumnCount() const;
  int RowCount() const;
  /// Lays the children out now.
  void SetLayout();
  /// Lays out when a setting, the rect or the set of active children changed since the last time.
  void ApplyIfChanged();

 private:
  struct Snapshot {
    GridPadding padding;
    Vector2 cellSize, spacing, rectSize;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 0;
    std::vector<ObjectId> children;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot Take() const;
  void ActiveChildren(std::vector<Transform*>& out) const;
  void Counts(int childCount, int& columns, int& rows) const;
  Snapshot last_;
  bool laidOut_ = false;
};

}  // namespace engine
