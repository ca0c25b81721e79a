#pragma once
// What one canvas hands the renderer: vertices, triangle indices and batches per texture. The
// vertex layout equals the renderer's UiVertex; a texture is our CPU image, which the renderer
// uploads once per Texture::Id() and again whenever Texture::Version() changes.
#include <cstdint>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_vertex.h"

namespace engine {

enum class RenderMode {
  ScreenSpaceOverlay,  ///< on top of everything; vertices in screen pixels, origin lower-left
  WorldSpace,          ///< drawn by the main camera after the scene's meshes; vertices in canvas units
};

struct UIDrawBatch {
  TexturePtr texture;       ///< null draws untextured (white)
  uint32_t firstIndex = 0;  ///< into UIDrawList::indices
  uint32_t indexCount = 0;  ///< a multiple of 3
};

struct UIDrawList {
  RenderMode space = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;          ///< overlay canvases draw in ascending order
  Matrix4x4 localToWorld;        ///< world canvases: canvas units to world units
  std::vector<UIVertex> vertices;
  std::vector<uint32_t> indices;  ///< three per triangle, into vertices
  std::vector<UIDrawBatch> batches;  ///< in draw order; neighbours never share a texture
  uint64_t version = 0;          ///< grows on every rebuild, so a consumer can skip copying an unchanged list
};

}  // namespace engine
