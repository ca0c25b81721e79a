#pragma once
// One frame as the server hands it to a backend: culled, sorted and batched, ready to draw in order.
#include <cstdint>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/render/material.h"
#include "engine/render/render_types.h"
#include "engine/render/render_view.h"

namespace engine {

struct PacketMesh {
  MeshId mesh{};
  MaterialDef material{};
  Matrix4x4 model{};
  Matrix4x4 normalMatrix{};  ///< inverse transpose of model
  float depth = 0.0f;      ///< along the camera's forward, world units
  bool castShadows = true;
};

enum class Blend2D { Alpha, Additive };

/// A run of triangles (or lines) over FramePacket's 2D vertex stream with one state.
struct Packet2DBatch {
  TextureId texture{};  ///< never null: the server substitutes its white texture
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  Blend2D blend = Blend2D::Alpha;
  bool depthTest = false;  ///< sprites and particles hide behind meshes; canvases draw over them
};

struct FramePacket {
  int width = 0;   ///< target pixels
  int height = 0;  ///< target pixels
  RenderView view{};
  DirectionalLight light{};
  bool shadows = false;
  Matrix4x4 lightViewProjection{};  ///< world to the shadow map's clip space

  std::vector<PacketMesh> opaque;       ///< front to back
  std::vector<PacketMesh> transparent;  ///< back to front
  std::vector<PacketMesh> shadowCasters;

  /// World-space triangles (sprites, particles, world canvases) and then overlay triangles, in the
  /// UI's vertex layout: position, uv, colour (multiplied with the texture, straight alpha).
  std::vector<UIVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Packet2DBatch> worldBatches;    ///< viewProjection
  std::vector<Packet2DBatch> overlayBatches;  ///< screen pixels
  /// Line lists (two vertices per line), white texture, no depth test.
  std::vector<UIVertex> worldLines;
  std::vector<UIVertex> overlayLines;

  void Clear();
};

}  // namespace engine
