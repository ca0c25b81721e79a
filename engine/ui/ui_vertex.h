#pragma once
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

/// One vertex of a UI mesh; the renderer reads exactly these three attributes.
struct UIVertex {
  Vector3 position;            ///< canvas units in the space the mesh is built in
  Color32 color{255, 255, 255, 255};
  Vector2 uv;                  ///< texture coordinates, origin lower-left
};

}  // namespace engine
