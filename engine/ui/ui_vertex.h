#pragma once
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

/// One vertex of a UI mesh; the same 24-byte layout as the renderer's UiVertex, so a canvas's
/// vertices copy over unchanged.
struct UIVertex {
  Vector3 position;                   ///< canvas units in the space the mesh is built in
  Vector2 uv;                         ///< texture coordinates, origin lower-left
  Color32 color{255, 255, 255, 255};  ///< multiplied with the texture, straight alpha
};

}  // namespace engine
