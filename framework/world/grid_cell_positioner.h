#pragma once
// Staggers a UI grid's columns: after the grid has laid its cells out, each cell's y is set from
// its row and gets its column's extra height, so columns can sit higher or lower than each other.
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace engine {
class GridLayoutGroup;
class Transform;
}  // namespace engine

namespace framework {

class GridCellPositioner final : public engine::Component {
 public:
  // [scene data]
  std::vector<float> additionalHeight;  ///< canvas units added to each column's cells (0 for a column without an entry); default none

  // [per-frame working values]
  engine::GridLayoutGroup* gridLayoutGroup = nullptr;
  int constraintCount = 0;
  int childCount = 0;
  int colNum = 0;
  int rowNum = 0;
  float baseHeight = 0.0f;
  engine::Transform* child = nullptr;
  engine::Vector2 newPos;

  void LateUpdate() override;

 private:
  std::vector<engine::Transform*> cells_;  ///< this frame's active cells, kept to reuse its storage
};

}  // namespace framework
