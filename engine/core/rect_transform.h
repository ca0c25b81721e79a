#pragma once
// The layout rect a UI element adds to its transform. Positions are in the parent rect's space,
// in canvas units; the transform's local x,y follow from these and the parent rect.
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine {

struct RectTransformData {
  Vector2 anchorMin{0.5f, 0.5f};        ///< fraction of the parent rect, default centre
  Vector2 anchorMax{0.5f, 0.5f};        ///< fraction of the parent rect, default centre
  Vector2 pivot{0.5f, 0.5f};            ///< fraction of this rect, default centre
  Vector2 anchoredPosition{0.0f, 0.0f};  ///< pivot offset from the anchor reference point, canvas units
  Vector2 sizeDelta{100.0f, 100.0f};    ///< size beyond the anchors' span, canvas units
};

}  // namespace engine
