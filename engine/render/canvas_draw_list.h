#pragma once
// What the UI hands the renderer for one canvas each frame. The UI owns and rebuilds it where
// dirty; DrawCanvas copies it into the frame, so it may change again right after the call.
#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/render_types.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_vertex.h"

namespace engine {

// UIVertex (engine/ui) is the one vertex of every 2D-style draw: UI, sprites, particles, debug
// lines. Overlay positions are screen pixels (origin lower-left, z ignored); world canvas
// positions are canvas units that localToWorld places. Colour multiplies the texture (straight alpha).

enum class CanvasSpace {
  Overlay,  ///< on top of everything, in screen pixels
  World,    ///< placed by localToWorld, drawn by the camera after the scene, over its meshes
};

/// A run of triangles with one texture and one clip rect.
struct UiBatch {
  /// Null draws untextured (white). The server uploads it on first use and again whenever its
  /// Version() changes, and frees the GPU copy once the last reference to the texture is gone.
  TexturePtr texture{};
  uint32_t firstIndex = 0;  ///< into CanvasDrawList::indices
  uint32_t indexCount = 0;  ///< a multiple of 3
  /// Overlay canvases only: pixels outside clipRect (screen pixels) are not drawn.
  bool clipped = false;
  Rect clipRect{};
};

struct CanvasDrawList {
  CanvasSpace space = CanvasSpace::Overlay;
  /// Overlay canvases draw in ascending order; equal orders keep the order of DrawCanvas calls.
  int sortingOrder = 0;
  /// World canvases only: canvas units to world units.
  Matrix4x4 localToWorld{};
  std::vector<UIVertex> vertices;
  std::vector<uint32_t> indices;  ///< three per triangle, into vertices
  std::vector<UiBatch> batches;   ///< drawn in order; neighbours with equal state are merged
};

}  // namespace engine
