#pragma once
// What a GPU backend does for the render server. Resources are keyed by their handle's slot
// (index - 1); the server always destroys a slot before it reuses it.
#include <cstdint>
#include <string>

#include "engine/render/frame_packet.h"
#include "engine/image/pixel_image.h"
#include "engine/render/material.h"
#include "engine/render/mesh_data.h"

namespace engine {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  virtual bool CreateMesh(uint32_t slot, const MeshData& mesh) = 0;
  virtual void DestroyMesh(uint32_t slot) = 0;
  /// def.pixels may be null (contents undefined until the first update).
  virtual bool CreateTexture(uint32_t slot, const TextureDef& def) = 0;
  /// Same size and format as at creation; the server checks.
  virtual void UpdateTexture(uint32_t slot, const TextureDef& def) = 0;
  virtual void DestroyTexture(uint32_t slot) = 0;

  /// Draws the frame into the backend's offscreen target of packet.width x packet.height.
  virtual void Render(const FramePacket& packet) = 0;
  /// The last rendered frame, rows bottom-first; false when there is none or no GPU.
  virtual bool ReadPixels(PixelImage& out) = 0;
  /// Copies the last frame to the current default framebuffer, letterboxed into the drawable.
  virtual void Present(int drawableWidth, int drawableHeight) = 0;
  /// Human-readable description, e.g. the GL renderer string.
  virtual std::string Description() const = 0;
};

}  // namespace engine
